// What every painter does with a draw list, whatever API it paints with: where each item lands, the
// shortcuts it takes, and which textures it keeps from frame to frame. An API that writes down what
// it is asked stands in for SDL and WebGL.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/draw/DrawList.h"
#include "platform/core/draw/DrawListPainter.h"
#include "platform/core/draw/PaintApi.h"

namespace {

using namespace engine;

// The canvas is as large as the list drawn on it, so no scaling comes between them. An item's y
// runs up and the API's runs down: a centre at y 60 with height 10 has its top at 100 - 65 = 35.
constexpr int kSide = 100;

template <class... Parts>
std::string Line(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// The unary plus promotes each channel to int, so that a byte prints as a number and not as a
// character.
std::string Bytes(PaintApi::Rgba c) { return Line(+c.r, ",", +c.g, ",", +c.b, ",", +c.a); }
std::string Place(const PaintApi::Area& a) { return Line(a.x, ",", a.y, " ", a.w, "x", a.h); }

class NamedSprite final : public Sprite {
public:
    NamedSprite(std::string name, int width, int height) : Sprite(std::move(name), width, height) {}
};

// Turns each request of the painter into a line of text that a test can compare whole. The two
// records live differently: `calls` starts anew at Begin, while `textures` grows until someone
// clears it, so it also catches what is destroyed after the last draw of a frame.
class RecordingApi final : public PaintApi {
public:
    // Each call of a frame, in order, but its start and end.
    std::vector<std::string> calls;
    // Every texture made ("made ...") and destroyed ("gone ...").
    std::vector<std::string> textures;
    std::map<std::string, PixelTraits> traits;  // by sprite name
    std::set<std::string> pending;              // sprites whose pixels are not there yet
    bool scaledCopies = false;

    void Begin(int, int, Rgba) override { calls.clear(); }
    // Only a clip being set is written down; lifting one leaves no line.
    void Clip(const std::optional<Box>& box) override {
        if (box) calls.push_back(Line("clip ", box->x, ",", box->y, " ", box->width, "x", box->height));
    }
    void Fill(const Area& area, Rgba colour) override { calls.push_back("fill " + Place(area) + " " + Bytes(colour)); }
    void Copy(const Texture& texture, const std::optional<Box>& part, const Area& area, Rgba tint, float angle,
              bool flipX, bool flipY, bool blend) override {
        // The cast holds because every texture this class hands out, the white pixel included, is
        // a Named.
        std::string line = "copy " + static_cast<const Named&>(texture).name;
        if (part) line += Line("[", part->x, ",", part->y, " ", part->width, "x", part->height, "]");
        line += " " + Place(area) + " " + Bytes(tint);
        // Only departures from a plain copy are written, so a line without a suffix means upright,
        // unmirrored and blended. Either flip reads "mirrored", so the record does not tell the
        // two apart.
        if (angle != 0) line += Line(" turned ", angle);
        if (flipX || flipY) line += " mirrored";
        if (!blend) line += " unblended";
        calls.push_back(line);
    }
    void Finish() override {}
    const Texture& White() override { return white_; }
    SpriteTexture MakeSpriteTexture(const Sprite& sprite) override {
        // An empty result means no pixels yet. It adds nothing to `textures`, so such a request
        // can't be seen there.
        if (pending.contains(sprite.name())) return {};
        return {Make(sprite.name(), sprite.width(), sprite.height()), traits[sprite.name()]};
    }
    std::unique_ptr<Texture> MakeTextTexture(const std::string& text, int pixels, bool, int, int) override {
        // Ten pixels a letter; blanks have no pixels.
        if (text.find_first_not_of(' ') == std::string::npos) {
            textures.push_back("made nothing for '" + text + "'");
            return nullptr;
        }
        return Make("'" + text + "'", static_cast<int>(text.size()) * 10, pixels);
    }
    float LineHeight(int pixels, bool) override { return static_cast<float>(pixels); }
    bool MakesScaledCopies() const override { return scaledCopies; }
    std::unique_ptr<Texture> MakeScaledCopy(const Texture& texture, const Scaling& scaling, Rgba tint) override {
        const std::string& of = static_cast<const Named&>(texture).name;
        const Box &part = scaling.part, &shown = scaling.shown;
        // The name spells out all that the copy depends on: source part, full scaled size, the
        // portion shown and the tint. The texture itself is only as large as the portion shown.
        return Make(
            Line(of, "[", part.x, ",", part.y, " ", part.width, "x", part.height, "]@", scaling.width, "x",
                 scaling.height, "[", shown.x, ",", shown.y, " ", shown.width, "x", shown.height, "]/", Bytes(tint)),
            shown.width, shown.height);
    }

private:
    // Reports its own destruction, which is how the tests see the painter let go of a texture.
    // `log` points into the RecordingApi, so the texture must not outlive it; it is null for the
    // white pixel, which stays out of the record.
    struct Named final : Texture {
        Named(std::string named, int width, int height, std::vector<std::string>* textures)
            : Texture(width, height), name(std::move(named)), log(textures) {}
        ~Named() override {
            if (log) log->push_back("gone " + name);
        }
        std::string name;
        std::vector<std::string>* log;
    };
    std::unique_ptr<Texture> Make(const std::string& name, int width, int height) {
        textures.push_back("made " + name);
        return std::make_unique<Named>(name, width, height, &textures);
    }
    Named white_{"white", 1, 1, nullptr};
};

class PaintingPolicyTest : public ::testing::Test {
protected:
    static DrawItem Picture(SpritePtr sprite, Vec2 centre, Vec2 size, Color color = Color::White()) {
        DrawItem item;
        item.sprite = std::move(sprite);
        item.centre = centre;
        item.size = size;
        item.color = color;
        return item;
    }
    static DrawItem Text(std::string text, Vec2 centre, Vec2 size) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = std::move(text);
        item.centre = centre;
        item.size = size;
        item.fontPixels = 20;
        item.alignment = TextAnchor::MiddleLeft;
        return item;
    }
    static SpritePtr Sprite(const std::string& name, int width = 8, int height = 4) {
        return std::make_shared<NamedSprite>(name, width, height);
    }
    // Paints one frame of just these items, as they replace whatever the backdrop put in the list.
    // The painter is the same from call to call within a test, so its kept textures carry over,
    // while `textures` is cleared first and shows this frame's changes alone.
    std::vector<std::string> Paint(std::vector<DrawItem> items) {
        DrawList list = DrawList::Backdrop(nullptr, kSide, kSide);
        list.items = std::move(items);
        api_.textures.clear();
        painter_.Paint(list, kSide, kSide);
        return api_.calls;
    }

    // Declared before the painter so that it is destroyed after it: textures the painter still
    // holds write to this object's record as they go.
    RecordingApi api_;
    DrawListPainter painter_{api_};
};

TEST_F(PaintingPolicyTest, EachItemLandsOnWholePixelsWithTheShortcutsItAllows) {
    api_.traits["solid"] = {.opaque = true, .solid = true, .colour = {200, 100, 50, 255}};
    api_.traits["opaque"] = {.opaque = true};
    api_.pending.insert("pending");
    const SpritePtr solid = Sprite("solid"), opaque = Sprite("opaque"), varied = Sprite("varied");
    struct Case {
        const char* what;
        DrawItem item;
        std::vector<std::string> calls;
    };
    // Fill takes no angle, so a turned rectangle has to be a copy of the white pixel, stretched
    // and tinted.
    DrawItem turnedFlat = Picture(nullptr, {50, 50}, {20, 10}, {1, 0.5f, 0, 1});
    turnedFlat.angle = 30;
    DrawItem turnedSolid = Picture(solid, {50, 50}, {20, 10});
    turnedSolid.angle = 90;
    DrawItem part = Picture(varied, {50, 50}, {20, 10});
    // The corner 2.7, 3.2 is cut to 2, 3 and the height 5.9 to 5; the width 0.4 would be cut to
    // nothing and is raised to 1.
    part.source = Rect{2.7f, 3.2f, 0.4f, 5.9f};
    DrawItem clipped = Picture(nullptr, {50, 50}, {20, 10});
    // Across, 10.5 to 40.5 widens to 10 to 41, which is 31 pixels. Down, 20.2 to 60.2 becomes 39.8
    // to 79.8 from the top and widens to 39 to 80, which is 41.
    clipped.clip = Rect{10.5f, 20.2f, 30, 40};
    // The text is 20 pixels wide from x 0, so the caret stands one pixel after it, at 21. It
    // shares the text's colour but not its alpha: 128 for the text, 255 for the caret.
    DrawItem caret = Text("ab", {50, 50}, {100, 40});
    caret.caret = true;
    caret.color = {0.2f, 0.4f, 0.6f, 0.5f};
    DrawItem emptyCaret = Text("", {50, 50}, {100, 40});
    emptyCaret.caret = true;
    const std::vector<Case> cases{
        {"a flat rectangle: its colour, y down",
         Picture(nullptr, {50, 60}, {20, 10}, {1, 0.5f, 0, 1}),
         {"fill 40,35 20x10 255,128,0,255"}},
        {"a turned flat rectangle: the white pixel", turnedFlat, {"copy white 40,45 20x10 255,128,0,255 turned 30"}},
        {"nothing at alpha 0", Picture(varied, {50, 50}, {20, 10}, Color::White(0.001f)), {}},
        {"a sprite whose pixels are not there", Picture(Sprite("pending"), {50, 50}, {20, 10}), {}},
        {"one colour: a fill of it times the tint",
         Picture(solid, {50, 50}, {20, 10}, {0.5f, 1, 1, 1}),
         {"fill 40,45 20x10 100,100,50,255"}},
        {"one colour, turned: copied", turnedSolid, {"copy solid 40,45 20x10 255,255,255,255 turned 90 unblended"}},
        {"opaque at full alpha: unblended",
         Picture(opaque, {50, 50}, {20, 10}),
         {"copy opaque 40,45 20x10 255,255,255,255 unblended"}},
        {"opaque, see-through: blended",
         Picture(opaque, {50, 50}, {20, 10}, Color::White(0.5f)),
         {"copy opaque 40,45 20x10 255,255,255,128"}},
        {"a part: whole texels, at least one", part, {"copy varied[2,3 1x5] 40,45 20x10 255,255,255,255"}},
        {"a clip takes in every pixel it touches", clipped, {"clip 10,39 31x41", "fill 40,45 20x10 255,255,255,255"}},
        {"a text on the left of its box, the caret after it",
         caret,
         {"copy 'ab' 0,40 20x20 51,102,153,128", "fill 21,40 2x20 51,102,153,255"}},
        {"an empty text's caret, a line high", emptyCaret, {"fill 1,40 2x20 255,255,255,255"}},
    };
    // All cases go through one painter, so textures made for one may serve the next; only the draw
    // calls are compared. Alpha 0.001 draws nothing because it rounds to 0 of 255.
    for (const Case& c : cases) EXPECT_EQ(Paint({c.item}), c.calls) << c.what;
}

TEST_F(PaintingPolicyTest, TexturesAreKeptWhileDrawnAndForgottenAfter) {
    SpritePtr bike = Sprite("bike");
    Paint({Picture(bike, {50, 50}, {8, 4}), Text("$10", {50, 50}, {100, 40})});
    EXPECT_EQ(api_.textures, (std::vector<std::string>{"made bike", "made '$10'"}));

    // The money changes: the new text is made, the old one goes once a frame has not drawn it.
    Paint({Picture(bike, {50, 50}, {8, 4}), Text("$20", {50, 50}, {100, 40})});
    // The order counts: the new text is made while drawing, and the old one is dropped after.
    EXPECT_EQ(api_.textures, (std::vector<std::string>{"made '$20'", "gone '$10'"}));

    // A sprite's texture stays while the sprite lives, drawn or not, and goes with it.
    Paint({});
    EXPECT_EQ(api_.textures, (std::vector<std::string>{"gone '$20'"}));
    // This was the last reference, since the list inside Paint is gone by now. The painter must
    // not keep the sprite alive itself, and it frees the texture at the next frame.
    bike.reset();
    Paint({});
    EXPECT_EQ(api_.textures, (std::vector<std::string>{"gone bike"}));

    // Pixels still to come are asked for again in each frame; a text without pixels only once.
    api_.pending.insert("late");
    const SpritePtr late = Sprite("late");
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(Paint({Picture(late, {50, 50}, {8, 4}), Text("  ", {50, 50}, {100, 40})}),
                  std::vector<std::string>{});
        EXPECT_EQ(api_.textures,
                  frame == 0 ? std::vector<std::string>{"made nothing for '  '"} : std::vector<std::string>{});
    }
    api_.pending.clear();
    // Shows that the sprite was not written off while pending: had the empty answer been kept,
    // nothing would be drawn here.
    EXPECT_EQ(Paint({Picture(late, {50, 50}, {8, 4})}),
              (std::vector<std::string>{"copy late 46,48 8x4 255,255,255,255"}));
}

