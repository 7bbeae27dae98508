// What the scene's objects, and the interface built on them, ask of the engine that runs them.
// The engine serves it (platform/core/EngineApi.cpp) as it serves platform/engine.h, so that the
// scene stands below the engine and never names it.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"

namespace engine {

class Scheduler;

namespace SceneHost {
// Whether an engine runs: an object changed outside one has no scene to wake in.
bool Exists();
// Takes in a component made for `owner`: it joins the scene, and wakes once its object is active.
ComponentBase* Attach(GameObject& owner, std::unique_ptr<ComponentBase> component);
// `object` became active: those of its components that have not woken, wake.
void OnActivated(GameObject& object);
// The delayed calls and routines of every component.
Scheduler& scheduler();
// Every object of the loaded scenes, inactive ones included, in creation order.
std::vector<GameObject*> SceneObjects();
}  // namespace SceneHost

}  // namespace engine
