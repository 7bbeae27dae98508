// The game's state as one JSON document: what the headless program's `state` command writes and
// what its `trace` command reads fields from.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Json.h"

namespace revstand::app {

engine::Json BuildStateDocument(const engine::Engine& engine);

}  // namespace revstand::app
