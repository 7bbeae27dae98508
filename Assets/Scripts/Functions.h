#pragma once

#include <string>

namespace revstand {

// Helpers about the screen.
class Functions {
public:
    // "18:9" for a screen at least twice as tall as wide (width / height of 0.5 or less), "16:9"
    // for any other; asked anew at each call.
    static std::string GetScreenAspectRatio();
};

}  // namespace revstand
