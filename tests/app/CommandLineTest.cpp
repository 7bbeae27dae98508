/*
 * Checks how a list of arguments becomes the game's options, or is refused with an exact message.
 * Accepted lists go straight to ParseCommandLine and their fields are compared; refused ones
 * mostly go through RefusalOf, which turns the UsageError into text. The lists hold the arguments
 * alone, without the program's name. The last test carries each known scene name on into a real
 * GameDriver, so that the parser and the game agree on what a scene is.
 */
#include <gtest/gtest.h>

#include "Assets/Scenes/GameScenes.h"
#include "app/CommandLine.h"
#include "app/GameDriver.h"
#include "support/TempDir.h"

namespace {

using revstand::SceneNames;
using revstand::app::ParseCommandLine;
using revstand::app::UsageError;

// The message of the UsageError the arguments raise, or "" when they parse.
std::string RefusalOf(const std::vector<std::string>& args) {
    try {
        // Only the exception matters here, so the parsed result is dropped. An exception of
        // another type is not caught and fails the test that asked.
        ParseCommandLine(args);
    } catch (const UsageError& e) {
        return e.what();
    }
    return "";
}

TEST(CommandLine, ReadsEveryHeadlessOption) {
    const auto cl = ParseCommandLine({"--headless", "--scene", "Throttle", "--data-dir", "/tmp/d", "--seed", "7",
                                      "--step", "0.02", "--window", "720x1560", "--script", "s.txt"});
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.scene, "Throttle");
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_DOUBLE_EQ(cl.step, 0.02);
    EXPECT_EQ(cl.window, (std::pair<int, int>{720, 1560}));
    EXPECT_EQ(cl.script, "s.txt");
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // Each list breaks one rule: an unknown option, a missing value, a value that is no number, a
    // step of zero, a window without its second size, a window of no size, and a script without
    // its companion option.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},       {"--seed"},          {"--seed", "x"},       {"--step", "0"},
        {"--window", "5"}, {"--window", "0x0"}, {"--script", "s.txt"},  // a script needs --headless
    };
    for (const auto& args : bad) EXPECT_THROW(ParseCommandLine(args), UsageError) << args[0];
}

// As GNU programs take them: a long option's value after '=', and '--' ending the options.
TEST(CommandLine, TakesAValueAfterAnEqualsSignAndEndsTheOptionsAtADoubleDash) {
    // The value starts after the first '=' alone, so "--data-dir=/tmp/a=b" keeps its second one.
    // The closing "--" is accepted with nothing after it.
    const auto cl = ParseCommandLine({"--headless", "--scene=Bikes", "--data-dir=/tmp/a=b", "--seed=9", "--step=0.5",
                                      "--window=360x640", "--script=s.txt", "--settings=x.ini", "--"});
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.scene, "Bikes");
    EXPECT_EQ(cl.dataDir, "/tmp/a=b");
    EXPECT_EQ(cl.seed, 9u);
    EXPECT_DOUBLE_EQ(cl.step, 0.5);
    EXPECT_EQ(cl.window, (std::pair<int, int>{360, 640}));
    EXPECT_EQ(cl.script, "s.txt");
    EXPECT_EQ(cl.settings, "x.ini");
    EXPECT_EQ(ParseCommandLine({"--dump-save=--x"}).dumpSave, "--x");
    // An option that needs a value takes the next argument as it stands, so "--headless" is a
    // folder name here and does not switch anything on.
    EXPECT_EQ(ParseCommandLine({"--data-dir", "--headless"}).dataDir, "--headless")
        << "a value, whatever it looks like";

    // Close cases that must stay apart: "--seed" has no value, while "--seed=" has an empty one.
    // "--version=" is refused although nothing follows the '='. "--head" is not taken as short for
    // "--headless". After the first "--" everything is an operand, even a second "--".
    const struct {
        std::vector<std::string> args;
        std::string message;
    } refused[] = {
        {{"--x"}, "unrecognized option '--x'"},
        {{"--x=1"}, "unrecognized option '--x=1'"},
        {{"-x"}, "unrecognized option '-x'"},
        {{"--head"}, "unrecognized option '--head'"},
        {{"--seed"}, "option '--seed' requires an argument"},
        {{"--headless", "--data-dir"}, "option '--data-dir' requires an argument"},
        {{"--headless=yes"}, "option '--headless' doesn't allow an argument"},
        {{"--version="}, "option '--version' doesn't allow an argument"},
        {{"--data-dir="}, "--data-dir needs a name, and got an empty one"},
        {{"--seed="}, "--seed: '' is not a number"},
        {{"--step=2"}, "--step: must be above 0 and at most 1 second"},
        {{"--", "--headless"}, "extra operand '--headless'"},
        {{"--", "--"}, "extra operand '--'"},
        {{"save.txt"}, "extra operand 'save.txt'"},
        {{"-"}, "extra operand '-'"},
        {{""}, "extra operand ''"},
    };
    for (const auto& c : refused) EXPECT_EQ(RefusalOf(c.args), c.message) << c.args[0];
}

