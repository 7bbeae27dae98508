#include "platform/core/draw/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/core/draw/WorldView.h"
#include "platform/core/ui/UiTree.h"

namespace engine {

namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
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
    if (!projection) return;
    const Vec3 scale = t.lossyScale();
    const Sprite& sprite = *renderer.sprite;
    DrawItem item;
    item.sprite = renderer.sprite;
    item.centre = projection->screen;
    const float pixels = projection->pixelsPerUnit / sprite.pixelsPerUnit;
    item.size = {static_cast<float>(sprite.width()) * std::fabs(scale.x) * pixels,
                 static_cast<float>(sprite.height()) * std::fabs(scale.y) * pixels};
    item.angle = Angle(view.ScreenDirection(t.rotation() * Vec3{1, 0, 0}));
    item.flipX = scale.x < 0;
    item.flipY = scale.y < 0;
    item.color = Lit(renderer.color, light);
    out.push_back({renderer.sortingOrder, projection->depth, std::move(item)});
}

void AddParticles(const ParticleSystem& system, const WorldView& view, Color light, std::vector<WorldItem>& out) {
    const auto origin = view.Project(system.transform().position());
    const float systemDepth = origin ? origin->depth : 0;
    for (const ParticleSystem::Particle& p : system.particles()) {
        const auto projection = view.Project(p.position);
        if (!projection) continue;
        const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1;
        const float size = system.startSize * (1 + (system.endSize - 1) * life) * projection->pixelsPerUnit;
        DrawItem item;
        item.sprite = system.sprite;
        item.centre = projection->screen;
        item.size = {size, size};
        item.color = Lit(Mix(system.startColor, system.endColor, life), light);
        // A system's particles stay together in the order of their birth, at the system's place
        // among the sprites.
        out.push_back({system.sortingOrder, systemDepth, std::move(item)});
    }
}

float CanvasScale(const GameObject& widget) {
    const GameObject* root = &widget;
    while (root->parent()) root = root->parent();
    return root->transform().localScale.y;
}

DrawItem WidgetQuad(const RectTransform& rectTransform) {
    const RectTransform::Corners c = rectTransform.screenCorners();
    DrawItem item;
    const Vec2 across = c.lowerRight - c.lowerLeft;
    const Vec2 up = c.upperLeft - c.lowerLeft;
    item.centre = (c.lowerLeft + c.upperRight) * 0.5f;
    item.size = {Length(across), Length(up)};
    item.angle = Angle(across);
    return item;
}

// A text's outline as copies of the text in the outline's colour, shifted around a circle. A point
// of the edge is covered by about three of them, so each is drawn weaker for the edge to come out
// at the wanted alpha; an opaque outline stays opaque.
void AddOutline(const DrawItem& text, Color outline, float pixels, std::vector<DrawItem>& out) {
    constexpr int kCopies = 12;
    constexpr float kCopiesOverAnEdge = 3;
    const float alpha = std::clamp(outline.a * text.color.a, 0.0f, 1.0f);
    outline.a = alpha >= 1 ? 1 : 1 - std::pow(1 - alpha, kCopiesOverAnEdge / kCopies);
    for (int i = 0; i < kCopies; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCopies;
        DrawItem copy = text;
        copy.centre = text.centre + Vec2{std::cos(a), std::sin(a)} * pixels;
        copy.color = outline;
        copy.caret = false;
        out.push_back(std::move(copy));
    }
}

// How bright the bands beside the view show a backdrop's edge, so that the game stands out.
constexpr float kBandShade = 0.55f;

