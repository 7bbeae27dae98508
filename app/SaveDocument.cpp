/*
 * Turns a save record into a JSON object with one member per field, in a fixed order. Build sends
 * floats, strings and collections through the helpers, which keep what a direct conversion could
 * lose: NaN, infinities, minus zero, and the difference between null and empty.
 */
#include "app/SaveDocument.h"

#include <cmath>

namespace revstand::app {

namespace {
template <class Collection, class Make>
Json OrNull(const std::shared_ptr<Collection>& collection, Make make) {
    // A null pointer becomes null, while an empty collection stays {} or [].
    return collection ? make(*collection) : Json();
}
}  // namespace

Json SaveDocument::Build(const engine::SaveRecord& r) {
    Json doc = Json::Object();
    doc["curBike"] = r.curBike;
    doc["m"] = Number(r.m);
    doc["mCheck"] = Number(r.mCheck);
    doc["cristal"] = r.cristal;
    doc["lastDailyReward"] = r.lastDailyReward;
    doc["level"] = r.level;
    // Dictionary is overloaded, so its bare name could not be passed as a template argument; the
    // lambda picks the version. List has one version and is passed directly.
    const auto strings = [](const engine::StringDictionary& d) { return Dictionary(d); };
    doc["dicBikes"] = OrNull(r.dicBikes, strings);
    doc["dicLevels"] = OrNull(r.dicLevels, strings);
    doc["dicAchiev"] = OrNull(r.dicAchiev, [](const engine::IntDictionary& d) { return Dictionary(d); });
    doc["listCodes"] = OrNull(r.listCodes, List);
    doc["allFalls"] = r.allFalls;
    doc["allRaceFinishes"] = r.allRaceFinishes;
    doc["allBikesUnlocked"] = r.allBikesUnlocked;
    doc["allCloseOvertakes"] = r.allCloseOvertakes;
    doc["allMoneyEarned"] = Number(r.allMoneyEarned);
    doc["allMoneySpent"] = Number(r.allMoneySpent);
    doc["allDistance"] = Number(r.allDistance);
    doc["allTimeRacing"] = Number(r.allTimeRacing);
    doc["allWheelingPoints"] = Number(r.allWheelingPoints);
    doc["allTopSpeed"] = Number(r.allTopSpeed);
    return doc;
}

Json SaveDocument::Dictionary(const engine::StringDictionary& dictionary) {
    Json doc = Json::Object();
    // Append does not search, so it relies on the dictionary's keys being distinct.
    for (const auto& [key, value] : dictionary) doc.Append(key, String(value));
    return doc;
}

Json SaveDocument::Dictionary(const engine::IntDictionary& dictionary) {
    Json doc = Json::Object();
    for (const auto& [key, value] : dictionary) doc.Append(key, value);
    return doc;
}

Json SaveDocument::List(const engine::StringList& list) {
    Json doc = Json::Array();
    for (const engine::NullableString& item : list) doc.Push(String(item));
    return doc;
}

Json SaveDocument::Number(float value) {
    // Written as strings, since Json would turn these values into null.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // -0.0 == 0 is true, so the sign bit must be asked for. The double literal is written as "-0".
    if (value == 0 && std::signbit(value)) return -0.0;
    return value;
}

// A null string gives null, an empty one "".
Json SaveDocument::String(const engine::NullableString& value) { return value ? Json(*value) : Json(); }

}  // namespace revstand::app
