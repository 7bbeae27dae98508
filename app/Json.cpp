/*
 * Builds a tree of JSON values, looks values up by dotted path and writes the tree as text.
 * Numbers become text when they are constructed and are dumped as that text; strings share the
 * same field, so kind_ alone decides whether quotes and escapes are added. Writing to a node as an
 * object or array replaces a value of another kind, dropping what it held. Children lie by value
 * in vectors, so a reference from operator[] or a pointer from Find may dangle once its container
 * grows.
 */
#include "app/Json.h"

#include <charconv>
#include <cmath>

#include "platform/engine.h"

namespace revstand::app {

namespace {
// Bytes from 0x80 up pass unchanged, which keeps UTF-8 text as it is. The cast to unsigned matters
// where char is signed: such bytes would be negative there and be taken for control characters.
void AppendEscaped(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}
}  // namespace

// Kept as digits, not as a double, which would round large values: 18446744073709551615 stays
// exact.
Json::Json(std::int64_t value) : kind_(Kind::Number), text_(std::to_string(value)) {}
Json::Json(std::uint64_t value) : kind_(Kind::Number), text_(std::to_string(value)) {}

Json::Json(float value) {
    // JSON has no NaN or infinity. Returning here leaves kind_ at its default, Null.
    if (!std::isfinite(value)) return;
    kind_ = Kind::Number;
    // Not widened to double first: 0.1f would then come out as 0.10000000149011612.
    text_ = engine::FloatToText(value);
}

Json::Json(double value) {
    if (!std::isfinite(value)) return;
    kind_ = Kind::Number;
    char buf[64];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices. No
    // terminator is written; end marks the length.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    text_.assign(buf, end);
}

Json& Json::operator[](std::string_view key) {
    // A null turns into an object here, which lets doc["a"]["b"] = 1 build both levels.
    if (kind_ != Kind::Object) *this = Object();
    for (auto& [name, value] : members_) {
        if (name == key) return value;
    }
    members_.emplace_back(std::string(key), Json());
    return members_.back().second;
}

// The key must be new. With a duplicate both members would be dumped, operator[] would give the
// first and Find the last.
void Json::Append(std::string key, Json value) {
    if (kind_ != Kind::Object) *this = Object();
    members_.emplace_back(std::move(key), std::move(value));
}

void Json::Push(Json value) {
    if (kind_ != Kind::Array) *this = Array();
    items_.push_back(std::move(value));
}

// Takes one part of the path per round: "objects.0.path" goes to the member, then item 0, then its
// member. An empty path gives this node; a missing part gives nullptr. A key that holds a dot
// cannot be reached.
const Json* Json::Find(std::string_view path) const {
    const Json* node = this;
    while (node && !path.empty()) {
        const auto dot = path.find('.');
        const std::string_view part = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        const Json* next = nullptr;
        if (node->kind_ == Kind::Object) {
            for (const auto& [name, value] : node->members_) {
                if (name == part) next = &value;
            }
        } else if (node->kind_ == Kind::Array) {
            std::size_t index = 0;
            const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            // The whole part must be an index within the array: "1x", "-1" and an index equal to
            // the size find nothing.
            if (ec == std::errc{} && end == part.data() + part.size() && index < node->items_.size())
                next = &node->items_[index];
        }
        node = next;
    }
    return node;
}

std::string Json::ScalarText() const {
    switch (kind_) {
        case Kind::Null: return "";
        case Kind::Bool: return boolean_ ? "true" : "false";
        case Kind::Number:
        case Kind::String: return text_;
        // Arrays and objects become compact JSON, which adds no line breaks to the cell.
        default: return Dump(-1);
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    DumpTo(out, indent, 0);
    // A negative indent gives one line with no break at its end; 0 still breaks lines but does not
    // indent them.
    if (indent >= 0) out += '\n';
    return out;
}

void Json::DumpTo(std::string& out, int indent, int depth) const {
    // Called with depth + 1 before an element and with depth before the closing bracket, which so
    // lines up with the line that opened it. With indent 2, d = 2 gives 4 spaces.
    const auto newline = [&](int d) {
        if (indent < 0) return;
        out += '\n';
        out.append(static_cast<std::size_t>(indent * d), ' ');
    };
    switch (kind_) {
        case Kind::Null: out += "null"; return;
        case Kind::Bool: out += boolean_ ? "true" : "false"; return;
        case Kind::Number: out += text_; return;
        case Kind::String: AppendEscaped(out, text_); return;
        case Kind::Array:
            if (items_.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (i) out += ',';
                newline(depth + 1);
                items_[i].DumpTo(out, indent, depth + 1);
            }
            newline(depth);
            out += ']';
            return;
        case Kind::Object:
            if (members_.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            for (std::size_t i = 0; i < members_.size(); ++i) {
                if (i) out += ',';
                newline(depth + 1);
                AppendEscaped(out, members_[i].first);
                out += indent < 0 ? ":" : ": ";
                members_[i].second.DumpTo(out, indent, depth + 1);
            }
            newline(depth);
            out += '}';
            return;
    }
}

}  // namespace revstand::app
