// A component whose Links() leaves out a link into its own tree would leave every copy tied to the
// original's objects; instantiation refuses such a copy, naming the component and the link.
#include <stdexcept>

#include "EngineFixture.h"

namespace enginetest {
namespace {

class Flame : public Component<Flame> {};

// Two links into its tree; Links() lists the first only.
class HalfListed : public Component<HalfListed> {
public:
    Ref<GameObject> fire;
    Ref<Flame> flame;
    void Links(LinkVisitor& v) override { v(fire); }
};

// Its links into the tree are held in a list that Links() leaves out.
class PartsUnlisted : public Component<PartsUnlisted> {
public:
    std::vector<Ref<GameObject>> parts;
};

// Lists both links into its tree; its link outside the tree is not listed, and needs not be.
class FullyListed : public Component<FullyListed> {
public:
    Ref<GameObject> fire;
    Ref<Flame> flame;
    Ref<GameObject> elsewhere;
    void Links(LinkVisitor& v) override {
        v(fire);
        v(flame);
    }
};

class MissedLinkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterScene("s", [] { CreateObject("world"); });
        Boot("s");
    }

    // A "bike" tree whose child "fire" has a Flame, with a T on the child "engine" linked to both.
    template <class T>
    static void BuildBike(GameObject& root) {
        GameObject* fire = CreateObject("fire", &root.transform());
        Flame* flame = fire->AddComponent<Flame>();
        T* linked = CreateObject("engine", &root.transform())->template AddComponent<T>();
        if constexpr (std::is_same_v<T, PartsUnlisted>) {
            linked->parts = {fire, FindObject("world")};
        } else {
            linked->fire = fire;
            linked->flame = flame;
        }
    }

    // What instantiating `original` was refused with, or "" when it was not.
    static std::string RefusalOf(const GameObject& original) {
        try {
            Instantiate(original);
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(MissedLinkTest, ACopyThatWouldStayLinkedToItsOriginalIsRefusedNamingTheComponentAndTheLink) {
    RegisterTemplate("bike", BuildBike<HalfListed>);
    RegisterTemplate("bikeWithParts", BuildBike<PartsUnlisted>);
    GameObject* live = CreateObject("live");
    BuildBike<HalfListed>(*live);
    struct Case {
        const GameObject* original;
        const char* component;
        const char* link;
    };
    const Case cases[] = {
        {LoadTemplate("bike"), "HalfListed::Links()", "Flame on 'bike/fire'"},
        {LoadTemplate("bikeWithParts"), "PartsUnlisted::Links()", "object 'bikeWithParts/fire'"},
        {live, "HalfListed::Links()", "Flame on 'live/fire'"},  // a copy of a scene object
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.original->name);
        const std::size_t objectsBefore = engine_->SceneObjects().size();
        const std::string refusal = RefusalOf(*c.original);
        EXPECT_NE(refusal.find(c.component), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.link), std::string::npos) << refusal;
        EXPECT_TRUE(engine_->log().Contains(refusal));
        EXPECT_EQ(engine_->SceneObjects().size(), objectsBefore) << "nothing of the refused copy is left";
    }
    Frames(2);  // the game goes on
}

TEST_F(MissedLinkTest, ACopyWhoseLinksAreAllListedPointsIntoItselfAndKeepsItsOutsideLinks) {
    RegisterTemplate("bike", [](GameObject& root) {
        BuildBike<FullyListed>(root);
        auto* linked = root.transform().Find("engine")->gameObject().GetComponent<FullyListed>();
        linked->elsewhere = FindObject("world");
    });
    GameObject* copy = nullptr;
    ASSERT_NO_THROW(copy = Instantiate(*LoadTemplate("bike")));
    const auto* linked = copy->transform().Find("engine")->gameObject().GetComponent<FullyListed>();
    GameObject& ownFire = copy->transform().Find("fire")->gameObject();
    EXPECT_EQ(linked->fire.get(), &ownFire);
    EXPECT_EQ(linked->flame.get(), ownFire.GetComponent<Flame>());
    EXPECT_EQ(linked->elsewhere.get(), FindObject("world"));
}

}  // namespace
}  // namespace enginetest
