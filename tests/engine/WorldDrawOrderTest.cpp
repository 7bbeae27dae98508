// The world's drawing order: sprites and particles share one order, back to front within it.
#include <algorithm>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "platform/core/draw/DrawList.h"

namespace enginetest {
namespace {

// A sprite made from a name alone, which is what the expected draw orders are written in.
class FlatSprite : public Sprite {
public:
    explicit FlatSprite(std::string name) : Sprite(std::move(name), 64, 64) {}
};

class WorldDrawOrderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterScene("world", [] {
            GameObject* camera = CreateObject("camera");
            // The camera sits at negative z, so a larger z is farther away and is expected earlier
            // within one sorting order.
            camera->transform().localPosition = {0, 0, -5};
            camera->AddComponent<Camera>();
        });
        Boot("world");
    }

    static SpritePtr Named(const std::string& name) { return std::make_shared<FlatSprite>(name); }

    static void AddSprite(const std::string& name, int order, float z = 0) {
        GameObject* object = CreateObject(name);
        object->transform().localPosition = {0, 0, z};
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = Named(name);
        renderer->sortingOrder = order;
    }

    // Emits exactly three particles, so a system's name appears three times in a row in the drawn
    // order when nothing cuts in between them.
    static ParticleSystem* AddParticles(const std::string& name, int order, float z = 0) {
        GameObject* object = CreateObject(name);
        object->transform().localPosition = {0, 0, z};
        auto* system = object->AddComponent<ParticleSystem>();
        system->sprite = Named(name);
        // Continuous emission is off; otherwise later frames could add particles and change the
        // count.
        system->rateOverTime = 0;
        system->sortingOrder = order;
        system->Emit(3);
        return system;
    }

    // The sprite names of the world's items, in the order they are drawn.
    static std::string Drawn() {
        std::string order;
        for (const DrawItem& item : DrawList::Build(540, 960).items) {
            // Items without a sprite have no name to report and are left out.
            if (!item.sprite) continue;
            if (!order.empty()) order += " ";
            order += item.sprite->name();
        }
        return order;
    }
};

// The objects are added out of order, heat (14) before flame (13) before bike (10), so creation
// order cannot give the expected result. Backdrop and unsorted share order 0, where the backdrop's
// z of 0.01 puts it behind.
TEST_F(WorldDrawOrderTest, ParticlesTakeTheirPlaceAmongTheSpritesByTheirSortingOrder) {
    AddSprite("backdrop", 0, 0.01f);
    AddParticles("heat", 14);
    AddSprite("flame", 13);
    AddSprite("bike", 10);
    AddParticles("exhaust", 12);
    AddParticles("unsorted", 0);  // at the default order it stays under the bike, over the backdrop behind it
    EXPECT_EQ(Drawn(), "backdrop unsorted unsorted unsorted bike exhaust exhaust exhaust flame heat heat heat");
}

// All three share order 10, so depth alone decides: z 1, then 0, then -1, the reverse of the order
// they are created in.
TEST_F(WorldDrawOrderTest, WithinOneOrderTheFartherDrawsFirstAndASystemsParticlesStayTogether) {
    AddParticles("near", 10, -1);
    AddSprite("bike", 10);
    AddParticles("far", 10, 1);
    EXPECT_EQ(Drawn(), "far far far bike near near near");
}

}  // namespace
}  // namespace enginetest
