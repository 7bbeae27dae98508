// Boots a scene that shows chosen pictures side by side, each loaded at once or in the background,
// through the headless driver, and says where on a frame each of them lands.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameDriver.h"
#include "platform/core/draw/SpriteLibrary.h"
#include "platform/engine.h"
#include "platform/sdl/SdlSpriteLoader.h"
#include "platform/ui.h"
#include "support/Picture.h"
#include "support/TempDir.h"
#include "ui/DecodeGate.h"
#include "ui/DemoScene.h"

namespace uitest {

struct ShownPicture {
    std::string name;           // the widget's object name
    std::string key;            // its sprite's key
    bool inBackground = false;  // LoadSpriteInBackground rather than LoadSprite
};

class PictureLoadingTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kNothingDrawn = 0x15171CFF;  // the screen behind everything
    static constexpr int kWidth = 540, kHeight = 960;

    void TearDown() override {
        // A decode held at the gate would keep the worker, and with it the loader's end, waiting.
        gate->Open();
        engine::SpriteLibrary::SetLoader(nullptr);
    }

    // The scene "Pictures": a white 200 x 200 image for each entry, left to right across the middle
    // of the canvas, with the entry's sprite loaded as the scene is built.
    std::unique_ptr<revstand::app::GameDriver> Boot(const std::vector<ShownPicture>& shown) {
        revstand::app::DriverOptions o;
        o.scene = "Pictures";
        o.dataDir = data.path().string();
        o.assetDir = assets.path().string();
        o.settingsPath = std::string(REVSTAND_ASSET_DIR) + "/settings.ini";
        o.screenWidth = kWidth;
        o.screenHeight = kHeight;
        o.registerScenes = [shown] { engine::RegisterScene("Pictures", [shown] { BuildScene(shown); }); };
        return std::make_unique<revstand::app::GameDriver>(std::move(o));
    }

    // The scene built again with `loader` in place, as when the game comes back to a screen.
    static void ReloadWith(revstand::app::GameDriver& driver, std::unique_ptr<engine::SpriteLibrary::Loader> loader) {
        engine::SpriteLibrary::SetLoader(std::move(loader));
        driver.engine().LoadSceneAsync("Pictures");
        driver.Frames(1);
    }

    // A loader whose background decodes wait at `gate`.
    std::unique_ptr<engine::sdl::SdlSpriteLoader> GatedLoader() const {
        return std::make_unique<engine::sdl::SdlSpriteLoader>(assets.path().string(), DecodeGate::Through(gate));
    }

    std::string PicturePath(const std::string& key) const { return assets.File("sprites/" + key + ".png"); }

    // A point of the widget `name` in frame pixels (origin top-left), at fractions of its width
    // and height from its top-left corner.
    struct Spot {
        int x, y;
    };
    static Spot SpotIn(const std::string& name, float across, float down) {
        const engine::Rect r = engine::FindObject(name)->GetComponent<engine::RectTransform>()->screenRect();
        const float top = static_cast<float>(kHeight) - r.y - r.height;
        return {static_cast<int>(r.x + across * r.width), static_cast<int>(top + down * r.height)};
    }
    // The colours on a screenshot at the left and right quarters of the widget, halfway down.
    static std::pair<std::uint32_t, std::uint32_t> Halves(const testsupport::Picture& picture,
                                                          const std::string& name) {
        const Spot left = SpotIn(name, 0.25f, 0.5f), right = SpotIn(name, 0.75f, 0.5f);
        return {picture.At(left.x, left.y), picture.At(right.x, right.y)};
    }

    // How many lines of the engine's log hold `text`.
    static int LogLinesWith(revstand::app::GameDriver& driver, const std::string& text) {
        int count = 0;
        for (const std::string& line : driver.engine().log().Last(engine::LogBuffer::kKeptLines))
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    testsupport::TempDir assets;
    testsupport::TempDir data;
    std::shared_ptr<DecodeGate> gate = std::make_shared<DecodeGate>();

private:
    static void BuildScene(const std::vector<ShownPicture>& shown) {
        engine::GameObject* canvasObject = engine::CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const engine::Vec2 position{-240 + 240 * static_cast<float>(i), 0};
            auto* image = engine::CreateWidget(shown[i].name, &canvasObject->transform(), position, {200, 200})
                              ->AddComponent<engine::Image>();
            image->sprite =
                shown[i].inBackground ? engine::LoadSpriteInBackground(shown[i].key) : engine::LoadSprite(shown[i].key);
        }
    }
};

}  // namespace uitest