TEST_F(PaintingPolicyTest, AnApiThatScalesOnTheProcessorDrawsFromCopiesKeptWhileDrawnSo) {
    const SpritePtr bike = Sprite("bike");
    DrawItem turned = Picture(bike, {50, 50}, {40, 20});
    turned.angle = 45;
    DrawItem mirrored = Picture(bike, {50, 50}, {40, 20});
    mirrored.flipX = true;
    const std::vector<DrawItem> drawnAsTheyAre{turned, mirrored, Picture(bike, {50, 50}, {0.5f, 20})};

    // Without scaled copies: the sprite's own texture, scaled and tinted as it is drawn.
    EXPECT_EQ(Paint({Picture(bike, {50, 50}, {40, 20}, {1, 1, 1, 0.5f})}),
              (std::vector<std::string>{"copy bike 30,40 40x20 255,255,255,128"}));

    api_.scaledCopies = true;
    const DrawItem stretched = Picture(bike, {50.25f, 50}, {40.5f, 20}, {1, 1, 1, 0.5f});
    // The width 40.5 is cut to 40. The tint is already in the copy, so the draw itself uses plain
    // white; tinting again would halve the alpha twice.
    EXPECT_EQ(Paint({stretched}), (std::vector<std::string>{"copy bike[0,0 8x4]@40x20[0,0 40x20]/255,255,255,128"
                                                            "[0,0 40x20] 30,40 40x20 255,255,255,255"}));
    // There is no "made bike" here, as the sprite's own texture is still kept from the frame
    // before and serves as the copy's source.
    EXPECT_EQ(api_.textures, (std::vector<std::string>{"made bike[0,0 8x4]@40x20[0,0 40x20]/255,255,255,128"}));
    Paint({stretched});
    EXPECT_TRUE(api_.textures.empty()) << "made once while drawn at that size and tint";

    // Another size makes the picture's copy again (anew here, where the API cannot redo one).
    Paint({Picture(bike, {50, 50}, {41, 20}, {1, 1, 1, 0.5f})});
    EXPECT_EQ(api_.textures, (std::vector<std::string>{"made bike[0,0 8x4]@41x20[0,0 41x20]/255,255,255,128",
                                                       "gone bike[0,0 8x4]@40x20[0,0 40x20]/255,255,255,128"}));

    // Turned or mirrored, a picture is drawn from its own texture; less than a pixel wide, not at all.
    EXPECT_EQ(Paint(drawnAsTheyAre), (std::vector<std::string>{"copy bike 30,40 40x20 255,255,255,255 turned 45",
                                                               "copy bike 30,40 40x20 255,255,255,255 mirrored"}));

    // Bigger than the canvas and off two of its edges, only the pixels on it are copied, those of a
    // copy of it all placed with its corner cut toward zero.
    EXPECT_EQ(Paint({Picture(bike, {40.3f, 60.7f}, {130.5f, 110.2f})}),
              (std::vector<std::string>{"copy bike[0,0 8x4]@130x110[24,15 100x95]/255,255,255,255[0,0 100x95] "
                                        "0,0 100x95 255,255,255,255"}));
}

}  // namespace
