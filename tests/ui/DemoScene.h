// A demonstration scene with every kind of widget, a drag strip and a world with a camera,
// sprites and particles: the fixture of the user-interface tests.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

namespace uitest {

// What the scene's listeners and handlers saw, in order: "btFirst:1", "hold:exit", ...
std::vector<std::string>& Journal();

// Records the drag events of the strip it sits on.
class DragRecorder : public engine::Component<DragRecorder>,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    std::vector<engine::PointerEventData> drags;
    std::vector<engine::PointerEventData> endDrags;
    void OnDrag(const engine::PointerEventData& data) override { drags.push_back(data); }
    void OnEndDrag(const engine::PointerEventData& data) override { endDrags.push_back(data); }
};

// Notes down, up and exit, as a hold-to-act button does.
class HoldRecorder : public engine::Component<HoldRecorder, engine::EventTrigger> {
public:
    void OnPointerDown(const engine::PointerEventData&) override { Journal().push_back("hold:down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Journal().push_back("hold:up"); }
    void OnPointerExit(const engine::PointerEventData&) override { Journal().push_back("hold:exit"); }
};

// Flat colours of the scene's widgets, opaque so that a screenshot shows them exactly.
inline constexpr std::uint32_t kFirstColour = 0xFF8A1FFF;
inline constexpr std::uint32_t kUnderColour = 0x7CD992FF;
inline constexpr std::uint32_t kHiddenColour = 0xFF3B30FF;
inline constexpr std::uint32_t kStripColour = 0x232730FF;
inline constexpr std::uint32_t kCardLeft = 0xE02020FF;   // the card picture: red on the left...
inline constexpr std::uint32_t kCardRight = 0x2040E0FF;  // ...blue on the right

engine::Color Rgba(std::uint32_t rgba);

// Writes the scene's pictures (sprites/demo/card.png, sprites/demo/spark.png) under `assetDir`.
void WriteDemoPictures(const std::string& assetDir);
// Registers the scene "Demo".
void RegisterDemoScene();

}  // namespace uitest
