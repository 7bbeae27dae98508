// The short way for streams in the usual layout against the general reader: every save the peer
// or the game writes takes it, and whatever it reads, damaged streams among them, the general
// reader reads as the same record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/savecodec/NrbfReader.h"
#include "platform/savecodec/UsualLayoutReader.h"
#include "save/SaveTestSupport.h"
#include "support/TempDir.h"

namespace {

using engine::NrbfReader;
using engine::SaveFormatError;
using engine::SaveRecord;
using engine::UsualLayoutReader;

// Equal records write equal streams: every number by its bits, null apart from empty, the
// collections' entries in order with their counts and capacities.
std::string Written(const SaveRecord& r) { return engine::SerializeSaveRecord(r, savetest::kPeerLibrary); }

// The peer's files for the records of tests/save/records, from both of its libraries.
std::vector<std::string> PeerFiles() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(REVSTAND_FUZZ_CORPUS)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".save" && name.rfind("edge-", 0) != 0) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> files;
    for (const auto& path : paths) files.push_back(testsupport::ReadFile(path.string()));
    return files;
}

// The general reader's record, or nothing where it refuses the stream.
std::optional<SaveRecord> General(std::string_view bytes) {
    try {
        return NrbfReader::ReadAnyLayout(bytes);
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

// What the short way reads, the general reader reads the same, lookups included; false where the
// short way leaves the stream to it.
bool ReadsAsTheGeneralReader(std::string_view bytes, const std::string& what) {
    const std::optional<SaveRecord> usual = UsualLayoutReader::Read(bytes);
    if (!usual) return false;
    const std::optional<SaveRecord> general = General(bytes);
    if (!general) {
        ADD_FAILURE() << what << ": read the short way, refused by the general reader";
        return true;
    }
    EXPECT_EQ(Written(*usual), Written(*general)) << what;
    if (usual->dicBikes) {
        for (const auto& [key, value] : *usual->dicBikes) EXPECT_EQ(usual->dicBikes->Find(key), &value) << what;
    }
    return true;
}

TEST(UsualLayout, EverySaveThePeerOrTheGameWritesTakesTheShortWayToTheSameRecord) {
    const std::vector<std::string> files = PeerFiles();
    ASSERT_GE(files.size(), 30u);
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_TRUE(ReadsAsTheGeneralReader(files[i], "peer file " + std::to_string(i)));
        const std::optional<SaveRecord> general = General(files[i]);
        ASSERT_TRUE(general) << i;
        EXPECT_TRUE(ReadsAsTheGeneralReader(Written(*general), "our file " + std::to_string(i)));
    }
    EXPECT_TRUE(ReadsAsTheGeneralReader(Written(savetest::TypicalRecord()), "the typical record"));
    // Far more than a save holds: its ids and strings outgrow the reader's first block.
    SaveRecord large = savetest::TypicalRecord();
    large.dicLevels = std::make_shared<engine::StringDictionary>();
    for (int i = 0; i < 3000; ++i) {
        large.dicBikes->Set("bike" + std::to_string(i) + "_unlocked", std::to_string(i % 7));
        large.dicLevels->Set("level" + std::to_string(i),
                             i % 3 ? engine::NullableString("bike1_unlocked") : std::nullopt);
        large.listCodes->Add(std::to_string(i * 7919));
    }
    large.dicAchiev->Set("firstRace", 1);
    EXPECT_TRUE(ReadsAsTheGeneralReader(Written(large), "a large record"));
}

// Every cut, and every byte changed to a value that means something in the stream, of a few of
// the peer's files: what the short way takes of them the general reader reads alike.
TEST(UsualLayout, ADamagedStreamReadTheShortWayIsReadAlikeByTheGeneralReader) {
    std::vector<std::string> files = PeerFiles();
    files.push_back(Written(savetest::TypicalRecord()));
    std::size_t readShort = 0;
    for (std::size_t f = 0; f < files.size(); f += 5) {
        const std::string& file = files[f];
        for (std::size_t length = 0; length < file.size(); ++length)
            EXPECT_FALSE(UsualLayoutReader::Read(std::string_view(file).substr(0, length)))
                << f << " cut at " << length;
        std::string changed = file;
        for (std::size_t i = 0; i < file.size(); ++i) {
            const auto byte = static_cast<unsigned char>(file[i]);
            for (unsigned to : {0x00u, 0x01u, 0x06u, 0x09u, 0x0Au, 0x0Du, 0x7Fu, 0x80u, 0xFFu, byte ^ 1u, byte + 1u}) {
                changed[i] = static_cast<char>(to);
                readShort += ReadsAsTheGeneralReader(
                    changed, "file " + std::to_string(f) + ", byte " + std::to_string(i) + " = " + std::to_string(to));
            }
            changed[i] = file[i];
        }
    }
    EXPECT_GT(readShort, 1000u);  // numbers, ids and texts changed: still the usual layout
}

}  // namespace
