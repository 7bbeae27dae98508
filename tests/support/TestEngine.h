// A bare engine for tests: a fixed step of 1/60 s and a quiet log.
#pragma once

#include <memory>

#include "platform/core/Engine.h"

namespace testsupport {

inline std::unique_ptr<engine::Engine> MakeTestEngine() {
    engine::EngineOptions options;
    options.fixedStep = 1.0 / 60.0;
    options.echoLog = false;
    return std::make_unique<engine::Engine>(std::move(options));
}

}  // namespace testsupport
