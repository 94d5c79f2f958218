/*
 * Runs the shop's preview drop. SpawnBall creates the balls on first use, hides them and starts
 * IE_ActiveBall, which places, skins and releases them one by one. Later drops reuse the same
 * objects, and CreatBall runs again only for an empty slot. A ball's index in listBall also serves
 * as its size, both for choosing the template and for the texture.
 */
#include "ui/shop/ControlBallShop.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Log.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "util/RandomHelper.h"

namespace {
constexpr float SIDEWAYS = 0.01f;

// A layer belongs to a single object, so the children have to be set one by one.
void SetLayerDeep(engine::Transform& t, int layer) {
    t.gameObject().layer = layer;
    for (engine::Transform* child : t.children()) SetLayerDeep(*child, layer);
}

/// The configured template of ball size `index`, else the first one the timings name: the
/// four preview balls show the four sizes.
engine::GameObject* BallTemplate(const BallTimeConfig& times, int index) {
    engine::GameObject* first = nullptr;
    for (const BallTime& entry : times.ballTimes) {
        engine::GameObject* templ = AssetLibrary::Template(entry.ball);
        if (!templ) continue;
        // Kept as the fallback: if only sizes 0 and 2 have templates, index 1 gets whichever is
        // listed first.
        if (!first) first = templ;
        const Ball* ball = templ->GetComponent<Ball>();
        if (ball && int(ball->ballSize) == index) return templ;
    }
    return first;
}
}  // namespace

void ControlBallShop::SpawnBall() {
    if (listBall.empty()) {
        for (int i = 0; i < BALL_COUNT; ++i) listBall.emplace_back(CreatBall(i));
    }
    // Stopped before the balls are hidden; an earlier drop still running would otherwise go on
    // activating them alongside the new one.
    StopCoroutine(m_DropRoutine);
    m_DropRoutine = {};
    for (int i = 0; i < int(listBall.size()); ++i) {
        if (!listBall[size_t(i)]) listBall[size_t(i)] = CreatBall(i);
        if (engine::GameObject* ball = listBall[size_t(i)].Get()) ball->SetActive(false);
    }
    if (gameObject().activeInHierarchy()) m_DropRoutine = StartCoroutine(IE_ActiveBall());
}

engine::GameObject* ControlBallShop::CreatBall(int index) {
    engine::GameObject* templ = BallTemplate(Config().ballTimeConfig, index);
    if (!templ) {
        engine::Log::Warning("shop preview: no ball template to drop");
        return nullptr;
    }
    engine::Transform* parent = parentBall ? parentBall.Get() : &transform();
    engine::GameObject* ball = engine::Instantiate(*templ, parent);
    ball->SetActive(false);
    SetLayerDeep(ball->transform(), engine::Layers::NameToLayer(BALL_LAYER));
    return ball;
}

engine::Routine ControlBallShop::IE_ActiveBall() {
    for (int i = 0; i < int(listBall.size()); ++i) {
        // The wait also precedes the first ball, so the four appear about 0.4, 0.8, 1.2 and 1.6
        // seconds after the start.
        co_await engine::WaitForSeconds(DROP_WAIT);
        // Checked again here, because a ball can disappear during the wait.
        if (!listBall[size_t(i)]) listBall[size_t(i)] = CreatBall(i);
        engine::GameObject* ball = listBall[size_t(i)].Get();
        if (!ball) continue;
        engine::Log::Info("Active Ball:");
        engine::Vector3 at = spawn ? spawn->position() : transform().position();
        at.x += Korvo::RandomHelper::Range(-SIDEWAYS, SIDEWAYS);
        ball->transform().SetPositionAndRotation(at, engine::math::Identity());
        ChangeTexture(*ball, i);
        ball->SetActive(true);
        if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
            // A reused ball may still carry speed from its last drop. The push is an acceleration,
            // so it does not depend on the ball's mass.
            body->SetVelocity(engine::Vector3(0.f));
            body->AddForce(DROP_PUSH * engine::Physics::gravity(), engine::ForceMode::Acceleration);
        }
    }
}

void ControlBallShop::ChangeTexture(engine::GameObject& ball, int ballSize) {
    Ball* look = ball.GetComponent<Ball>();
    if (!look) return;
    // Set before the texture call, which takes no size; a ball made from the fallback template
    // would otherwise keep that template's size.
    look->ballSize = BallSize(ballSize);
    look->ChangeTexture();
}

void ControlBallShop::StateTube(bool activeTube) {
    if (cameraViewTube) cameraViewTube->SetActive(activeTube);
}

void ControlBallShop::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(spawn)(parentBall)(cameraViewTube);
    for (auto& ball : listBall) visitor(ball);
}
