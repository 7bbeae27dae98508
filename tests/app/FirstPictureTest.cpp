// The window's first picture, shown before the first scene's first frame: the game's own loading
// picture with its logo, never a bare gradient, and the logo where the title screen then shows it.
#include <gtest/gtest.h>

#include <string>

#include "app/FirstPicture.h"
#include "app/GameDriver.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using revstand::app::DriverOptions;
using revstand::app::FirstPicture;
using revstand::app::GameDriver;

const DrawItem* PictureOf(const DrawList& list, const std::string& key) {
    for (const DrawItem& item : list.items)
        if (item.kind == DrawItem::Kind::Picture && item.sprite && item.sprite->name() == key) return &item;
    return nullptr;
}

TEST(FirstPicture, IsTheLoadingPictureWithTheLogoWhereTheTitleScreenShowsIt) {
    struct Screen {
        int width, height;
    };
    for (const Screen s : {Screen{540, 960}, Screen{540, 1170}, Screen{1280, 720}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        testsupport::TempDir dir;
        DriverOptions o;
        o.dataDir = dir.path().string();
        o.assetDir = REVSTAND_ASSET_DIR;
        o.screenWidth = s.width;
        o.screenHeight = s.height;
        GameDriver driver(o);
        const DrawList first = FirstPicture(s.width, s.height);

        // The loading picture under everything, covering the view.
        ASSERT_FALSE(first.items.empty());
        const DrawItem& backdrop = first.items.front();
        ASSERT_TRUE(backdrop.sprite);
        EXPECT_EQ(backdrop.sprite->name(), "ui/loading");
        const Rect view = ViewRect(s.width, s.height);
        EXPECT_GE(backdrop.size.x, view.width);
        EXPECT_GE(backdrop.size.y, view.height);

        // The logo over it, drawn last, at the place and size of the title screen's own.
        const DrawItem* logo = PictureOf(first, "ui/title");
        ASSERT_NE(logo, nullptr) << "the first picture shows the logo";
        EXPECT_EQ(logo, &first.items.back());
        driver.Frames(2);
        const DrawList title = DrawList::Build(s.width, s.height);
        const DrawItem* shown = PictureOf(title, "ui/title");
        ASSERT_NE(shown, nullptr);
        EXPECT_NEAR(logo->centre.x, shown->centre.x, 0.01f);
        EXPECT_NEAR(logo->centre.y, shown->centre.y, 0.01f);
        EXPECT_NEAR(logo->size.x, shown->size.x, 0.01f);
        EXPECT_NEAR(logo->size.y, shown->size.y, 0.01f);
        EXPECT_EQ(logo->color.a, 1);
    }
}

}  // namespace
