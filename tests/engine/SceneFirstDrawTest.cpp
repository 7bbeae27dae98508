// A scene is first drawn once its components, and those they spawned, have started (for a few
// frames at most); after that every frame is drawn, whatever the game spawns.
#include "EngineFixture.h"

namespace enginetest {
namespace {

// Spawns a probe on its first frame, as the stand spawns its bike and camera.
class Spawner : public Component<Spawner> {
public:
    void Start() override {
        Note("Start", gameObject().name);
        AddProbe(CreateObject("spawned"));
    }
};

// Spawns a probe every frame, as a game spawns floating texts.
class EverySpawner : public Component<EverySpawner> {
public:
    void Update() override { AddProbe(CreateObject("text")); }
};

TEST_F(EngineTest, ANewSceneIsFirstDrawnOnceWhatItSpawnedHasStarted) {
    engine_->RegisterScene("stand", [] {
        AddProbe(CreateObject("hidden"))->gameObject().SetActive(false);  // waits, and must not hold back the draw
        CreateObject("game")->AddComponent<Spawner>();
    });
    engine_->RegisterScene("busy", [] { CreateObject("game")->AddComponent<EverySpawner>(); });
    engine_->stages().draw = [] { Note("Draw", "frame"); };

    Boot("stand");  // frame 0: the scene and its Starts; the spawned probe waits for frame 1
    Frames(2);
    EXPECT_EQ(JournalOf("Start"), (std::vector<std::string>{"0:Start:game", "1:Start:spawned"}));
    EXPECT_EQ(JournalOf("Draw"), (std::vector<std::string>{"1:Draw:frame", "2:Draw:frame"}));

    // A scene that spawns on every frame is held back a few frames at most, then drawn on every
    // frame; spawning during play never holds a frame back.
    Journal().clear();
    LoadSceneAsync("busy");
    Frames(12);
    const std::vector<std::string> draws = JournalOf("Draw");
    ASSERT_GE(draws.size(), 6u);
    EXPECT_EQ(draws.size(), 12u - (std::stoi(draws.front()) - 3));
    EXPECT_EQ(draws.back(), "14:Draw:frame");
}

}  // namespace
}  // namespace enginetest
