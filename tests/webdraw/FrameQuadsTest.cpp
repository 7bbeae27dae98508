// The browser painter's frame of quads: what it leaves out of the fill (the clear and whatever an
// opaque quad over the whole canvas hides, a black sheet over it all folded into the colours under
// it), the stacks of shifted copies it offers to draw as one, and its runs of draw calls.
#include <gtest/gtest.h>

#include <vector>

#include "platform/web/FrameQuads.h"

namespace {

using engine::web::FrameQuads;
using Blending = FrameQuads::Blending;
using Rgba = FrameQuads::Rgba;

constexpr int kWidth = 300, kHeight = 600;
constexpr Rgba kBackground{0x15, 0x17, 0x1C, 0xFF};

FrameQuads::Quad QuadAt(float x, float y, float w, float h, Blending blending = Blending::Alpha,
                        Rgba colour = {200, 100, 50, 255}, unsigned int texture = 1) {
    return {texture,
            std::nullopt,
            blending,
            {{x, y, 0, 0, colour}, {x + w, y, 1, 0, colour}, {x + w, y + h, 1, 1, colour}, {x, y + h, 0, 1, colour}}};
}

int QuadsLaid(const FrameQuads& quads) { return static_cast<int>(quads.vertices().size() / 6); }

void BuildAsTheyAre(FrameQuads& quads) {
    quads.Build([](std::span<const FrameQuads::Quad>) { return std::nullopt; });
}

TEST(FrameQuadsTest, AnOpaqueQuadOverTheWholeCanvasHidesTheClearAndWhatCameBefore) {
    struct Case {
        const char* what;
        FrameQuads::Quad last;
        bool hides;
    };
    FrameQuads::Quad clipped = QuadAt(-10, -10, kWidth + 20, kHeight + 20, Blending::None);
    clipped.clip = FrameQuads::Scissor{0, 0, 100, 100};
    const Case cases[] = {
        {"opaque, past every edge", QuadAt(-10, -10, kWidth + 20, kHeight + 20, Blending::None), true},
        {"opaque, edge to edge", QuadAt(0, 0, kWidth, kHeight, Blending::None), true},
        {"blended", QuadAt(-10, -10, kWidth + 20, kHeight + 20, Blending::Alpha), false},
        {"a pixel short", QuadAt(0, 0, kWidth, kHeight - 1, Blending::None), false},
        {"clipped", clipped, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameQuads quads;
        quads.Start(kWidth, kHeight, kBackground);
        quads.Add(QuadAt(10, 10, 50, 50));
        quads.Add(c.last);
        BuildAsTheyAre(quads);
        EXPECT_EQ(quads.clear().has_value(), !c.hides);
        EXPECT_EQ(QuadsLaid(quads), c.hides ? 1 : 2);
    }
}

TEST(FrameQuadsTest, ABlackSheetOverTheCanvasDarkensTheClearAndEveryColourUnderIt) {
    FrameQuads quads;
    quads.Start(kWidth, kHeight, kBackground);
    quads.Add(QuadAt(10, 10, 50, 50, Blending::Alpha, {200, 100, 50, 128}));
    quads.Darken(64);
    quads.Add(QuadAt(20, 20, 50, 50, Blending::Alpha, {200, 100, 50, 255}));
    BuildAsTheyAre(quads);
    // What blending black at 64 over them would leave: each colour times 191/255, rounded; the
    // alpha as it was.
    const auto under = [](int channel) { return static_cast<std::uint8_t>((channel * 191 + 127) / 255); };
    ASSERT_TRUE(quads.clear());
    EXPECT_EQ(quads.clear()->r, under(0x15));
    EXPECT_EQ(quads.clear()->b, under(0x1C));
    EXPECT_EQ(quads.clear()->a, 0xFF);
    const Rgba darkened = quads.vertices().front().colour;
    EXPECT_EQ(darkened.r, under(200));
    EXPECT_EQ(darkened.g, under(100));
    EXPECT_EQ(darkened.b, under(50));
    EXPECT_EQ(darkened.a, 128);
    const Rgba after = quads.vertices().back().colour;
    EXPECT_EQ(after.r, 200) << "a quad laid after the sheet is over it";
}

TEST(FrameQuadsTest, AStackOfShiftedCopiesIsOfferedWholeAndDrawnAsTheQuadGivenForIt) {
    FrameQuads quads;
    quads.Start(kWidth, kHeight, kBackground);
    const Rgba outline{20, 23, 28, 255};
    quads.Add(QuadAt(0, 0, kWidth, kHeight, Blending::None, {255, 255, 255, 255}, 7));
    for (const auto& [dx, dy] : {std::pair{3, 0}, {0, 3}, {-3, 0}, {0, -3}, {2, 2}})
        quads.Add(QuadAt(100.0f + dx, 100.0f + dy, 40, 20, Blending::Alpha, outline, 2));
    // The text itself: its own tint, not one of the copies.
    quads.Add(QuadAt(100, 100, 40, 20, Blending::Alpha, {255, 140, 30, 255}, 2));
    // Three copies are not worth a picture.
    for (const float dx : {0.0f, 1.0f, 2.0f}) quads.Add(QuadAt(10 + dx, 400, 10, 10, Blending::Alpha, outline, 3));
    std::vector<std::size_t> offered;
    quads.Build([&](std::span<const FrameQuads::Quad> stack) -> std::optional<FrameQuads::Quad> {
        offered.push_back(stack.size());
        return QuadAt(97, 97, 46, 26, Blending::Premultiplied, {255, 255, 255, 255}, 9);
    });
    EXPECT_EQ(offered, std::vector<std::size_t>{5});
    EXPECT_EQ(QuadsLaid(quads), 1 + 1 + 1 + 3);
    // The backdrop unblended, the picture of the stack, the text and the small copies blended.
    const std::vector<std::pair<unsigned int, Blending>> runs = {
        {7, Blending::None}, {9, Blending::Premultiplied}, {2, Blending::Alpha}, {3, Blending::Alpha}};
    ASSERT_EQ(quads.runs().size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(quads.runs()[i].texture, runs[i].first) << i;
        EXPECT_EQ(quads.runs()[i].blending, runs[i].second) << i;
    }
}

}  // namespace
