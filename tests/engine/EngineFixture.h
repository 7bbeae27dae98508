// An engine on a fixed 1/60 s step with a recorder that components write their calls into.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/engine.h"
#include "support/TestEngine.h"

namespace enginetest {

using namespace engine;

// "3:Start:a" — frame 3, Start of the probe on the object named a.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline void Note(const std::string& what, const std::string& who) {
    Journal().push_back(std::to_string(Time::frameCount()) + ":" + what + ":" + who);
}

// Notes each of its steps under its object's name.
class Probe : public Component<Probe> {
public:
    void Awake() override { Note("Awake", gameObject().name); }
    void Start() override { Note("Start", gameObject().name); }
    void Update() override { Note("Update", gameObject().name); }
    void OnDestroy() override { Note("OnDestroy", gameObject().name); }
};

inline Probe* AddProbe(GameObject* object) { return object->AddComponent<Probe>(); }

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        engine_ = testsupport::MakeTestEngine();
    }
    void TearDown() override { engine_.reset(); }

    void Boot(const std::string& scene) {
        engine_->Boot(scene);
        engine_->RunFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    std::vector<std::string> JournalOf(const std::string& what) const {
        std::vector<std::string> out;
        for (const auto& e : Journal()) {
            if (e.find(":" + what + ":") != std::string::npos) out.push_back(e);
        }
        return out;
    }

    std::unique_ptr<Engine> engine_;
};

}  // namespace enginetest
