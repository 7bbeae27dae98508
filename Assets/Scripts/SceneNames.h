// The game's scenes by name: the names they are registered under, and the ones the command line,
// the headless scripts, the state document and the tests know them by.
#pragma once

namespace revstand::scenes {

inline constexpr char kIntro[] = "intro";        // the title screen
inline constexpr char kBikes[] = "Bikes";        // the garage
inline constexpr char kThrottle[] = "Throttle";  // the stand

}  // namespace revstand::scenes
