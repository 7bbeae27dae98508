// The pictures the scenes use, by key in the build's asset folder (drawn by tools/artgen).
#pragma once

namespace revstand::sprites {

inline constexpr const char* kBackdrop1 = "backdrops/scenario1";
inline constexpr const char* kBackdrop2 = "backdrops/scenario2";
inline constexpr const char* kFlame = "effects/flame";
inline constexpr const char* kGlow = "effects/glow";
inline constexpr const char* kSmoke = "effects/smoke";
inline constexpr const char* kExplosion = "effects/explosion";
inline constexpr const char* kGaugeBack = "ui/gauge_back";
inline constexpr const char* kGaugeStripes = "ui/gauge_stripes";
inline constexpr const char* kThrottle = "ui/throttle";
inline constexpr const char* kHandPoint = "ui/hand_point";
inline constexpr const char* kHandPress = "ui/hand_press";
inline constexpr const char* kPop = "ui/pop";
inline constexpr const char* kEcho = "ui/echo";
inline constexpr const char* kBack = "ui/back";
inline constexpr const char* kGift = "ui/gift";
inline constexpr const char* kBlack = "effects/black";
inline constexpr const char* kLoadingOverlay = "ui/loading";
inline constexpr const char* kSpinner = "ui/spinner";

}  // namespace revstand::sprites
