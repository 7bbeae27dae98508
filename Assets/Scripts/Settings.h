#pragma once

#include "platform/engine.h"

namespace revstand {

// The player's switches for this run: debug mode, sound, music and language. Not stored: every
// start of the app begins with debug off, sound and music on, and Portuguese.
class Settings : public engine::Component<Settings> {
public:
    bool debug = false;
    bool sound = true;  // the engine sound plays only when on
    bool music = true;
    int lang = 1;  // 0 English, 1 Portuguese

    static inline engine::Ref<Settings> instance;

    // Makes the kept settings object unless one exists already.
    static void CreateSelfInstance();
    void Start() override;
};

}  // namespace revstand
