#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

namespace revstand {

class Settings;

// The text table: every text the player reads, by key, in the language Settings::lang names
// (0 English, 1 Portuguese). A text widget that carries this component with a key in `id` takes
// that key's text when it is made, or when the table is built if that comes later, and again on
// its first frame (code may set the key in between): a widget hidden before its first frame, which
// comes only once it is shown, holds the right text all along. Code that writes a text itself asks
// GetTranslation.
class Translate : public engine::Component<Translate> {
public:
    static inline std::map<std::string, std::string> dic;  // the current language's texts
    static inline bool set = false;                        // dic holds the current language

    std::string id;  // this widget's key; empty leaves the widget alone

    void Awake() override;
    void Start() override;

    // Builds the table for the current language unless it is built already.
    static void SetDic();
    // Empties the table, so that the next SetDic builds it for the language then chosen.
    static void ResetDic();
    // The text of `id`, with "{reward}" written as the amount a watched video pays ("$250").
    // A key the table lacks gives the key itself, so a fault in a layout shows on screen.
    static std::string GetTranslation(const std::string& id);
    // The same with `field` ("{path}") written as `value`.
    static std::string GetTranslation(const std::string& id, std::string_view field, const std::string& value);

private:
    static inline engine::Ref<Settings> settingsClass;
    // Widgets made before the table was built that have not had their first frame yet.
    static inline std::vector<engine::Ref<Translate>> waiting;

    static std::string GetLongText(const std::string& id);
    void TranslateText();
};

}  // namespace revstand
