#include "platform/core/WebAddress.h"

#include <charconv>

namespace engine {

namespace {

// The longest address we take; browsers take more, but no page of ours is near it.
constexpr std::size_t kMaxAddressLength = 2048;
constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;

// ASCII by hand: the C library's character classes follow the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsUnreserved(char c) { return IsDigit(c) || IsLetter(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// The characters an address may hold as it stands (RFC 3986, already escaped): no spaces, no
// control characters, no quotes or other bytes a program could read as something else.
bool IsAddressCharacter(char c) {
    return IsUnreserved(c) || std::string_view(":/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool IsPort(std::string_view s) {
    unsigned port = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), port);
    return !s.empty() && IsDigit(s.front()) && error == std::errc() && end == s.data() + s.size() && port >= 1 &&
           port <= 65535;
}

}  // namespace

bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > kMaxHostLength) return false;
    while (true) {
        const std::string_view label = host.substr(0, host.find('.'));
        if (label.empty() || label.size() > kMaxLabelLength || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label) {
            if (!IsLetter(c) && !IsDigit(c) && c != '-') return false;
        }
        if (label.size() == host.size()) return true;
        host.remove_prefix(label.size() + 1);
    }
}

// Why the text is not a web address a browser may be handed, or nothing when it is one: http or
// https, a host name with an optional port (no user name, which could dress one host as another),
// then only address characters, every % followed by two hex digits.
std::optional<std::string_view> WebAddressFault(std::string_view address) {
    std::string_view rest;
    if (address.starts_with("https://")) rest = address.substr(8);
    else if (address.starts_with("http://")) rest = address.substr(7);
    else return kNotHttp;
    if (address.size() > kMaxAddressLength) return "longer than an address may be";
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty()) return "no host";
    if (authority.find('@') != std::string_view::npos) return "a user name before the host";
    const std::size_t colon = authority.find(':');
    if (!IsHostName(authority.substr(0, colon))) return "the host is not a host name";
    if (colon != std::string_view::npos && !IsPort(authority.substr(colon + 1))) return "the port is not a port";
    for (std::size_t i = 0; i < address.size(); ++i) {
        if (!IsAddressCharacter(address[i])) return "a character that has no place in an address";
        const bool escapes = i + 2 < address.size() && IsHexDigit(address[i + 1]) && IsHexDigit(address[i + 2]);
        if (address[i] == '%' && !escapes) return "a % that escapes nothing";
    }
    return std::nullopt;
}

}  // namespace engine
