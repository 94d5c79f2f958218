// The shipped templates carry what the game relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/context/Context.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Log.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/Level.h"
#include "scene/TemplateLibrary.h"
#include "scene/TemplateNames.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The loaded templates are shared by the whole suite, so a test must not change them: Template
// hands them out as const, and a test that needs a live object instantiates a copy.
class ShippedTemplates : public ::testing::Test {
  protected:
    // The templates are read once, into a context every test of the suite works in.
    static void SetUpTestSuite() {
        engine::Log::SetEcho(false);
        s_Context = new engine::Context;
        // The library loads into whichever context is current, so the scope has to be open before
        // it is created and filled.
        engine::ContextScope scope(*s_Context);
        s_Library = new TemplateLibrary;
        auto error = s_Library->Load(std::filesystem::path(PLUMBIX_SOURCE_DIR) / "assets/templates");
        if (error) ADD_FAILURE() << error->what();
    }
    // Takes things down in the reverse order of the set-up. The inner braces end the scope before
    // the context it refers to is deleted, and the library is deleted while that context is still
    // current.
    static void TearDownTestSuite() {
        {
            engine::ContextScope scope(*s_Context);
            delete s_Library;
        }
        delete s_Context;
    }
    // The fixture is built anew for each test, so this member makes the shared context current for
    // the length of that test and restores the previous one afterwards.
    engine::ContextScope m_Scope{*s_Context};
    static const GameObject& Template(const std::string& name) {
        const GameObject* go = engine::SceneManager::Templates().FindRoot(name);
        if (!go) throw std::runtime_error("no template " + name);
        return *go;
    }
    static TemplateLibrary* s_Library;
    static engine::Context* s_Context;
};
TemplateLibrary* ShippedTemplates::s_Library = nullptr;
engine::Context* ShippedTemplates::s_Context = nullptr;

// Volume goes with the cube of the scale, so each size is compared with S of its own set. A weight
// of 24 needs a scale about 2.88 times that of S, and 4.4 about 1.64 times.
TEST_F(ShippedTemplates, BallSizesKeepTheirVolumeRatios) {
    // In the order XL, L, M, S. The same index is also the expected value of ballSize, so the
    // order here, the names below and the enum must stay in step.
    const double kWeights[] = {24.0, 11.7, 4.4, 1.0};
    for (const char* set : {"Ball", "Animal", "Donut"}) {
        const double s = std::pow(double(Template(std::string(set) + " S").transform().localScale().x), 3.0);
        int i = 0;
        for (const char* size : {"XL", "L", "M", "S"}) {
            const std::string name = std::string(set) + " " + size;
            SCOPED_TRACE(name);
            const GameObject& ball = Template(name);
            const double v = std::pow(double(ball.transform().localScale().x), 3.0);
            // The tolerance is one percent of the volume ratio, which leaves only about a third of
            // a percent for the scale.
            EXPECT_NEAR(v / s, kWeights[i], 0.01 * kWeights[i]);
            const Ball* b = ball.GetComponent<Ball>();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(int(b->ballSize), i);
            EXPECT_EQ(ball.tag, "Ball");
            EXPECT_EQ(b->tubeLayer, engine::Layers::GetMask({"Tube"}));
            EXPECT_NE(ball.GetComponent<engine::Rigidbody>(), nullptr);
            EXPECT_NE(ball.GetComponent<engine::MeshRenderer>(), nullptr);
            std::vector<engine::Collider*> colliders;
            ball.GetComponents(colliders);
            ASSERT_FALSE(colliders.empty());
            // Compares pointers: a ball made of several colliders must share one material object
            // among them, not carry equal copies.
            for (engine::Collider* c : colliders)
                EXPECT_EQ(c->sharedMaterial(), colliders[0]->sharedMaterial());
            ASSERT_TRUE(b->ballTrail && b->blurMotion);
            EXPECT_FALSE(b->ballTrail->gameObject().activeSelf()) << "the trail feature switches it on";
            EXPECT_FALSE(b->blurMotion->gameObject().activeSelf()) << "only ghost balls show it";
            ++i;
        }
    }
}

