// Web addresses as the game may hand them to a browser, checked the same way where they are read
// (the settings) and where they are opened.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The reason given for text that is not an http or https address at all.
inline constexpr std::string_view kNotHttp = "not an http or https address";

// Why the text is not a web address a browser may be handed, or nothing when it is one.
std::optional<std::string_view> WebAddressFault(std::string_view address);
// Labels of letters, digits and inner hyphens, joined by dots: "brivanta.example".
bool IsHostName(std::string_view host);

}  // namespace engine
