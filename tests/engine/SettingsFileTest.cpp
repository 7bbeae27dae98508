#include <gtest/gtest.h>

#include "platform/core/SettingsFile.h"

namespace {

using engine::SettingsError;
using engine::SettingsFile;

constexpr std::string_view kRequired[] = {"ads.bannerId", "codes.gift"};

TEST(SettingsFile, ReadsSectionsKeysAndComments) {
    const auto s = SettingsFile::Parse("# top\n[ads]\nbannerId = abc = d \n\n[codes]\n  gift=5163\n", "s.ini", kRequired);
    EXPECT_EQ(*s.Find("ads.bannerId"), "abc = d");
    EXPECT_EQ(*s.Find("codes.gift"), "5163");
    EXPECT_EQ(s.Find("codes.other"), nullptr);
}

TEST(SettingsFile, RefusesBrokenFilesNamingFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[ads]\nbannerId\n", "s.ini:2: expected 'key = value'"},
        {"bannerId = x\n", "s.ini:1: key 'bannerId' comes before any [section]"},
        {"[ads\n", "s.ini:1: expected a section header"},
        {"[ads]\nbanner id = x\n", "s.ini:2: 'banner id' is not a valid key"},
        {"[ads]\nbannerId = x\nbannerId = y\n", "s.ini:3: 'ads.bannerId' is set twice"},
        {"[ads]\nbannerId = x\n", "the setting 'codes.gift' is missing"},
    };
    for (auto [text, message] : cases) {
        try {
            SettingsFile::Parse(text, "s.ini", kRequired);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(SettingsFile::Load("/nonexistent/settings.ini", kRequired), SettingsError);
}

}  // namespace
