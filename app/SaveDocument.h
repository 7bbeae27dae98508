// The save record as JSON: what `revstand --dump-save FILE` prints, and the state document's
// view of the same collections. Collections keep their stored order; null stays null.
#pragma once

#include "app/Json.h"
#include "platform/saverecord.h"

namespace revstand::app {

class SaveDocument {
public:
    // The 20 members, in the record's order.
    static Json Build(const engine::SaveRecord& record);
    static Json Dictionary(const engine::StringDictionary& dictionary);
    static Json Dictionary(const engine::IntDictionary& dictionary);
    static Json List(const engine::StringList& list);
    // A float as the number that reads back to the same value; -0 keeps its sign, and NaN and
    // the infinities, which JSON has no number for, are the strings "NaN", "Infinity", "-Infinity".
    static Json Number(float value);

private:
    static Json String(const engine::NullableString& value);
};

}  // namespace revstand::app
