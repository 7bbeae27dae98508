// The game mixes through OpenAL's loopback device and plays the mix itself, so opening it must not
// reach for a sound server: headless runs have none, and the desktop game has its own output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/openal/OpenAlDevice.h"
#include "tests/support/TempDir.h"

namespace {

using engine::openal::OpenAlDevice;

TEST(NoSoundServer, OpeningTheMixerStartsNoOutputBackendAndLeavesTheEnvironmentAsItWas) {
    // Each test runs in a process of its own, so this is OpenAL's first call here.
    testsupport::TempDir home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.File("config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.File("run").c_str(), 1);
    ::setenv("ALSOFT_DRIVERS", "pulse,alsa", 1);

    const auto device = OpenAlDevice::OpenLoopback();
    float block[2 * 64];
    device->Render(block, 64);

    // A sound server's client leaves its cookie and runtime folders under the configuration.
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "something was written under " << home.path();
    ASSERT_NE(std::getenv("ALSOFT_DRIVERS"), nullptr);
    EXPECT_STREQ(std::getenv("ALSOFT_DRIVERS"), "pulse,alsa") << "programs the game starts inherit the player's own";
}

}  // namespace
