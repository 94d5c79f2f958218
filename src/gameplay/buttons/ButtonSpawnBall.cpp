/*
 * Fills one spawn button from a ball configuration and keeps its count, greyed look and drop
 * routine in step. Init reads the size from the configured ball template, takes the look from that
 * template or from a special shape, and hands the amount to SetBallCount, which also decides the
 * greying. Press and Release only run the attached actions.
 */
#include "gameplay/buttons/ButtonSpawnBall.h"

#include <string>

#include "engine/time/Log.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/flow/BallShapes.h"
#include "gameplay/flow/TemplateLookup.h"

namespace {
// Display balls are this many times the real ball's scale over the configured largest scale.
constexpr float DISPLAY_SCALE = 120.f;
// An empty button is greyed: its card dimmed, its count faded.
const engine::Color EMPTY_CARD{0.6f, 0.6f, 0.64f, 1.f};
constexpr float EMPTY_COUNT_ALPHA = 0.45f;
}  // namespace

// Copies field by field, so a field added to the class must be added here too, or copies start
// with its default value.
ButtonSpawnBall::ButtonSpawnBall(const ButtonSpawnBall& other)
    : _BaseBehaviour(other),
      ball(other.ball),
      btn(other.btn),
      ballCountTxt(other.ballCountTxt),
      ballCount(other.ballCount),
      timeInterval(other.timeInterval) {}

void ButtonSpawnBall::Init(const BallConfig& ballConfig, int idBall) {
    const engine::GameObject* prefab = AssetLibrary::Template(ballConfig.ballPrefab);
    const Ball* prefabBall = prefab ? prefab->GetComponent<Ball>() : nullptr;
    // Without a Ball there is no size to work from: the count is still set, while the display ball
    // and the interval stay as they were.
    if (!prefabBall) {
        engine::Log::Error("spawn button: ball template \"" + ballConfig.ballPrefab.name +
                           "\" carries no Ball");
        SetBallCount(ballConfig.amount);
        return;
    }
    const BallSize size = prefabBall->ballSize;
    TemplateRef sourceRef = ballConfig.ballPrefab;
    const engine::GameObject* source = prefab;
    if (Game().isHaveShape) {
        const engine::GameObject* shaped = BallShapes::ShapeTemplate(size, &sourceRef);
        // A shape replaces the look only if it carries a Ball, because CopyLook dereferences that
        // component unchecked.
        if (shaped && shaped->GetComponent<Ball>()) source = shaped;
    }
    timeInterval = Config().ballTimeConfig.GetBallSpawnTime(sourceRef, &TemplateLookup::BallSizeOf);
    if (Ball* display = ball.Get()) {
        CopyLook(*source, *prefab);
        display->ballSize = size;
        display->Init(0, idBall, false);
    }
    SetBallCount(ballConfig.amount);
}

// Needs a live display ball and a Ball on `source`; Init checks both before the call.
void ButtonSpawnBall::CopyLook(const engine::GameObject& source, const engine::GameObject& prefab) {
    Ball& display = *ball;
    const Ball& sourceBall = *source.GetComponent<Ball>();
    display.rotationStart = sourceBall.rotationStart;
    const float maxScale = Config().maxBallScale;
    // The scale comes from the plain template even when a shape supplies the mesh: a scale of 0.5
    // with a largest scale of 2 gives 0.5 / 2 * 120 = 30.
    display.transform().SetLocalScale(prefab.transform().localScale() / maxScale * DISPLAY_SCALE);
    display.shapeMesh = sourceBall.shapeMesh ? sourceBall.shapeMesh : sourceBall.lookMesh();
    display.SetLook(display.shapeMesh, sourceBall.lookMaterial());
}

void ButtonSpawnBall::ChangeTextureBall() {
    if (Ball* display = ball.Get()) display->ChangeTexture();
}

void ButtonSpawnBall::SetBallCount(int count) {
    // The count is stored even when there is no label to show it.
    ballCount = count;
    if (engine::Text* label = ballCountTxt.Get()) label->text = std::to_string(count);
    ShowEmpty(count <= 0);
}

void ButtonSpawnBall::ShowEmpty(bool empty) {
    if (auto* card = gameObject().GetComponent<engine::Image>())
        card->color = empty ? EMPTY_CARD : engine::Color::White();
    if (engine::Text* label = ballCountTxt.Get()) label->color.a = empty ? EMPTY_COUNT_ALPHA : 1.f;
}

void ButtonSpawnBall::Press() {
    // Calling an empty std::function throws, and a button has no action until one is attached.
    if (pressAction) pressAction();
}

void ButtonSpawnBall::Release() {
    if (releaseAction) releaseAction();
}

void ButtonSpawnBall::StopAll() {
    if (!spawnRoutine) return;
    StopCoroutine(spawnRoutine);
    // With the handle cleared, a second call returns early.
    spawnRoutine = {};
}

void ButtonSpawnBall::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(ball)(btn)(ballCountTxt);
}
