// What players and support see of a save: `revstand --dump-save`, and the headless state.
#include <gtest/gtest.h>

#include "save/SaveTestSupport.h"
#include "support/TempDir.h"

namespace {

using savetest::RunCommand;
using testsupport::ReadFile;
using testsupport::TempDir;

// Standard error is joined to the output, so refusal messages can be checked too. The quotes allow
// spaces in the path, which must not itself contain a single quote.
std::string Dump(const std::string& file, int* exitCode) {
    const auto run = RunCommand(std::string(REVSTAND_BINARY) + " --dump-save '" + file + "' 2>&1");
    *exitCode = run.exitCode;
    return run.out;
}

TEST(SaveProgram, DumpSavePrintsTheMembersInOrderWithNullsAndExactFloats) {
    TempDir dir;
    engine::SaveRecord record = savetest::TypicalRecord();
    // 2^24 + 2, where neighbouring floats are 2 apart; printing six significant digits would lose
    // the end of it.
    record.m = 16777218;
    record.mCheck = 0.1f;
    record.allDistance = -0.0f;
    // JSON has no number for infinity, so a string is expected.
    record.allTopSpeed = std::numeric_limits<float>::infinity();
    // Replaces the value of a key already there; the null is expected in the same place, between
    // bike1 and bike3.
    record.dicBikes->Set("bike2_unlocked", std::nullopt);
    // Null here against the empty dicAchiev: the output has to tell null from {}.
    record.dicLevels = nullptr;
    int exitCode = 0;
    const std::string json = Dump(dir.Write("a.save", engine::SerializeSaveRecord(record, "RevStand")), &exitCode);
    EXPECT_EQ(exitCode, 0) << json;
    // The fragments span line breaks and indentation, so they also pin which members are
    // neighbours.
    for (const char* expected :
         {"\"curBike\": 3,\n  \"m\": 16777218,\n  \"mCheck\": 0.1,",
          "\"bike1_unlocked\": \"1\",\n    \"bike2_unlocked\": null,\n    \"bike3_unlocked\": \"1\"",
          "\"dicLevels\": null,\n  \"dicAchiev\": {},",
          "\"listCodes\": [\n    \"5163\",\n    \"1111\",\n    \"2222\"\n  ]", "\"allDistance\": -0,",
          "\"allTopSpeed\": \"Infinity\""})
        EXPECT_NE(json.find(expected), std::string::npos) << expected << "\n" << json;
}

TEST(SaveProgram, DumpSaveRefusesWhatIsNotASaveWithTheReadersReason) {
    TempDir dir;
    // Byte 1000 falls inside a string: its length is read at 989, leaving ten bytes for the 127 it
    // claims.
    const std::string cut = engine::SerializeSaveRecord(savetest::TypicalRecord(), "RevStand").substr(0, 1000);
    int exitCode = 0;
    std::string out = Dump(dir.Write("cut.save", cut), &exitCode);
    EXPECT_EQ(exitCode, 2);
    EXPECT_NE(out.find("at byte 989: a string of 127 bytes runs past the end of the stream"), std::string::npos) << out;
    out = Dump(dir.File("missing.save"), &exitCode);
    // A file that cannot be opened gives 1, while one that opens but is no valid save gives 2.
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(out.find("missing.save: cannot open"), std::string::npos) << out;
}

TEST(SaveProgram, TheHeadlessStateShowsTheMoneyAndTheSavedTables) {
    TempDir dir;
    // The folder holds this script but no save, so the values below are those of a new game.
    const std::string script = dir.Write("s.txt", "state " + dir.File("state.json") + "\n");
    const auto run = RunCommand(std::string(REVSTAND_BINARY) + " --headless --quiet --data-dir '" +
                                dir.path().string() + "' --script '" + script + "' 2>&1");
    // Stops here on failure, as state.json may then not exist.
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string state = ReadFile(dir.File("state.json"));
    // The closing commas matter: without one, 2000 would also match 20000.
    for (const char* expected :
         {"\"money\": 2000,", "\"wasHacked\": false,", "\"totalBonus\": 0,", "\"curBike\": 1,", "\"dicBikes\": {},",
          "\"listCodes\": [],", "\"lastDailyReward\": 20210221,", "\"scenario\": 1,", "\"echo\": false,"})
        EXPECT_NE(state.find(expected), std::string::npos) << expected << "\n" << state;
}

}  // namespace
