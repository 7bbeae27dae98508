// The engine's gate on outside pages: an allowed http or https address is recorded and handed to
// the opener exactly as it stands; anything else is refused, logged readably, and reaches nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "support/TestEngine.h"

namespace {

using engine::Engine;

// Sends addresses through Engine::OpenURL and compares three traces of each call: the engine's own
// record of opened pages, what the opener received, and the error lines in the log. A refused
// address may leave only an error line, while an allowed one is recorded and handed on even when
// the opener then reports a problem. The fixture's opener starts no browser: it stores the address
// and returns openerProblem. Each test has to set its allow list before opening, since a new
// engine allows nothing.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The opener captures the fixture and reads openerProblem at the moment of the call, so a
        // test can still set the problem after SetUp.
        engine_->SetUrlOpener([this](const std::string& address) {
            handed.push_back(address);
            return openerProblem;
        });
    }
    Engine& engine() { return *engine_; }
    // Sees only the lines the log still keeps. Comparing counts before and after a call works as
    // long as no earlier error has dropped out in between.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const std::string& line : engine_->log().Last(engine::LogBuffer::kKeptLines))
            if (line.starts_with("error: ")) errors.push_back(line);
        return errors;
    }

    std::unique_ptr<Engine> engine_ = testsupport::MakeTestEngine();
    std::vector<std::string> handed;  // what reached the opener
    std::string openerProblem;
};

TEST_F(OpenUrlTest, AnAllowedWebAddressIsRecordedAndHandedOverAsItStands) {
    // Between them these cover both schemes, a query with several parts, percent escapes and a
    // fragment; comparing whole vectors also checks the order and that no address was rewritten.
    const std::vector<std::string> pages = {"https://brivanta.example/?ref=revstand",
                                            "http://play.example/store/apps/developer?id=Brivanta&hl=pt-BR",
                                            "https://a.example/caf%C3%A9#top"};
    engine().AllowUrls(pages);
    for (const std::string& page : pages) engine().OpenURL(page);
    EXPECT_EQ(engine().openedUrls(), pages);
    EXPECT_EQ(handed, pages);
    EXPECT_TRUE(engine().log().Contains("open https://brivanta.example/?ref=revstand"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(OpenUrlTest, AnyOtherTextIsRefusedAndLoggedAndReachesNeitherTheOpenerNorTheRecord) {
    const std::string allowed = "https://brivanta.example/policy";
    // Each of these fails on its form alone. The escaped caf%C3%A9 above passes while the raw
    // bytes \xc3\xa9 do not, and %zz and %4 are incomplete escapes. The explicit length 27 is 25
    // characters of address plus the zero byte and the x; without it the string would end at the
    // zero.
    const std::vector<std::string> notWebAddresses = {
        "javascript:alert(1)",
        "file:///etc/passwd",
        "ftp://brivanta.example/",
        "HTTPS://brivanta.example/policy",
        "https:brivanta.example",
        "https://",
        "https:///policy",
        "--help",
        "https://brivanta.example/a b",
        "https://brivanta.example/\n--new-window",
        std::string("https://brivanta.example/\0x", 27),
        "https://brivanta.example/\t",
        "https://brivanta.example/\x7f",
        "https://brivanta.example/\xc3\xa9",
        "https://brivanta.example/\xff\xfe",
        "https://brivanta.example/\"quoted\"",
        "https://brivanta.example/`id`",
        "https://brivanta.example/a\\b",
        "https://brivanta.example/%zz",
        "https://brivanta.example/%4",
        "https://brivanta.example/" + std::string(10000, 'a'),
    };
    // Even a settings file that holds these does not get them opened.
    std::vector<std::string> allowList = notWebAddresses;
    // The one good entry shows that the bad ones beside it do not spoil the list.
    allowList.push_back(allowed);
    engine().AllowUrls(allowList);

    // Near misses of the allowed page: one letter short, a slash or a query too many, the other
    // scheme. The match is on the whole text, not on a prefix or the host.
    const std::vector<std::string> notAllowed = {
        "",
        "https://evil.example/",
        "https://brivanta.example/polic",
        "https://brivanta.example/policy/",
        "https://brivanta.example/policy?ref=elsewhere",
        "http://brivanta.example/policy",
    };
    std::vector<std::string> refused = notWebAddresses;
    refused.insert(refused.end(), notAllowed.begin(), notAllowed.end());
    for (const std::string& address : refused) {
        SCOPED_TRACE(address.substr(0, 60));
        const std::size_t errorsBefore = Errors().size();
        engine().OpenURL(address);
        const std::vector<std::string> errors = Errors();
        // Exactly one new error line per refusal; stopping here also keeps back() below from
        // running on an empty vector.
        ASSERT_EQ(errors.size(), errorsBefore + 1);
        const std::string& line = errors.back();
        EXPECT_TRUE(line.starts_with("error: refused to open \"")) << line;
        // The log shows the text, shortened and with every odd byte written out, never raw.
        EXPECT_LT(line.size(), 300u);
        // Where char is signed, bytes from 0x80 up are negative and fail the first half; where it
        // is unsigned they fail the second.
        for (const char c : line) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line;
    }
    EXPECT_TRUE(engine().openedUrls().empty());
    EXPECT_TRUE(handed.empty());
    // The newline appears as the four characters \x0a, so an address cannot start a log line of
    // its own.
    EXPECT_TRUE(engine().log().Contains("refused to open \"https://brivanta.example/\\x0a--new-window\""));
    EXPECT_TRUE(engine().log().Contains("not one of the game's outside pages"));
    EXPECT_TRUE(engine().log().Contains("not an http or https address"));

    // Asked last, so the single entry in handed proves both that the gate still opens and that no
    // refusal got through.
    engine().OpenURL(allowed);
    EXPECT_EQ(handed, std::vector<std::string>{allowed});
}

TEST_F(OpenUrlTest, WithoutAnAllowListNothingOpens) {
    engine().OpenURL("https://brivanta.example/policy");
    EXPECT_TRUE(engine().openedUrls().empty());
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(OpenUrlTest, ABrowserThatCannotStartIsLoggedAndTheGameGoesOn) {
    engine().AllowUrls({"https://brivanta.example/policy"});
    openerProblem = "xdg-open is not installed";
    engine().OpenURL("https://brivanta.example/policy");
    EXPECT_EQ(handed.size(), 1u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0],
              "error: cannot open https://brivanta.example/policy in the browser: xdg-open is not installed");
    // The headless program has no opener at all: it only records.
    engine().SetUrlOpener({});
    engine().OpenURL("https://brivanta.example/policy");
    // Two records: the launch that failed counts as well as the one made without an opener.
    EXPECT_EQ(engine().openedUrls().size(), 2u);
}

}  // namespace
