// Both ways against a real .NET serializer (Mono's BinaryFormatter, through the reference peer):
// the peer's files load here with every member equal, and our files load in the peer with the
// same values and working lookups. Equal means the peer's own printout: strings exactly, floats
// by their bits, collections in stored order, null apart from empty.
#include <gtest/gtest.h>

#include <sstream>

#include "save/SaveTestSupport.h"
#include "support/TempDir.h"

namespace {

using savetest::Peer;
using savetest::PeerText;
using testsupport::ReadFile;
using testsupport::TempDir;

struct Shape {
    const char* record;      // tests/save/records/NAME.txt, in the peer's text form
    const char* program;     // which build of the peer writes it: its library name
    bool sameBytesExpected;  // false where .NET's bytes depend on string identity
};

std::ostream& operator<<(std::ostream& out, const Shape& s) { return out << s.record << "/" << s.program; }

const Shape kShapes[] = {
    {"new_game", "NrbfPeer", true},
    {"bought_bike3", "NrbfPeer", true},
    {"typical", "NrbfPeer", true},
    {"dicbikes_null", "NrbfPeer", true},
    {"listcodes_null", "NrbfPeer", true},
    {"dict_out_of_order", "NrbfPeer", true},
    {"dict_remove_readd", "NrbfPeer", true},
    {"list_5codes", "NrbfPeer", true},
    {"list_capacity300", "NrbfPeer", true},
    {"large_money", "NrbfPeer", true},
    {"number_edges", "NrbfPeer", true},
    {"empty_dicbikes", "NrbfPeer", true},
    {"strings_distinct", "NrbfPeer", false},
    {"other_dicts", "NrbfPeer", true},
    {"string_edges", "NrbfPeer", true},
    {"null_runs", "NrbfPeer", true},
    {"new_game", "Other.Saves.Library", true},
    {"bought_bike3", "Other.Saves.Library", true},
};

std::string LibraryOf(const std::string& program) {
    return program == "NrbfPeer" ? savetest::kPeerLibrary
                                 : "Other.Saves.Library, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";
}

// The peer's verbose lines say, for each dictionary, how many entries it holds and how many of
// their keys a lookup finds.
void ExpectLookupsWork(const std::string& verbose) {
    std::istringstream lines(verbose);
    int dictionaries = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto count = line.find(" count=");
        const auto found = line.find(" found-by-lookup=");
        if (line.rfind("# dic", 0) != 0 || count == std::string::npos || found == std::string::npos) continue;
        ++dictionaries;
        EXPECT_EQ(std::stoi(line.substr(count + 7)), std::stoi(line.substr(found + 17))) << line;
    }
    EXPECT_GT(dictionaries, 0) << verbose;
}

std::string WithoutComments(const std::string& text) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#", 0) != 0) kept += line + "\n";
    }
    return kept;
}

class Interop : public ::testing::TestWithParam<Shape> {
protected:
    Peer peer_;
    TempDir dir_;
};

TEST_P(Interop, PeerFilesLoadHereAndOurFilesLoadInThePeer) {
    const Shape& shape = GetParam();
    const std::string theirs = dir_.File("theirs.save");
    const auto written =
        peer_.Write(std::string(REVSTAND_SAVE_RECORDS) + "/" + shape.record + ".txt", theirs, shape.program);
    ASSERT_EQ(written.exitCode, 0) << written.out;
    const std::string theirBytes = ReadFile(theirs);
    const auto theirView = peer_.Read(theirs);
    ASSERT_EQ(theirView.exitCode, 0) << theirView.out;

    const engine::SaveRecord record = engine::DeserializeSaveRecord(theirBytes);
    EXPECT_EQ(PeerText(record), theirView.out);

    const std::string ourBytes = engine::SerializeSaveRecord(record, LibraryOf(shape.program));
    if (shape.sameBytesExpected) EXPECT_EQ(ourBytes, theirBytes) << "our writer's bytes differ from .NET's";
    else EXPECT_LT(ourBytes.size(), theirBytes.size()) << "equal strings are shared here, repeated there";

    const std::string ours = dir_.Write("ours.save", engine::SerializeSaveRecord(record, "gamelib"));
    const auto ourView = peer_.Read(ours, true);
    ASSERT_EQ(ourView.exitCode, 0) << ourView.out;
    EXPECT_EQ(WithoutComments(ourView.out), theirView.out);
    ExpectLookupsWork(ourView.out);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Interop, ::testing::ValuesIn(kShapes));

TEST(InteropBuilt, ARecordBuiltHereReadsInThePeerWithLookupsAndCapacity) {
    const Peer peer;
    TempDir dir;
    const engine::SaveRecord record = savetest::TypicalRecord();
    const std::string file = dir.Write("built.save", engine::SerializeSaveRecord(record, "RevStand"));
    const auto view = peer.Read(file, true);
    ASSERT_EQ(view.exitCode, 0) << view.out;
    EXPECT_EQ(WithoutComments(view.out), PeerText(record));
    ExpectLookupsWork(view.out);
    EXPECT_NE(view.out.find("# listCodes: count=3 capacity=4 version=3"), std::string::npos) << view.out;
    EXPECT_NE(view.out.find("buckets=89 version=42"), std::string::npos) << view.out;
}

}  // namespace