std::optional<Rect> Intersect(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return a ? a : b;
    const float left = std::max(a->x, b->x), bottom = std::max(a->y, b->y);
    const float right = std::min(a->x + a->width, b->x + b->width), top = std::min(a->y + a->height, b->y + b->height);
    return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

bool IsUpright(float angle) { return std::fabs(std::remainder(angle, 360.0f)) < 0.01f; }

// A backdrop's edges run on: strips of its outermost columns and rows (and its corner pixels) fill
// the view around it, and in each band beside the view the column that the view's edge shows runs
// on, dimmed, to the screen's edge. The strips keep the picture's clip; the bands' their own.
class BackdropEdges {
public:
    BackdropEdges(const DrawItem& picture, const Rect& screen, const Rect& view)
        : picture_(picture),
          screen_(screen),
          view_(view),
          left_(picture.centre.x - picture.size.x / 2),
          right_(picture.centre.x + picture.size.x / 2),
          bottom_(picture.centre.y - picture.size.y / 2),
          top_(picture.centre.y + picture.size.y / 2) {}

    std::vector<DrawItem> Pieces() const {
        std::vector<DrawItem> pieces;
        const Sprite* sprite = picture_.sprite.get();
        if (!sprite || sprite->width() <= 0 || sprite->height() <= 0 || picture_.size.x <= 0 || picture_.size.y <= 0 ||
            !IsUpright(picture_.angle) || picture_.source)
            return pieces;
        AddAround(pieces);
        if (view_.x > screen_.x) AddBand(pieces, screen_.x, view_.x, 0);
        const float viewRight = view_.x + view_.width, screenRight = screen_.x + screen_.width;
        if (screenRight > viewRight) AddBand(pieces, viewRight, screenRight, 1);
        return pieces;
    }

private:
    // The picture's pixel column at a fraction across what is drawn (0 its left), and its pixel row
    // (counted from the top) at a fraction up (0 its bottom).
    float Column(float across) const {
        const int width = picture_.sprite->width();
        const int i = std::clamp(static_cast<int>(across * static_cast<float>(width)), 0, width - 1);
        return static_cast<float>(picture_.flipX ? width - 1 - i : i);
    }
    float Row(float up) const {
        const int height = picture_.sprite->height();
        const int i = std::clamp(static_cast<int>((1 - up) * static_cast<float>(height)), 0, height - 1);
        return static_cast<float>(picture_.flipY ? height - 1 - i : i);
    }
    float Across(float x) const { return (x - left_) / (right_ - left_); }

    void Add(std::vector<DrawItem>& pieces, float x0, float x1, float y0, float y1, Rect source,
             std::optional<Rect> clip, float shade) const {
        if (x1 <= x0 || y1 <= y0) return;
        DrawItem piece = picture_;
        piece.centre = {(x0 + x1) / 2, (y0 + y1) / 2};
        piece.size = {x1 - x0, y1 - y0};
        piece.source = source;
        piece.clip = clip;
        piece.color = {picture_.color.r * shade, picture_.color.g * shade, picture_.color.b * shade, picture_.color.a};
        pieces.push_back(std::move(piece));
    }

    // Inside the view: the edge columns beside the picture, the edge rows above and below it.
    void AddAround(std::vector<DrawItem>& pieces) const {
        const float height = static_cast<float>(picture_.sprite->height());
        const float width = static_cast<float>(picture_.sprite->width());
        const float x0 = view_.x, x1 = view_.x + view_.width, y0 = screen_.y, y1 = screen_.y + screen_.height;
        const float l = std::max(left_, x0), r = std::min(right_, x1);
        const std::optional<Rect>& clip = picture_.clip;
        Add(pieces, x0, l, bottom_, top_, {Column(0), 0, 1, height}, clip, 1);
        Add(pieces, r, x1, bottom_, top_, {Column(1), 0, 1, height}, clip, 1);
        // Rows span the whole view's width, the corners included: past the picture's sides they
        // take its corner pixels.
        Add(pieces, l, r, y0, bottom_, {0, Row(0), width, 1}, clip, 1);
        Add(pieces, l, r, top_, y1, {0, Row(1), width, 1}, clip, 1);
        Add(pieces, x0, l, y0, bottom_, {Column(0), Row(0), 1, 1}, clip, 1);
        Add(pieces, r, x1, y0, bottom_, {Column(1), Row(0), 1, 1}, clip, 1);
        Add(pieces, x0, l, top_, y1, {Column(0), Row(1), 1, 1}, clip, 1);
        Add(pieces, r, x1, top_, y1, {Column(1), Row(1), 1, 1}, clip, 1);
    }

    // A band: the picture's column at the view's edge, over the band's whole height.
    void AddBand(std::vector<DrawItem>& pieces, float x0, float x1, int side) const {
        if (picture_.clip) return;  // a masked picture stays inside its mask
        const float edge = side == 0 ? view_.x : view_.x + view_.width;
        // Just inside the view's edge, so that a picture ending there gives its own last column.
        const float inside = side == 0 ? 0.25f : -0.25f;
        const float column = Column(std::clamp(Across(edge + inside), 0.0f, 1.0f));
        const float height = static_cast<float>(picture_.sprite->height());
        const Rect band{x0, screen_.y, x1 - x0, screen_.height};
        const float y0 = screen_.y, y1 = screen_.y + screen_.height;
        Add(pieces, x0, x1, bottom_, top_, {column, 0, 1, height}, band, kBandShade);
        Add(pieces, x0, x1, y0, bottom_, {column, Row(0), 1, 1}, band, kBandShade);
        Add(pieces, x0, x1, top_, y1, {column, Row(1), 1, 1}, band, kBandShade);
    }

    const DrawItem& picture_;
    Rect screen_;
    Rect view_;
    float left_, right_, bottom_, top_;
};

// The edges of the world item just added, in its place among the world's items.
void AddBackdropEdges(std::vector<WorldItem>& world, const Rect& screen, const Rect& view) {
    const WorldItem backdrop = world.back();
    for (DrawItem& piece : BackdropEdges(backdrop.item, screen, view).Pieces())
        world.push_back({backdrop.sortingOrder, backdrop.depth, std::move(piece)});
}

}  // namespace

