// Pieces the scenes are built from: the canvas, widgets in the game's look, and the managers every
// scene carries.
#pragma once

#include "platform/engine.h"
#include "platform/ui.h"

namespace revstand {

namespace palette {
inline constexpr engine::Color kText{0xF2 / 255.0f, 0xF2 / 255.0f, 0xF2 / 255.0f, 1};
inline constexpr engine::Color kMoney{0x7C / 255.0f, 0xD9 / 255.0f, 0x92 / 255.0f, 1};
inline constexpr engine::Color kAccent{0xFF / 255.0f, 0x8A / 255.0f, 0x1F / 255.0f, 1};
inline constexpr engine::Color kDanger{0xFF / 255.0f, 0x3B / 255.0f, 0x30 / 255.0f, 1};
inline constexpr engine::Color kBackground{0x15 / 255.0f, 0x17 / 255.0f, 0x1C / 255.0f, 1};
inline constexpr engine::Color kPanel{0x23 / 255.0f, 0x27 / 255.0f, 0x30 / 255.0f, 1};
inline constexpr engine::Color kSecondary{0xA9 / 255.0f, 0xB0 / 255.0f, 0xBC / 255.0f, 1};
}  // namespace palette

// Where a widget is anchored in its parent, x from the left and y from the bottom.
namespace anchor {
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
}  // namespace anchor

// "Canvas", the scene's user-interface root.
engine::Transform& MakeCanvas();
// A widget anchored at `anchor` of its parent, its centre `position` canvas units from there.
engine::GameObject* MakeWidget(const char* name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 position,
                               engine::Vec2 size);
engine::GameObject* MakeImage(const char* name, engine::Transform& parent, const char* sprite, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size);
// An image that only shows: taps go through it to what lies behind.
engine::Image* MakePicture(const char* name, engine::Transform& parent, const char* sprite, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size);
// Makes the widget a button whose clicks the player hears as a tap.
engine::Button* AddButton(engine::GameObject& widget);
// An image that is such a button.
engine::GameObject* MakeButton(const char* name, engine::Transform& parent, const char* sprite, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size);
engine::Text* MakeText(const char* name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 position,
                       engine::Vec2 size, int fontSize, bool bold, engine::Color color, engine::TextAnchor alignment);
// Shows the text table's entry `key` on the text from its first frame on.
// A picture over the whole canvas, behind everything after it, keeping its shape on any window;
// its edges run on into the bands beside the canvas.
engine::GameObject* MakeBackdrop(engine::Transform& canvas, const char* sprite);
void TranslateAs(engine::Text& text, const char* key);
// The loading manager, the effect player, the popup manager, the save notice and the screenshot
// notice.
void AddSharedManagers();

// Registers the templates every scene may use: loading overlay, debug lines, floating text.
void RegisterSharedTemplates();

}  // namespace revstand
