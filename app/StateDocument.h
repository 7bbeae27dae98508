// The game's state as one JSON document: what the headless program's `state` command writes and
// what its `trace` command reads fields from.
#pragma once

#include "app/Json.h"
#include "platform/core/Engine.h"

namespace revstand::app {

Json BuildStateDocument(const engine::Engine& engine);

}  // namespace revstand::app
