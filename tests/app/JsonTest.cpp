/*
 * Builds a small document in memory, then checks it through dotted-path lookups and its compact
 * one-line text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/Json.h"

namespace {

using revstand::app::Json;

TEST(Json, DottedPathsReachMembersAndArrayItems) {
    Json doc = Json::Object();
    doc["bike"]["rpmPercent"] = 42.5f;
    doc["objects"].Push(Json::Object());
    doc["objects"].Push(Json("x"));
    doc["name"] = "a\"b\n";
    EXPECT_EQ(doc.Find("bike.rpmPercent")->ScalarText(), "42.5");
    EXPECT_EQ(doc.Find("objects.1")->ScalarText(), "x");
    EXPECT_EQ(doc.Find("objects.2"), nullptr);
    EXPECT_EQ(doc.Find("bike.nothing"), nullptr);
    EXPECT_EQ(doc.Dump(-1), R"({"bike":{"rpmPercent":42.5},"objects":[{},"x"],"name":"a\"b\n"})");
    // JSON has no notation for NaN, so it is written as null and the output stays parseable.
    EXPECT_EQ(Json(std::nanf("")).Dump(-1), "null");
}

}  // namespace
