// The game booted through the headless driver, with a few ways to reach its popups.
#pragma once

#include <string>

#include "Assets/Scripts/PopupManager.h"
#include "Assets/Scripts/SceneControl.h"
#include "Assets/Scripts/Settings.h"
#include "garage/GarageFixture.h"

namespace popuptest {

using namespace engine;
using namespace revstand;

class PopupTest : public garagetest::GarageTest {
protected:
    void StartIn(const std::string& scene) {
        Start({.scene = scene});
        driver->Frames(2);
    }
    static PopupManager& Popups() { return *FindObjectOfType<PopupManager>(); }
    // The language, with the text table built again for it, as a language button does.
    static void UseLanguage(int lang) {
        FindObjectOfType<Settings>()->lang = lang;
        Translate::ResetDic();
        Translate::SetDic();
    }
    static std::string ShownText(const std::string& path) { return TextOf(FindObject(path)); }
    const std::vector<std::string>& Opened() { return driver->engine().openedUrls(); }
    static Button& ButtonOfPath(const std::string& path) { return *FindObject(path)->GetComponent<Button>(); }
    // The widget a tap at the centre of `path` lands on: the popup's dim layer when it covers it.
    bool Reaches(const std::string& path) {
        const Rect r = ScreenRectOf(FindObject(path));
        const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        GameObject* hit = driver->pointer().HitTest(centre);
        for (GameObject* o = hit; o; o = o->parent()) {
            if (o == FindObject(path)) return true;
        }
        return false;
    }
};

}  // namespace popuptest