TEST(CommandLine, TakesOnlyAStepAboveZeroAndAtMostOneSecond) {
    // The less plain ones: "nan" compares false with everything, so it has to fail the range check
    // too; "1e-400" is too small for a double; "0x1" would be 1 if hexadecimal were taken.
    for (const std::string step : {"0", "-0", "-0.01", "1.0000001", "2", "nan", "inf", "-inf", "1e-400", "0x1"})
        EXPECT_NE(RefusalOf({"--headless", "--step", step}), "") << step;
    // The upper bound itself is allowed, and so is a tiny step that a double can still hold.
    for (const std::string step : {"1", "0.5", "1e-300"})
        EXPECT_EQ(RefusalOf({"--headless", "--step", step}), "") << step;
}

// "--headless" is in each list so that "--script" is refused for its empty name and not for
// running without it.
TEST(CommandLine, RefusesAnEmptyNameWhereAFileFolderOrSceneGoes) {
    // An empty --data-dir used to mean the player's own data folder.
    for (const std::string option : {"--data-dir", "--settings", "--script", "--dump-save", "--scene"})
        EXPECT_EQ(RefusalOf({"--headless", option, ""}), option + " needs a name, and got an empty one");
}

TEST(CommandLine, RefusesAnUnknownSceneNamingTheScenesThereAre) {
    const std::string known = "(the scenes are intro, Bikes, Throttle)";
    EXPECT_EQ(RefusalOf({"--headless", "--scene", "nosuch"}), "--scene: there is no scene named 'nosuch' " + known);
    // Scene names are matched with their case, and the check is made without "--headless" as well.
    EXPECT_EQ(RefusalOf({"--scene", "throttle"}), "--scene: there is no scene named 'throttle' " + known);
    for (const std::string& scene : SceneNames()) EXPECT_EQ(ParseCommandLine({"--scene", scene}).scene, scene);
}

TEST(CommandLine, AnArgumentItQuotesHasItsControlBytesAndNonAsciiEscaped) {
    // Printed raw, the first four bytes would clear a terminal. Only the escape byte and 0xff are
    // rewritten; the printable "[2J" between them stays as it is.
    const std::string raw = "\x1b[2J\xff", shown = "\\x1b[2J\\xff";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--" + raw}, "unrecognized option '--" + shown + "'"},
        {{"--scene", raw}, "--scene: there is no scene named '" + shown + "' (the scenes are intro, Bikes, Throttle)"},
        {{"--seed", raw}, "--seed: '" + shown + "' is not a number"},
        {{"--window", raw}, "--window: expected WIDTHxHEIGHT, got '" + shown + "'"},
        {{"--window", "5" + raw + "x5"}, "--window: '5" + shown + "' is not a number"},
    };
    // The two window cases differ in where they fail: the bare bytes hold no 'x' to split at,
    // while "5...x5" splits and only its width is quoted.
    for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.args), c.message);
}

// Each scene the command line takes is one the game starts in.
TEST(CommandLine, EveryKnownSceneIsOneTheGameStartsIn) {
    for (const std::string& scene : SceneNames()) {
        // A folder for each scene keeps one run's files from the next. It is declared before the
        // driver, so it is destroyed after it.
        testsupport::TempDir dir;
        revstand::app::DriverOptions options;
        options.scene = scene;
        options.dataDir = dir.path().string();
        options.assetDir = REVSTAND_ASSET_DIR;
        revstand::app::GameDriver driver(options);
        EXPECT_EQ(driver.State()["scene"].ScalarText(), scene);
    }
}

}  // namespace
