/*
 * Turns the scene into one flat list of quads and texts in screen pixels. Build lays out the
 * widgets, then the world is gathered through the main camera, sorted and appended, and the
 * canvases follow in the order of the tree walk, so they cover the world. Sprites and particles
 * take the scene's ambient light; widgets take their button's state tint instead. The list is
 * built anew for each call and keeps nothing between frames except the shared sprites it points
 * to.
 */
#include "platform/core/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/UiTree.h"
#include "platform/core/WorldView.h"

namespace engine {

namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Light colours a thing but leaves its alpha alone, so a dim scene does not turn sprites
// transparent.
Color Lit(Color c, Color light) { return {c.r * light.r, c.g * light.g, c.b * light.b, c.a}; }
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float Length(Vec2 v) { return std::hypot(v.x, v.y); }
float Angle(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }

// A world item waiting to be sorted: back to front within each sorting order.
struct WorldItem {
    int sortingOrder;
    float depth;
    DrawItem item;
};

void AddSprite(const SpriteRenderer& renderer, const WorldView& view, Color light, std::vector<WorldItem>& out) {
    const Transform& t = renderer.transform();
    const auto projection = view.Project(t.position());
    // No projection means the camera cannot place this point, so the sprite is left out whole.
    if (!projection) return;
    const Vec3 scale = t.lossyScale();
    const Sprite& sprite = *renderer.sprite;
    DrawItem item;
    item.sprite = renderer.sprite;
    item.centre = projection->screen;
    // Screen pixels per picture pixel: a picture 200 wide at 100 pixels per unit, seen at 50
    // screen pixels per unit with scale 1, comes out 200 * 50 / 100 = 100 wide.
    const float pixels = projection->pixelsPerUnit / sprite.pixelsPerUnit;
    // The size stays positive under a negative scale; the mirroring travels in the flip flags
    // below.
    item.size = {static_cast<float>(sprite.width()) * std::fabs(scale.x) * pixels,
                 static_cast<float>(sprite.height()) * std::fabs(scale.y) * pixels};
    // The angle is that of the object's own right axis as seen on the screen, so the camera's
    // rotation counts as well.
    item.angle = Angle(view.ScreenDirection(t.rotation() * Vec3{1, 0, 0}));
    item.flipX = scale.x < 0;
    item.flipY = scale.y < 0;
    item.color = Lit(renderer.color, light);
    out.push_back({renderer.sortingOrder, projection->depth, std::move(item)});
}

void AddParticles(const ParticleSystem& system, const WorldView& view, Color light, std::vector<WorldItem>& out) {
    const auto origin = view.Project(system.transform().position());
    // Only the sorting needs the system's own position. When that cannot be projected the depth
    // falls back to 0, and the particles are still placed one by one.
    const float systemDepth = origin ? origin->depth : 0;
    for (const ParticleSystem::Particle& p : system.particles()) {
        const auto projection = view.Project(p.position);
        if (!projection) continue;
        // Share of the life gone by, 0 to 1. A lifetime of zero counts as fully aged, which also
        // avoids dividing by it.
        const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1;
        // The end size is a factor on the start size, not a size: start 2 and end 0.5 at half life
        // give 2 * (1 - 0.25) = 1.5 units.
        const float size = system.startSize * (1 + (system.endSize - 1) * life) * projection->pixelsPerUnit;
        DrawItem item;
        item.sprite = system.sprite;
        item.centre = projection->screen;
        item.size = {size, size};
        item.color = Lit(Mix(system.startColor, system.endColor, life), light);
        // A system's particles stay together in the order of their birth.
        out.push_back({0, systemDepth, std::move(item)});
    }
}

float CanvasScale(const GameObject& widget) {
    const GameObject* root = &widget;
    while (root->parent()) root = root->parent();
    // Canvas::FollowScreen gives a canvas the same scale in x and y, so one of them is enough.
    return root->transform().localScale.y;
}

DrawItem WidgetQuad(const RectTransform& rectTransform) {
    const RectTransform::Corners c = rectTransform.screenCorners();
    DrawItem item;
    // Measuring between the laid-out corners takes in the widget's rotation and all the scales
    // above it, so neither is applied again.
    const Vec2 across = c.lowerRight - c.lowerLeft;
    const Vec2 up = c.upperLeft - c.lowerLeft;
    item.centre = (c.lowerLeft + c.upperRight) * 0.5f;
    item.size = {Length(across), Length(up)};
    item.angle = Angle(across);
    return item;
}

}  // namespace

