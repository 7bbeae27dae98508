/*
 * Checks delayed calls, repeating calls, routines and destruction against exact frame numbers. The
 * fixture boots a scene holding one Caller, the tests schedule its members, and its counters and
 * the journal show what ran and when. A frame lasts a sixtieth of a second and booting uses up
 * frame 0, so 0.2 s is twelve frames. Tests that must start something inside a frame do it from
 * the input stage of frame 3.
 */
#include "EngineFixture.h"

namespace enginetest {
namespace {

class Caller : public Component<Caller> {
public:
    int released = 0;
    int ticks = 0;
    int hides = 0;
    std::uint64_t resumedAt = 0;
    void Release() {
        ++released;
        Note("Release", "c");
    }
    void Tick() { ++ticks; }
    void Hide() { ++hides; }
    Routine WaitAFifth() {
        co_await WaitForSeconds(0.2f);
        resumedAt = Time::frameCount();
    }
    // Never finishes by itself, so only the destruction of its component can bring the count of
    // live routines to zero.
    Routine Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

class SchedulingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterScene("s", [] { CreateObject("caller")->AddComponent<Caller>(); });
        Boot("s");
        caller = FindObjectOfType<Caller>();
        // A fatal failure here makes gtest skip the test body, so the tests can use the pointer
        // unchecked.
        ASSERT_NE(caller, nullptr);
    }
    Caller* caller = nullptr;
};

TEST_F(SchedulingTest, ZeroDelayCallMadeDuringInputRunsAtTheFramesDelayedCallsNotInsideTheCall) {
    engine_->stages().pumpEvents = [this] {
        // The hook runs on every frame; without this guard each one would queue another call.
        if (Time::frameCount() != 3) return;
        caller->Invoke(&Caller::Release, 0);
        Note("AfterInvoke", "input");
        EXPECT_EQ(caller->released, 0);
    };
    Frames(4);
    EXPECT_EQ(caller->released, 1);
    EXPECT_EQ(JournalOf("Release"), std::vector<std::string>{"3:Release:c"});
}

TEST_F(SchedulingTest, RepeatingCallWithNoDelayRunsInTheFrameItStartedThenOnItsInterval) {
    engine_->stages().pumpEvents = [this] {
        if (Time::frameCount() == 3) caller->InvokeRepeating(&Caller::Tick, 0, 0.1f);
    };
    Frames(3);  // frames 1 to 3
    EXPECT_EQ(caller->ticks, 1);
    Frames(5);  // up to frame 8, 0.0833 s later
    EXPECT_EQ(caller->ticks, 1);
    Frames(1);  // frame 9 is 0.1 s after frame 3
    EXPECT_EQ(caller->ticks, 2);
    // Ticks fall on frames 3, 9, 15 and so on to 63, which is eleven.
    Frames(54);  // frame 63, one second after the start: the first tick and ten more
    EXPECT_EQ(caller->ticks, 11);
}

TEST_F(SchedulingTest, ATwoTenthsWaitResumesTwelveFramesLater) {
    engine_->stages().pumpEvents = [this] {
        if (Time::frameCount() == 3) caller->StartRoutine(caller->WaitAFifth());
    };
    Frames(14);  // frames 1 to 14
    EXPECT_EQ(caller->resumedAt, 0u);
    Frames(1);
    EXPECT_EQ(caller->resumedAt, 15u) << "0.2 s after frame 3";
}

TEST_F(SchedulingTest, CancellingByMemberLeavesTheComponentsOtherCalls) {
    caller->Invoke(&Caller::Hide, 0.1f);
    caller->InvokeRepeating(&Caller::Tick, 0, 0.05f);
    EXPECT_TRUE(caller->IsInvoking(&Caller::Hide));
    caller->CancelInvoke(&Caller::Hide);
    EXPECT_FALSE(caller->IsInvoking(&Caller::Hide));
    // Hide would have been due on the sixth of these frames, so a count of zero shows the cancel
    // held.
    Frames(12);
    EXPECT_EQ(caller->hides, 0);
    EXPECT_GT(caller->ticks, 0);
}

TEST_F(SchedulingTest, DestroyedObjectIsGoneFromFindsAtOnceAndItsCallsAndRoutinesStop) {
    caller->InvokeRepeating(&Caller::Tick, 0.05f, 0.05f);
    // Due after six frames, so it is still pending when the object is destroyed after three.
    caller->Invoke(&Caller::Hide, 0.1f);
    caller->StartRoutine(caller->Forever());
    Frames(3);
    const int ticks = caller->ticks;
    EXPECT_GT(ticks, 0);

    Ref<Caller> link(caller);
    Destroy(&caller->gameObject());
    EXPECT_EQ(FindObject("caller"), nullptr);
    EXPECT_EQ(FindObjectOfType<Caller>(), nullptr);
    EXPECT_FALSE(link);
    Frames(30);
    EXPECT_EQ(engine_->scheduler().pendingCalls(), 0u);
    EXPECT_EQ(engine_->scheduler().liveRoutines(), 0u);
}

TEST_F(SchedulingTest, DelayedDestroyRemovesTheObjectWhenDue) {
    GameObject* doomed = CreateObject("doomed");
    // 0.3 s is eighteen frames: still found after seventeen, gone after one more.
    Destroy(doomed, 0.3f);
    Frames(17);
    EXPECT_NE(FindObject("doomed"), nullptr);
    Frames(1);
    EXPECT_EQ(FindObject("doomed"), nullptr);
}

}  // namespace
}  // namespace enginetest