DrawList::DrawList(int screenWidth, int screenHeight)
    : screen_{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)},
      view_(ViewRect(screenWidth, screenHeight)) {
    if (view_.width < screen_.width) viewClip_ = view_;
}

DrawList DrawList::Build(int screenWidth, int screenHeight) {
    UiTree::LayOut();
    DrawList list(screenWidth, screenHeight);
    list.AddWorld(screenWidth, screenHeight);
    list.AddCanvases();
    return list;
}

DrawList DrawList::Backdrop(SpritePtr sprite, int screenWidth, int screenHeight) {
    DrawList list(screenWidth, screenHeight);
    if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return list;
    // Covering the view, keeping the picture's shape.
    const float aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
    DrawItem picture;
    picture.sprite = std::move(sprite);
    picture.centre = {list.view_.x + list.view_.width / 2, list.view_.y + list.view_.height / 2};
    picture.size = list.view_.width / list.view_.height > aspect ? Vec2{list.view_.width, list.view_.width / aspect}
                                                                 : Vec2{list.view_.height * aspect, list.view_.height};
    picture.color = Color::White();
    std::vector<DrawItem> edges = BackdropEdges(picture, list.screen_, list.view_).Pieces();
    picture.clip = list.viewClip_;
    list.items.push_back(picture);
    for (DrawItem& edge : edges) list.items.push_back(std::move(edge));
    return list;
}

void DrawList::AddWorld(int screenWidth, int screenHeight) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const WorldView view(*camera, screenWidth, screenHeight);
    const Color light = RenderSettings::ambientLight();
    std::vector<WorldItem> world;
    for (GameObject* object : AllObjects()) {
        for (const auto& component : object->components()) {
            if (!component->IsAlive() || !component->enabled) continue;
            if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get());
                renderer && renderer->sprite) {
                const std::size_t before = world.size();
                AddSprite(*renderer, view, light, world);
                if (renderer->extendEdges && world.size() > before) AddBackdropEdges(world, screen_, view_);
            } else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get()))
                AddParticles(*system, view, light, world);
        }
    }
    std::stable_sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });
    for (WorldItem& w : world) {
        // The world shows inside the view only; a backdrop's bands carry their own clips.
        if (!w.item.clip) w.item.clip = viewClip_;
        items.push_back(std::move(w.item));
    }
}

void DrawList::AddCanvases() {
    const InputField* focusedField = InputField::focused();
    std::unordered_map<const Graphic*, Color> tints;
    UiTree::Visit([&](GameObject& object, const Rect* clip) {
        if (const auto* button = object.GetComponent<Button>(); button && button->enabled) {
            const Graphic* target =
                button->targetGraphic ? button->targetGraphic.get() : object.GetComponent<Graphic>();
            if (target) tints[target] = button->stateTint();
        }
        const auto* rectTransform = object.GetComponent<RectTransform>();
        const auto* graphic = object.GetComponent<Graphic>();
        if (!rectTransform || !graphic || !graphic->enabled) return;
        DrawItem item = WidgetQuad(*rectTransform);
        // Nothing of a canvas shows outside the view, not even a page of it that lies beyond.
        item.clip = Intersect(clip ? std::optional<Rect>(*clip) : std::nullopt, viewClip_);
        const auto tint = tints.find(graphic);
        bool extendEdges = false;
        item.color = tint == tints.end() ? graphic->color : Multiply(graphic->color, tint->second);
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            item.sprite = image->sprite;
            extendEdges = image->extendEdges;
            if ((image->preserveAspect || image->coverRect) && image->sprite && image->sprite->height() > 0 &&
                item.size.y > 0) {
                const float aspect =
                    static_cast<float>(image->sprite->width()) / static_cast<float>(image->sprite->height());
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
            item.textScale = canvasScale > 0 ? rectTransform->transform().lossyScale().y / canvasScale : 1;
            item.bold = text->bold;
            item.alignment = text->alignment;
            item.wrap = text->wrap;
            item.caret = focusedField && focusedField->textComponent.get() == text;
            if (text->outlineWidth > 0 && item.color.a > 0 && !item.text.empty())
                AddOutline(item, text->outlineColor, text->outlineWidth * canvasScale * item.textScale, items);
        }
        if (!(item.color.a > 0 || item.caret)) return;
        // A backdrop's edge strips, unlike its own pixels, may lie in the bands beside the view.
        std::vector<DrawItem> edges;
        if (extendEdges) {
            DrawItem unclipped = item;
            unclipped.clip = clip ? std::optional<Rect>(*clip) : std::nullopt;
            edges = BackdropEdges(unclipped, screen_, view_).Pieces();
            for (DrawItem& edge : edges)
                if (edge.clip == unclipped.clip) edge.clip = item.clip;
        }
        items.push_back(std::move(item));
        for (DrawItem& edge : edges) items.push_back(std::move(edge));
    });
}

}  // namespace engine