// A set drops duplicates, so two sizes of the same colour would leave fewer than four entries.
TEST_F(ShippedTemplates, EachPlainSizeHasItsOwnColour) {
    std::set<std::tuple<float, float, float>> colours;
    for (const char* size : {"XL", "L", "M", "S"}) {
        const auto* r = Template(std::string("Ball ") + size).GetComponent<engine::MeshRenderer>();
        const engine::Color c = r->sharedMaterial()->color();
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), 4u);
}

TEST_F(ShippedTemplates, EveryLevelHasItsPartsWired) {
    // Without a minimum, an empty level list would skip the loop and the test would pass having
    // checked nothing.
    ASSERT_GE(s_Library->levels().size(), 8u);
    for (const std::string& name : s_Library->levels()) {
        SCOPED_TRACE(name);
        const GameObject& level = Template(name);
        const Level* l = level.GetComponent<Level>();
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->spawn && l->levelCam && l->tube);
        EXPECT_TRUE(l->tube->isKinematic());
        EXPECT_FALSE(l->levelCam->gameObject().activeSelf()) << "Init switches the camera on";
        // The end line is optional. A level without one is accepted, but where it exists it must
        // start switched off.
        if (l->checkLineEnd) {
            EXPECT_FALSE(l->checkLineEnd->gameObject().activeSelf());
        }
        const Checker* checker = level.GetComponentInChildren<Checker>(true);
        ASSERT_NE(checker, nullptr);
        EXPECT_EQ(checker->gameObject().tag, "Checker");
        // Looks through the first child's own subtree and expects the very same checker, so the
        // line may be that child or sit below it.
        EXPECT_EQ(level.transform().GetChild(0)->gameObject().GetComponentInChildren<Checker>(true), checker)
            << "the line (or its pivot) comes first, as after a shake";
        const auto* box = checker->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->isTrigger());
        ASSERT_TRUE(checker->checkLine2d);
        const float lineY = checker->transform().position().y;
        EXPECT_GT(l->spawn->position().y, lineY + 0.5f) << "balls start above the line";
        // The camera sees the whole tube from the front.
        const Vector3 toLine = checker->transform().position() - l->levelCam->transform().position();
        // Both vectors have length 1, so the dot product is the cosine of the angle between them;
        // above 0.95 means the line is within about 18 degrees of the view direction.
        EXPECT_GT(glm::dot(glm::normalize(toLine), l->levelCam->transform().forward()), 0.95f);
        const auto* walls = l->tube->gameObject().GetComponent<engine::CompoundCollider>();
        ASSERT_NE(walls, nullptr);
        EXPECT_EQ(l->tube->gameObject().layer, engine::Layers::NameToLayer("Tube"));
    }
}

// A ball in the middle of a tube finds walls in front of and behind it on the tube layer,
// which is how the game tells it is in the tube.
TEST_F(ShippedTemplates, RaysFromInsideEveryTubeHitItsWalls) {
    for (const std::string& name : s_Library->levels()) {
        SCOPED_TRACE(name);
        GameObject* copy = engine::Instantiate(Template(name));
        // One unit below the check line, which lies inside the tube. The point is taken from the
        // copy, whose walls are the ones the rays should hit.
        const Vector3 inside =
            copy->GetComponentInChildren<Checker>(true)->transform().position() - Vector3(0, 1, 0);
        // The copy has just been placed and no physics step has run, so its transforms must be
        // passed to the physics world before a ray can find it.
        engine::Physics::SyncTransforms();
        const uint32_t tube = engine::Layers::GetMask({"Tube"});
        engine::RaycastHit hit;
        EXPECT_TRUE(engine::Physics::Raycast(inside, {0, 0, 1}, hit, Ball::TUBE_RAY_LENGTH, tube));
        EXPECT_TRUE(engine::Physics::Raycast(inside, {0, 0, -1}, hit, Ball::TUBE_RAY_LENGTH, tube));
        // Starts six units further along z and looks away from the tube, so the walls are behind
        // the ray and it must miss.
        EXPECT_FALSE(
            engine::Physics::Raycast(inside + Vector3(0, 0, 6), {0, 0, 1}, hit, Ball::TUBE_RAY_LENGTH, tube))
            << "nothing in front of a ball that lies in front of the tube";
        // Removed at once, since the next level is placed in the same world and leftover walls
        // could answer its rays.
        copy->DestroyImmediate();
    }
}

}  // namespace
