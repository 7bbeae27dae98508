/*
 * Checks switching between scenes: a load is only requested during a frame and carried out in the
 * following one, and objects marked to be kept live through it. The fixture has already run frame
 * 0 of "first", whose switcher asks for "second" in frame 2.
 */
#include "EngineFixture.h"

namespace enginetest {
namespace {

class Switcher : public Component<Switcher> {
public:
    std::string target;
    void Update() override {
        if (Time::frameCount() == 2) LoadSceneAsync(target);
    }
};

class ScenesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterScene("first", [] {
            GameObject* kept = CreateObject("kept");
            AddProbe(kept);
            DontDestroyOnLoad(kept);
            AddProbe(CreateObject("local"));
            CreateObject("switcher")->AddComponent<Switcher>()->target = "second";
        });
        RegisterScene("second", [] { AddProbe(CreateObject("fresh")); });
        Boot("first");
    }
};

TEST_F(ScenesTest, LoadCompletesInALaterFrameKeepingOnlyTheKeptObjects) {
    Frames(2);  // frames 1 and 2; the switch is asked for in frame 2
    EXPECT_EQ(ActiveSceneName(), "first");
    EXPECT_NE(FindObject("local"), nullptr);
    Frames(1);
    EXPECT_EQ(ActiveSceneName(), "second");
    EXPECT_EQ(FindObject("local"), nullptr);
    EXPECT_EQ(FindObject("switcher"), nullptr);
    EXPECT_NE(FindObject("kept"), nullptr);
    EXPECT_NE(FindObject("fresh"), nullptr);
    // The kept object has a probe as well, so its absence here shows it was not destroyed and
    // rebuilt.
    EXPECT_EQ(JournalOf("OnDestroy"), std::vector<std::string>{"3:OnDestroy:local"});
    EXPECT_EQ(JournalOf("Start").back(), "3:Start:fresh");
    // The three are kept and local in frame 0 and fresh in frame 3.
    EXPECT_EQ(JournalOf("Start").size(), 3u) << "the kept object does not start again";
}

TEST_F(ScenesTest, UnknownSceneIsAnErrorAndTheSceneStays) {
    LoadSceneAsync("nowhere");
    Frames(2);
    EXPECT_EQ(ActiveSceneName(), "first");
    EXPECT_TRUE(engine_->log().Contains("cannot load scene 'nowhere'"));
}

TEST_F(ScenesTest, ReloadingTheSameSceneBuildsItAfresh) {
    // The new object has the same name, so only this link, which turns empty when its object is
    // destroyed, can tell the two apart.
    Ref<GameObject> before(FindObject("local"));
    LoadSceneAsync("first");
    Frames(1);
    EXPECT_FALSE(before);
    EXPECT_NE(FindObject("local"), nullptr);
}

}  // namespace
}  // namespace enginetest
