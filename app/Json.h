// A small JSON document: objects keep their members in insertion order. Used for the state dump
// and the per-frame traces of the headless program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace revstand::app {

class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : kind_(Kind::Bool), boolean_(value) {}
    Json(int value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value);
    Json(std::uint64_t value);
    Json(float value);   // shortest text that reads back to the same float; NaN and infinities as null
    Json(double value);  // the same, for doubles
    Json(const char* value) : kind_(Kind::String), text_(value) {}
    Json(std::string value) : kind_(Kind::String), text_(std::move(value)) {}
    Json(std::string_view value) : kind_(Kind::String), text_(value) {}

    static Json Array() {
        Json j;
        j.kind_ = Kind::Array;
        return j;
    }
    static Json Object() {
        Json j;
        j.kind_ = Kind::Object;
        return j;
    }

    Kind kind() const { return kind_; }
    // Object member, added (as null) when missing.
    Json& operator[](std::string_view key);
    // A member added at the end without a search: for keys the caller knows to be distinct.
    void Append(std::string key, Json value);
    void Push(Json value);
    const std::vector<std::pair<std::string, Json>>& members() const { return members_; }
    const std::vector<Json>& items() const { return items_; }

    // A member by dotted path: "bike.rpmPercent", "objects.0.path".
    const Json* Find(std::string_view path) const;
    // The value as one CSV or text cell: numbers and strings as they are, null as nothing.
    std::string ScalarText() const;
    std::string Dump(int indent = 2) const;

private:
    void DumpTo(std::string& out, int indent, int depth) const;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    std::string text_;  // a string's value, or a number's text
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

}  // namespace revstand::app