DrawList DrawList::Build(int screenWidth, int screenHeight) {
    // Must come first: the widgets' corners are read from the layout while the canvases are
    // listed.
    UiTree::LayOut();
    DrawList list;
    list.AddWorld(screenWidth, screenHeight);
    list.AddCanvases();
    return list;
}

void DrawList::AddWorld(int screenWidth, int screenHeight) {
    const Camera* camera = Camera::main();
    // Without a main camera the world is skipped, and the canvases are still drawn.
    if (!camera) return;
    const WorldView view(*camera, screenWidth, screenHeight);
    const Color light = Engine::Current().ambientLight;
    std::vector<WorldItem> world;
    for (GameObject* object : Engine::Current().AllObjects()) {
        for (const auto& component : object->components()) {
            if (!component->IsAlive() || !component->enabled) continue;
            if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get()); renderer && renderer->sprite)
                AddSprite(*renderer, view, light, world);
            else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get()))
                AddParticles(*system, view, light, world);
        }
    }
    // Lower orders are painted first, and the farther item first within an order. The sort has to
    // be stable: particles of one system tie on both keys and would otherwise lose their birth
    // order.
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });
    for (WorldItem& w : world) items.push_back(std::move(w.item));
}

void DrawList::AddCanvases() {
    const InputField* focusedField = InputField::focused();
    std::unordered_map<const Graphic*, Color> tints;
    UiTree::Visit([&](GameObject& object, const Rect* clip) {
        // The tint is noted before this object's graphic is handled, so a button can colour its
        // own graphic; a target on another object picks it up when the walk reaches it later.
        if (const auto* button = object.GetComponent<Button>(); button && button->enabled) {
            const Graphic* target = button->targetGraphic ? button->targetGraphic.get() : object.GetComponent<Graphic>();
            if (target) tints[target] = button->stateTint();
        }
        const auto* rectTransform = object.GetComponent<RectTransform>();
        const auto* graphic = object.GetComponent<Graphic>();
        if (!rectTransform || !graphic || !graphic->enabled) return;
        DrawItem item = WidgetQuad(*rectTransform);
        if (clip) item.clip = *clip;
        const auto tint = tints.find(graphic);
        item.color = tint == tints.end() ? graphic->color : Multiply(graphic->color, tint->second);
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            item.sprite = image->sprite;
            if ((image->preserveAspect || image->coverRect) && image->sprite && image->sprite->height() > 0 &&
                item.size.y > 0) {
                // Example: a square picture in a 200 x 100 widget becomes 100 x 100 when fitted
                // and 200 x 200 when covering. The centre stays put either way.
                const float aspect = static_cast<float>(image->sprite->width()) / static_cast<float>(image->sprite->height());
                // Fitting shrinks the side that is too long for the picture; covering grows the other.
                if ((item.size.x / item.size.y > aspect) != image->coverRect) item.size.x = item.size.y * aspect;
                else item.size.y = item.size.x / aspect;
            }
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            item.kind = DrawItem::Kind::Text;
            item.text = text->text;
            // Letters are drawn at the canvas's size and stretched by the widget's own scale, so
            // that a growing text does not need a new face size every frame.
            const float canvasScale = CanvasScale(object);
            item.fontPixels = static_cast<float>(text->fontSize) * canvasScale;
            // The world scale includes the canvas's, which the font size already holds, so it is
            // divided out: canvas scale 2 and world scale 3 give letters stretched by 1.5.
            item.textScale = canvasScale > 0 ? rectTransform->transform().lossyScale().y / canvasScale : 1;
            item.bold = text->bold;
            item.alignment = text->alignment;
            item.wrap = text->wrap;
            item.caret = focusedField && focusedField->textComponent.get() == text;
        }
        // Fully transparent items are dropped, except the focused field's text, whose caret must
        // still be painted.
        if (item.color.a > 0 || item.caret) items.push_back(std::move(item));
    });
}

}  // namespace engine
