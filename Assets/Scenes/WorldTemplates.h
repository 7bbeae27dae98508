#pragma once

namespace revstand {

// Registers the stand's world templates: "bike1" to "bike40", "camera", "scenario1",
// "scenario2", "explosion" and "BikeManager".
void RegisterWorldTemplates();

}  // namespace revstand
