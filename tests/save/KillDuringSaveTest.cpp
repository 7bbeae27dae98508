// The real game killed with SIGKILL at random moments while it saves over and over: after every
// kill the save file is whole and holds at least the money of the last save the game had
// reported done. REVSTAND_KILLS sets how many kills (200 unless told; 1000 for a run by hand),
// REVSTAND_KILL_SEED replays the choices of an earlier run, whose seed the test prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Assets/Scripts/SaveData.h"
#include "platform/posix/DataFolderLock.h"
#include "platform/posix/SafeFileWrite.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::microseconds;
using testsupport::ReadFile;
using testsupport::TempDir;

constexpr int kDefaultKills = 200;
constexpr int kMostSavesBeforeAKill = 5;
constexpr int kLoops = 100;  // far more visits than a start lives through before its kill
constexpr auto kPatience = std::chrono::seconds(10);
constexpr const char* kSaved = "Game Saved.";
constexpr const char* kStateName = "after-save-";
constexpr std::string_view kMoneyKey = "\"money\": ";

int KillCount() {
    const char* kills = std::getenv("REVSTAND_KILLS");
    return kills && *kills ? std::atoi(kills) : kDefaultKills;
}

std::uint64_t KillSeed() {
    if (const char* seed = std::getenv("REVSTAND_KILL_SEED"); seed && *seed) return std::strtoull(seed, nullptr, 10);
    return std::random_device{}();
}

// Visits to the stand, each banking its bonus with a save on the way back to the garage; the
// state written after each save says what money the game holds once that save is done. The
// final wait keeps the game running until it is killed.
std::string SaveLoopScript(const TempDir& work) {
    std::string script;
    for (int visit = 1; visit <= kLoops; ++visit) {
        script += "key-down w\nwait 0.5\nkey-up w\ntap btBack\nwait 1.1\n";
        script += "state " + work.File(kStateName + std::to_string(visit) + ".json") + "\n";
        script += "key r\nwait 1.1\n";
    }
    return script + "wait 100000\n";
}

// The game's standard error, read as it comes; the time of each "Game Saved." line is kept.
class GameOutput {
public:
    explicit GameOutput(int fd) : fd_(fd) {}
    ~GameOutput() { ::close(fd_); }
    GameOutput(const GameOutput&) = delete;
    GameOutput& operator=(const GameOutput&) = delete;

    // False when the game stopped writing (it died) or the deadline passed first.
    bool WaitForSaves(std::size_t count, Clock::time_point deadline) {
        while (saveTimes_.size() < count) {
            if (!ReadSome(deadline)) return false;
        }
        return true;
    }
    // Everything the game wrote before it died.
    void ReadToTheEnd(Clock::time_point deadline) {
        while (ReadSome(deadline)) {
        }
    }
    const std::vector<Clock::time_point>& saveTimes() const { return saveTimes_; }
    const std::string& text() const { return text_; }

private:
    bool ReadSome(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        text_.append(buffer, static_cast<std::size_t>(n));
        CountWholeLines();
        return true;
    }
    // A line counts once its line break is there: a kill can cut the last one short.
    void CountWholeLines() {
        for (std::size_t end; (end = text_.find('\n', counted_)) != std::string::npos; counted_ = end + 1) {
            if (text_.compare(counted_, end - counted_, kSaved) == 0) saveTimes_.push_back(Clock::now());
        }
    }

    int fd_;
    std::string text_;
    std::size_t counted_ = 0;
    std::vector<Clock::time_point> saveTimes_;
};

// Starts the game headless with its standard error on a pipe, whose reading end goes to `errors`.
pid_t StartGame(const TempDir& data, const std::string& script, int* errors) {
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) return -1;
    std::vector<std::string> args = {REVSTAND_BINARY, "--headless",         "--scene",  "Throttle",
                                     "--data-dir",    data.path().string(), "--script", script};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 2);
    pid_t pid = -1;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    *errors = pipe[0];
    return pid;
}

// When to kill: after a number of reported saves, then a random part of the time one more takes
// (from the start when no save is to come first), so that kills fall in every step of a save,
// in the scene loads between saves, and in the start and its load. The times are learned from
// the runs so far, so the spread fits a slow machine as well as a fast one.
class KillMoments {
public:
    explicit KillMoments(std::uint64_t seed) : random_(seed) {}

    std::size_t SavesFirst() { return std::uniform_int_distribution<std::size_t>(0, kMostSavesBeforeAKill)(random_); }
    // The save comes at the end of the span (a visit, then the back button), so half the kills
    // fall in its last quarter.
    Microseconds DelayAfter(std::size_t saves) {
        const double span = static_cast<double>((saves == 0 ? toFirstSave_ : betweenSaves_).count());
        const double from = std::bernoulli_distribution(0.5)(random_) ? span * 0.75 : 0.0;
        return Microseconds(static_cast<long>(std::uniform_real_distribution<double>(from, span)(random_)));
    }
    void Learn(Clock::time_point started, const std::vector<Clock::time_point>& saves) {
        if (saves.empty()) return;
        Blend(toFirstSave_, saves.front() - started);
        for (std::size_t i = 1; i < saves.size(); ++i) Blend(betweenSaves_, saves[i] - saves[i - 1]);
    }

private:
    static void Blend(Microseconds& estimate, Clock::duration seen) {
        estimate = (estimate * 3 + std::chrono::duration_cast<Microseconds>(seen)) / 4;
    }

