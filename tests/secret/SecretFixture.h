// The game booted through the headless driver, with the code popup reached and used as a player
// reaches and uses it: taps on the title's hidden target or the garage's gift button, a tap on
// the field, typing or a paste, and OK.
#pragma once

#include <string>

#include "Assets/Scripts/Secret.h"
#include "Assets/Scripts/Settings.h"
#include "garage/GarageFixture.h"

namespace secrettest {

using namespace engine;
using namespace revstand;

inline constexpr const char* kInvalid = "CÓDIGO INVÁLIDO";
inline constexpr const char* kUsed = "CÓDIGO JÁ USADO";

class SecretTest : public garagetest::GarageTest {
protected:
    void StartIn(const std::string& scene) {
        Start({.scene = scene});
        driver->Frames(2);
    }
    void TapSecret(int times) {
        for (int i = 0; i < times; ++i) driver->Tap("btSecret");
    }
    // Five taps on the title's hidden target.
    void OpenSecretPopup() {
        TapSecret(5);
        ASSERT_TRUE(PopupOpen());
    }
    void OpenGiftPopup() {
        driver->Tap("btGift");
        ASSERT_TRUE(PopupOpen());
    }
    // Into the field, as one paste, then OK.
    void Enter(const std::string& code) {
        driver->Tap("inputCode");
        driver->Type(code);
        driver->Tap("btOk");
    }
    void Cancel() {
        driver->Tap("btCancel");
        driver->Frames(1);
    }
    static bool PopupOpen() { return FindObject("inputCode") != nullptr; }
    static bool ButtonsShown() { return FindObject("btOk") && FindObject("btCancel"); }
    static std::string Message() { return TextOf(FindObject("txtMsg")); }
    static InputField& Field() { return *FindObject("inputCode")->GetComponent<InputField>(); }
    static bool Debug() { return FindObjectOfType<Settings>()->debug; }
    static std::string Code(std::string_view key) { return App::Setting(key); }
};

}  // namespace secrettest
