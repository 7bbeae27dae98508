// The stand's fly-in starts ten units from the bike, where the backdrop alone would be a small
// picture in the middle of the view: its edges run on, so that at every frame of the fly-in the
// view shows the workshop (or the tunnel) to its edges, on a phone of either shape and beside the
// bands of a square window.
#include <string>

#include "Assets/Scripts/CameraController.h"
#include "StandFixture.h"
#include "platform/core/draw/DrawList.h"

namespace standtest {
namespace {

bool Inside(const Rect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height; }

// Whether a backdrop's picture is drawn at `p` (screen pixels, origin bottom-left).
bool BackdropAt(const DrawList& list, Vec2 p) {
    for (const DrawItem& item : list.items) {
        if (!item.sprite || !item.sprite->name().starts_with("backdrops/") || (item.clip && !Inside(*item.clip, p)))
            continue;
        if (Inside({item.centre.x - item.size.x / 2, item.centre.y - item.size.y / 2, item.size.x, item.size.y}, p))
            return true;
    }
    return false;
}

int UncoveredPoints(int width, int height) {
    const DrawList list = DrawList::Build(width, height);
    int uncovered = 0;
    for (float x = 0.5f; x < static_cast<float>(width); x += static_cast<float>(width) / 29)
        for (float y = 0.5f; y < static_cast<float>(height); y += static_cast<float>(height) / 47)
            uncovered += BackdropAt(list, {x, y}) ? 0 : 1;
    return uncovered;
}

TEST_F(StandTest, TheBackdropFillsTheViewAndItsBandsAtEveryFrameOfTheFlyIn) {
    struct Screen {
        const char* name;
        int width, height;
    };
    for (const Screen s : {Screen{"9:16", 540, 960}, Screen{"9:19.5", 540, 1170}, Screen{"square", 800, 800}}) {
        SCOPED_TRACE(s.name);
        Start({.width = s.width, .height = s.height});
        const auto* camera = FindObjectOfType<CameraController>();
        ASSERT_TRUE(camera->intro);
        int frames = 0;
        for (; camera->intro && frames < 300; ++frames) {
            // Half way in, the echo swaps the workshop for the tunnel.
            if (frames == 30) driver->Tap("btEcho");
            ASSERT_EQ(UncoveredPoints(s.width, s.height), 0)
                << "frame " << frames << ", camera at z " << FindObject("camera")->transform().position().z;
            driver->Frames(1);
        }
        EXPECT_GT(frames, 40) << "the fly-in was watched from its far end";
        EXPECT_FALSE(camera->intro);
        driver.reset();
    }
}

}  // namespace
}  // namespace standtest