    std::mt19937_64 random_;
    Microseconds toFirstSave_{20000};
    Microseconds betweenSaves_{3000};
};

// The highest money among the states the game wrote after its saves; a state the kill cut
// short before its money counts for nothing. The states are removed for the next start.
float MoneyOfStates(const TempDir& work, float atLeast) {
    for (const auto& entry : std::filesystem::directory_iterator(work.path())) {
        if (!entry.path().filename().string().starts_with(kStateName)) continue;
        const std::string state = ReadFile(entry.path().string());
        const std::size_t at = state.find(kMoneyKey);
        if (at != std::string::npos && state.find(',', at) != std::string::npos)
            atLeast = std::max(atLeast, std::strtof(state.c_str() + at + kMoneyKey.size(), nullptr));
        std::filesystem::remove(entry.path());
    }
    return atLeast;
}

// What a kill may leave in the data folder: the save, temporary files of saves cut short, and
// the folder's lock. Fills in the names of the temporary files.
::testing::AssertionResult OnlyTheSaveAndItsTemporaryFiles(const TempDir& data, std::set<std::string>* temporaryFiles) {
    const std::string save = "gamesave.save";
    const std::string temporary = engine::posix::SafeFileWrite::TemporaryPrefix(save);
    temporaryFiles->clear();
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(temporary)) temporaryFiles->insert(name);
        else if (name != save && name != engine::posix::DataFolderLock::kFileName)
            return ::testing::AssertionFailure() << "the data folder holds " << name;
    }
    return ::testing::AssertionSuccess();
}

// After a kill: the file is there once a save has been, whole, and holds at least `money`.
// Fills in the money it holds.
::testing::AssertionResult SaveIsWholeAndKeepsTheMoney(const TempDir& data, bool mustExist, float money, float* saved) {
    const std::string path = data.File("gamesave.save");
    if (!std::filesystem::exists(path)) {
        if (mustExist) return ::testing::AssertionFailure() << "the save file is gone";
        *saved = money;
        return ::testing::AssertionSuccess();
    }
    try {
        *saved = revstand::SaveData::ReadFile(path).m;
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "the save file is damaged: " << e.what();
    }
    if (*saved < money)
        return ::testing::AssertionFailure()
               << "the save holds $" << *saved << ", less than the $" << money << " reported saved";
    return ::testing::AssertionSuccess();
}

TEST(KillDuringSave, EveryKillLeavesTheSaveWholeWithTheMoneyOfTheLastSaveReported) {
    const int kills = KillCount();
    ASSERT_GT(kills, 0) << "REVSTAND_KILLS must be a number of kills";
    const std::uint64_t seed = KillSeed();
    std::printf("kills %d, seed %llu (REVSTAND_KILL_SEED=%llu replays it)\n", kills,
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    TempDir data, work;
    const std::string script = work.Write("saves.txt", SaveLoopScript(work));
    KillMoments moments(seed);
    float money = 0;  // in the save file after the last kill
    bool anySave = false;
    int savesReported = 0, cutShort = 0;  // cutShort: kills that left a temporary file of their own
    std::set<std::string> temporaryFiles;
    const auto began = Clock::now();

    for (int number = 1; number <= kills; ++number) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(number));
        const std::size_t savesFirst = moments.SavesFirst();
        int errors = -1;
        const auto started = Clock::now();
        const pid_t game = StartGame(data, script, &errors);
        ASSERT_GT(game, 0) << "cannot start " << REVSTAND_BINARY;
        GameOutput output(errors);
        const bool ready = output.WaitForSaves(savesFirst, started + kPatience);
        if (ready) std::this_thread::sleep_for(moments.DelayAfter(savesFirst));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        output.ReadToTheEnd(Clock::now() + kPatience);
        ASSERT_TRUE(ready && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended before its kill, or made no save in time:\n"
            << output.text();
        ASSERT_EQ(output.text().find("error: "), std::string::npos) << output.text();
        moments.Learn(started, output.saveTimes());

        // The money may not go down, may not fall below what a state written after a save
        // showed, and must grow when this start reported a save (each visit banks a bonus).
        const std::size_t saves = output.saveTimes().size();
        const std::set<std::string> temporaryBefore = temporaryFiles;
        ASSERT_TRUE(OnlyTheSaveAndItsTemporaryFiles(data, &temporaryFiles));
        // Each start clears what the last kill left before it saves, so one at most is there.
        ASSERT_LE(temporaryFiles.size(), 1u) << "the temporary files of cut-short saves pile up";
        const float before = money;
        const float reported = MoneyOfStates(work, money);
        ASSERT_TRUE(SaveIsWholeAndKeepsTheMoney(data, anySave || saves > 0, reported, &money)) << output.text();
        if (saves > 0) {
            ASSERT_GT(money, before) << "this start reported " << saves << " saves\n" << output.text();
        }
        anySave = anySave || std::filesystem::exists(data.File("gamesave.save"));
        savesReported += static_cast<int>(saves);
        cutShort += std::any_of(temporaryFiles.begin(), temporaryFiles.end(),
                                [&](const std::string& name) { return !temporaryBefore.contains(name); });
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    std::printf(
        "%d kills in %.1f s (%.0f a second), %d saves reported, %d kills cut a save short, "
        "$%.0f saved\n",
        kills, seconds, kills / seconds, savesReported, cutShort, money);
}

}  // namespace
