#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using revstand::app::ParseCommandLine;
using revstand::app::UsageError;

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
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},       {"--seed"},          {"--seed", "x"},           {"--step", "0"},
        {"--window", "5"}, {"--window", "0x0"}, {"--script", "s.txt"},  // a script needs --headless
    };
    for (const auto& args : bad) EXPECT_THROW(ParseCommandLine(args), UsageError) << args[0];
}

}  // namespace
