// The pictures the scenes use, by key in the build's asset folder (drawn by tools/artgen).
#pragma once

namespace revstand::sprites {

// Names picture keys as compile-time constants: scene builders load sprites by them, and
// WorldTemplates.cpp looks up picture widths while compiling, getting 0 for a key the art table
// lacks.
inline constexpr const char* kBackdrop1 = "backdrops/scenario1";
// The close-up's limit comes from kBackdrop1's width alone and serves this backdrop too.
inline constexpr const char* kBackdrop2 = "backdrops/scenario2";
// Placement takes x = 128 as this picture's centre, so a different width would shift the flame's
// root off the outlet.
inline constexpr const char* kFlame = "effects/fire";
inline constexpr const char* kGlow = "effects/exhaustGlow";
// Shared by the heat, exhaust, debris and wreck smoke, each with its own tint.
inline constexpr const char* kSmoke = "effects/smoke";
inline constexpr const char* kExplosion = "effects/explosion";
inline constexpr const char* kSpark = "effects/spark";
inline constexpr const char* kGaugeBack = "ui/rpmGauge";
inline constexpr const char* kGaugeStripes = "ui/rpmStripes";
inline constexpr const char* kThrottle = "ui/btAccelerate";
// Laid out at 150 by 190 with its fingertip at art::kHandTip, so a redraw must keep both.
inline constexpr const char* kHandPoint = "ui/hand";
inline constexpr const char* kHandPress = "ui/hand2";
inline constexpr const char* kPop = "ui/btPipoco";
inline constexpr const char* kEcho = "ui/btEcho";
inline constexpr const char* kEchoOff = "ui/btEchoOff";
inline constexpr const char* kBonusGlow = "ui/bonusGlow";
inline constexpr const char* kBack = "ui/btBack";
inline constexpr const char* kBlack = "ui/black";
inline constexpr const char* kLoadingOverlay = "ui/loading";
inline constexpr const char* kSpinner = "ui/imgLoading";
// The title screen
inline constexpr const char* kTitleBackdrop = "backdrops/title";
inline constexpr const char* kTitle = "ui/title";
inline constexpr const char* kLangEn = "ui/btLangEn";
inline constexpr const char* kLangPt = "ui/btLangPt";
inline constexpr const char* kPolicy = "ui/btPolicy";
// The garage (a card's bike picture is "cards/" + the bike's picture key, chosen by BtBike)
inline constexpr const char* kCard = "ui/card";
inline constexpr const char* kCardLock = "ui/cardLock";
inline constexpr const char* kBuy = "ui/btBuy";
inline constexpr const char* kGo = "ui/btGo";
inline constexpr const char* kNext = "ui/btNext";
inline constexpr const char* kPrev = "ui/btPrev";
// Also worn by the stand's rewarded-video button.
inline constexpr const char* kGift = "ui/btGift";

}  // namespace revstand::sprites
