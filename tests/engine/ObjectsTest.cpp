/*
 * Checks how objects are copied from templates, found, switched on and off, placed under parents
 * and destroyed. The fixture boots a scene holding only "world", so frame 0 is over when a test
 * begins and the first Frames(1) is frame 1. Some effects show at once, such as finds and Awake,
 * while Start and OnDestroy wait for a frame; the tests depend on that difference.
 */
#include "EngineFixture.h"

namespace enginetest {
namespace {

class Flame : public Component<Flame> {};

// Holds each kind of link a copy has to deal with: to an object and to a component inside the
// tree, to an object outside it, and a list mixing both.
class Exhaust : public Component<Exhaust> {
public:
    Ref<GameObject> fire;       // inside the tree
    Ref<Flame> flame;           // a component inside the tree
    Ref<GameObject> elsewhere;  // outside the tree
    std::vector<Ref<GameObject>> parts;
    int awakeCount = 0;
    void Awake() override { ++awakeCount; }
    // Instantiation reaches the links through this visitor: those into the tree are turned to the
    // copy's own objects, those outside stay. A link added to this class and pointing into the
    // tree must be listed here too.
    void Links(LinkVisitor& v) override {
        v(fire);
        v(flame);
        v(elsewhere);
        v(parts);
    }
};

class ObjectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterScene("s", [] { CreateObject("world"); });
        Boot("s");
    }
};

TEST_F(ObjectsTest, InstantiatedTemplateLinksPointIntoTheCopy) {
    GameObject* world = FindObject("world");
    RegisterTemplate("bike", [world](GameObject& root) {
        GameObject* fire = CreateObject("fire", &root.transform());
        // Gives the child an offset to check later: a copy placed at (5, 0, 0) must have its fire
        // at (6, 2, 3).
        fire->transform().localPosition = {1, 2, 3};
        auto* exhaust = root.AddComponent<Exhaust>();
        exhaust->fire = fire;
        exhaust->flame = fire->AddComponent<Flame>();
        exhaust->elsewhere = world;
        exhaust->parts = {fire, world};
    });
    GameObject* tmpl = LoadTemplate("bike");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(FindObject("bike"), nullptr) << "a template is not part of the scene";
    EXPECT_EQ(tmpl->GetComponent<Exhaust>()->awakeCount, 0) << "a template stays dormant";

    GameObject* a = Instantiate(*tmpl, Vec3{5, 0, 0}, Quat::Identity());
    // A second copy shows that the two do not share their parts.
    GameObject* b = Instantiate(*tmpl, Vec3{-5, 0, 0}, Quat::Identity());
    auto* ea = a->GetComponent<Exhaust>();
    auto* eb = b->GetComponent<Exhaust>();
    EXPECT_EQ(ea->awakeCount, 1);
    EXPECT_EQ(ea->fire.get(), &a->transform().Find("fire")->gameObject());
    EXPECT_EQ(ea->flame.get(), ea->fire->GetComponent<Flame>());
    EXPECT_NE(ea->fire.get(), eb->fire.get());
    EXPECT_EQ(ea->elsewhere.get(), world) << "links outside the tree are kept";
    EXPECT_EQ(ea->parts[0].get(), ea->fire.get());
    EXPECT_EQ(ea->parts[1].get(), world);
    EXPECT_EQ(ea->fire->transform().position(), (Vec3{6, 2, 3}));
    // Both copies carry the template's name, and the find returns the one made first.
    EXPECT_EQ(FindObject("bike"), a) << "an instance answers finds at once";
}

TEST_F(ObjectsTest, FindSeesActiveObjectsWhileChildLookupSeesInactiveOnes) {
    GameObject* popup = CreateObject("popup");
    GameObject* content = CreateObject("content", &popup->transform());
    CreateObject("btRestart", &content->transform());
    // Only "content" is switched off; its child stays on by itself but counts as inactive through
    // its parent, so even the full path does not find it.
    content->SetActive(false);

    EXPECT_EQ(FindObject("content"), nullptr);
    EXPECT_EQ(FindObject("popup/content/btRestart"), nullptr);
    ASSERT_NE(popup->transform().Find("content/btRestart"), nullptr);
    content->SetActive(true);
    EXPECT_EQ(FindObject("popup/content/btRestart"), &popup->transform().Find("content/btRestart")->gameObject());
    EXPECT_EQ(FindObject("btRestart")->Path(), "popup/content/btRestart");
}

TEST_F(ObjectsTest, ComponentsOnInactiveObjectsAwakeWhenTheObjectIsShown) {
    GameObject* hidden = CreateObject("hidden");
    hidden->SetActive(false);
    Probe* p = AddProbe(hidden);
    Frames(2);
    EXPECT_TRUE(JournalOf("Awake").empty());
    hidden->SetActive(true);
    // Awake runs inside SetActive, before any frame; Start still waits for the next frame.
    EXPECT_EQ(JournalOf("Awake").size(), 1u);
    Frames(1);
    EXPECT_EQ(JournalOf("Start").size(), 1u);
    hidden->SetActive(false);
    Frames(2);
    // The single update is from the one frame in which the object was shown.
    EXPECT_EQ(JournalOf("Update").size(), 1u) << "an inactive object does not update";
    (void)p;
}

TEST_F(ObjectsTest, WorldPositionFollowsParentsRotationAndScale) {
    GameObject* parent = CreateObject("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = Quat::Euler(0, 0, 90);
    parent->transform().localScale = {2, 2, 2};
    GameObject* child = CreateObject("child", &parent->transform());
    child->transform().localPosition = {1, 0, 0};
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
    // moved by the parent to (10, 2, 0).
    const Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);

    // Re-parenting keeps the world position unless told otherwise.
    child->transform().SetParent(nullptr);
    EXPECT_NEAR(child->transform().localPosition.y, 2, 1e-5);
    child->transform().SetParent(&parent->transform(), false);
    // With false the local numbers are kept as they are, so the child moves in the world.
    EXPECT_EQ(child->transform().localPosition, p);
}

TEST_F(ObjectsTest, DestroyingAParentTakesItsChildrenWithIt) {
    GameObject* parent = CreateObject("parent");
    AddProbe(CreateObject("child", &parent->transform()));
    Destroy(parent);
    // Destroyed objects stop answering finds at once, though their OnDestroy runs only in the next
    // frame.
    EXPECT_EQ(FindObject("child"), nullptr);
    Frames(1);
    EXPECT_EQ(JournalOf("OnDestroy"), std::vector<std::string>{"1:OnDestroy:child"});
}

class TakesAFriendAlong : public Component<TakesAFriendAlong> {
public:
    Ref<GameObject> friendObject;
    // Destroys another object while the sweep is already running.
    void OnDestroy() override { Destroy(friendObject.get()); }
};

TEST_F(ObjectsTest, AnObjectDestroyedFromOnDestroyGoesInTheSameSweep) {
    // The friend is made before the leader, so a single pass in order of creation would already
    // have gone by it when the leader asks for its removal.
    GameObject* friendObject = CreateObject("friend");
    AddProbe(friendObject);
    CreateObject("leader")->AddComponent<TakesAFriendAlong>()->friendObject = friendObject;
    Destroy(FindObject("leader"));
    Frames(1);
    EXPECT_EQ(FindObject("friend"), nullptr);
    // The leader has no probe, so only the friend leaves an entry.
    EXPECT_EQ(JournalOf("OnDestroy"), std::vector<std::string>{"1:OnDestroy:friend"});
    Frames(2);  // nothing is left half-removed for a later frame to trip on
}

}  // namespace
}  // namespace enginetest
