/*
 * Pins down the order in which one frame calls into components, by comparing the shared journal
 * with exact lists of entries. Scenes are registered as functions, Boot builds one and runs frame
 * 0, and Frames runs the ones after it. Entries carry the frame number, so a step that slips into
 * another frame fails as surely as one out of order.
 */
#include "EngineFixture.h"

namespace enginetest {
namespace {

class SpawnsInUpdate : public Component<SpawnsInUpdate> {
public:
    void Update() override {
        // Without the frame check another "late" would be made on every update.
        if (Time::frameCount() == 1) AddProbe(CreateObject("late"));
    }
};

class SpawnsInStart : public Component<SpawnsInStart> {
public:
    void Start() override { AddProbe(CreateObject("fromStart")); }
};

TEST_F(EngineTest, SceneCreationStepsAllRunBeforeAnyFirstFrameStep) {
    RegisterScene("s", [] {
        AddProbe(CreateObject("a"));
        GameObject* b = CreateObject("b");
        AddProbe(b);
        AddProbe(CreateObject("c", &b->transform()));
    });
    Boot("s");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"0:Awake:a", "0:Awake:b", "0:Awake:c", "0:Start:a", "0:Start:b",
                                                   "0:Start:c", "0:Update:a", "0:Update:b", "0:Update:c"}));
}

TEST_F(EngineTest, ComponentMadeDuringAFrameStartsInTheNextFrame) {
    RegisterScene("s", [] {
        CreateObject("spawner")->AddComponent<SpawnsInUpdate>();
        CreateObject("starter")->AddComponent<SpawnsInStart>();
    });
    Boot("s");
    Frames(2);
    // Made in frame 0's Start and frame 1's Update: awake at once, started one frame later.
    EXPECT_EQ(JournalOf("Awake"), (std::vector<std::string>{"0:Awake:fromStart", "1:Awake:late"}));
    EXPECT_EQ(JournalOf("Start"), (std::vector<std::string>{"1:Start:fromStart", "2:Start:late"}));
    // Even in Start of frame 0, the new probe gets no update until frame 1.
    EXPECT_EQ(JournalOf("Update").front(), "1:Update:fromStart");
}

class Timed : public Component<Timed> {
public:
    void Start() override {
        // No delay, then once a second: at 1/60 s a frame, only the first call falls within the
        // two frames run.
        InvokeRepeating(&Timed::Tick, 0, 1.0f);
        // The routine runs at once up to its first co_await, which is why RoutineBegin comes
        // before the Start of p.
        StartRoutine(Wait());
    }
    void Update() override { Note("Update", "t"); }
    void Tick() { Note("Invoke", "t"); }
    Routine Wait() {
        Note("RoutineBegin", "t");
        co_await NextFrame();
        Note("Routine", "t");
    }
};

TEST_F(EngineTest, FrameRunsStartsThenUpdatesThenDelayedCallsThenRoutines) {
    RegisterScene("s", [] {
        CreateObject("t")->AddComponent<Timed>();
        AddProbe(CreateObject("p"));
    });
    Boot("s");
    Frames(1);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"0:Awake:p", "0:RoutineBegin:t", "0:Start:p", "0:Update:t", "0:Update:p",
                                        "0:Invoke:t", "1:Update:t", "1:Update:p", "1:Routine:t"}));
}

}  // namespace
}  // namespace enginetest
