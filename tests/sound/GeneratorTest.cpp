// The generator gives the same bytes on every run, whatever the number of threads.
#include <gtest/gtest.h>

#include "Effects.h"
#include "SoundGenerator.h"
#include "SoundTestSupport.h"
#include "support/TempDir.h"

namespace soundcheck {
namespace {

// Generates all the sounds again into a temporary folder, then walks the build's sound folder and
// compares each file byte for byte with its counterpart at the same relative path.
TEST(Generator, ARerunWritesByteIdenticalFilesToTheBuildsOwn) {
    testsupport::TempDir dir;
    enginesynth::GenerateSounds({dir.path(), 2, {}, true});
    std::size_t compared = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / "sounds")) {
        if (!entry.is_regular_file()) continue;
        const auto relative = std::filesystem::relative(entry.path(), kAssets);
        SCOPED_TRACE(relative.string());
        ASSERT_TRUE(std::filesystem::exists(dir.path() / relative));
        EXPECT_TRUE(testsupport::ReadFile(entry.path().string()) ==
                    testsupport::ReadFile((dir.path() / relative).string()));
        ++compared;
    }
    // Five files a bike, four clips and the curves, plus one per effect. Without this count an
    // empty sound folder would pass.
    EXPECT_EQ(compared, 40u * 5u + enginesynth::EffectNames().size());
}

}  // namespace
}  // namespace soundcheck
