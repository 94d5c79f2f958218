/*
 * Takes snapshots of the running game as plain views and JSON, so callers hold no game objects.
 * The functions are stateless: each looks its objects up again through Pool, Controllers or a
 * scene search and copies out what it needs. Level and Buttons start from the GamePlayGroup,
 * Records and SetField go through the records' field tables, and Generator reads the developer
 * menu. A missing play area, level or menu gives an empty result, not an error.
 */
#include "app/GameReadout.h"

#include <stdexcept>

#include "app/LevelReadout.h"
#include "app/UiWalk.h"
#include "devtools/cheat/GeneratorMenu.h"
#include "devtools/generator/LevelGenerate.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "framework/Controllers.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "game/profile/PlayerSecret.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/buttons/ButtonSpawnBall.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "services/controller/EventHistory.h"
#include "services/controller/ServiceData.h"
#include "ui/popups/BasePopup.h"

namespace app::GameReadout {
namespace {

// A ball without a rigidbody keeps speed 0, and without a camera screen stays at (0, 0), so
// neither value proves that the ball is at rest or in that corner.
BallView ReadBall(Ball& ball, const engine::Camera* camera) {
    BallView v;
    v.id = ball.gameObject().GetInstanceID();
    v.size = Korvo::EnumName(ball.ballSize);
    v.position = ball.transform().position();
    v.isTrigger = ball.IsTrigger();
    v.isInTube = ball.IsInTube();
    v.isMainBall = ball.isMainBall;
    if (engine::Rigidbody* body = ball.rigidbody()) v.speed = glm::length(body->velocity());
    if (camera) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(v.position);
        v.screen = {screen.x, screen.y};
    }
    return v;
}

// Walks the level object's children instead of asking the level for its list, so the count can
// differ from the number of BallViews. Balls already being destroyed are left out.
int CountBalls(const ::Level& level) {
    int n = 0;
    for (Ball* b : level.gameObject().GetComponentsInChildren<Ball>())
        n += b->gameObject().IsDestroying() ? 0 : 1;
    return n;
}

// Writes through the same field table that Records reads, so the names printed there are the names
// accepted here.
template <class R>
void SetOn(R& record, const std::string& field, const nlohmann::json& value) {
    R::Fields().Set(record, field, value);
}

}  // namespace

// Inside this namespace Level names this function, so the game's class has to be written ::Level.
std::optional<LevelView> Level() {
    GamePlayGroup* play = Pool::Find<GamePlayGroup>();
    ::Level* level = play ? play->currentLevel.Get() : nullptr;
    // A level on its way out counts as none, although the play area may still refer to it.
    // LevelSerial uses the same test, so the two agree on whether a level is in play.
    if (!level || level->gameObject().IsDestroying()) return std::nullopt;
    LevelView v;
    v.serial = level->gameObject().GetInstanceID();
    v.templateName = play->currentLevelConfig.levelPrefab.name;
    v.totalBall = level->totalBall;
    const GameController* flow = Controllers::Get<GameController>();
    // Without a GameController the state is reported as Play.
    v.stateGame = Korvo::EnumName(flow ? flow->stateGame : StateGame::Play);
    if (Checker* checker = level->GetChecker()) {
        v.checkerY = checker->transform().position().y;
        v.touching = checker->listBallStayId;
    }
    // May be null; it is fetched once here and ReadBall checks it for each ball.
    const engine::Camera* camera = engine::Camera::main();
    for (Ball* ball : level->ListBalls()) v.balls.push_back(ReadBall(*ball, camera));
    v.allBalls = CountBalls(*level);
    LevelReadout::ReadExtras(*level, *play, v);
    return v;
}

// Gives the same id as LevelView::serial without reading balls or effects, so a changed value
// tells a caller that another level is in play.
int LevelSerial() {
    GamePlayGroup* play = Pool::Find<GamePlayGroup>();
    ::Level* level = play ? play->currentLevel.Get() : nullptr;
    return level && !level->gameObject().IsDestroying() ? level->gameObject().GetInstanceID() : -1;
}

// Inactive buttons are kept with active false, but empty references are skipped, so an index in
// the result can be lower than the button's index in the row.
std::vector<SpawnButtonView> Buttons() {
    std::vector<SpawnButtonView> out;
    GamePlayGroup* play = Pool::Find<GamePlayGroup>();
    BottomButtonGroup* row = play ? play->ButtonRow() : nullptr;
    if (!row) return out;
    // Where the buttons are now, not where the last frame's layout left them.
    engine::Canvas::ForceUpdateCanvases();
    for (const engine::Ref<ButtonSpawnBall>& ref : row->listBtn) {
        ButtonSpawnBall* b = ref.Get();
        if (!b) continue;
        SpawnButtonView v;
        v.active = b->gameObject().activeInHierarchy();
        v.ballCount = b->ballCount;
        // A button with no ball also reports 0, so 0 alone does not show that a ball is set.
        v.size = b->ball ? int(b->ball->ballSize) : 0;
        v.timeInterval = b->timeInterval;
        // The press lands on the trigger's rect, where a finger would.
        const engine::GameObject& target = b->btn ? b->btn->gameObject() : b->gameObject();
        v.screen = UiWalk::ScreenCentre(target);
        out.push_back(v);
    }
    return out;
}

nlohmann::json Records() {
    return {{"Game", Korvo::Game::Fields().ToJson(*Pool::Get<Korvo::Game>())},
            {"PlayerSecret", PlayerSecret::Fields().ToJson(*Pool::Get<PlayerSecret>())},
            {"ServiceData", Korvo::ServiceData::Fields().ToJson(*Pool::Get<Korvo::ServiceData>())}};
}

// Splits at the first dot: "Game.undoCount" gives record "Game" and field "undoCount", while
// "Game.a.b" gives field "a.b". With no dot the whole path is the record and the field is empty,
// which is left to the field table to judge. A new record needs a line here and an entry in
// Records.
void SetField(const std::string& path, const nlohmann::json& value) {
    const size_t dot = path.find('.');
    const std::string record = path.substr(0, dot),
                      field = dot == std::string::npos ? "" : path.substr(dot + 1);
    if (record == "Game") return SetOn(*Pool::Get<Korvo::Game>(), field, value);
    if (record == "PlayerSecret") return SetOn(*Pool::Get<PlayerSecret>(), field, value);
    if (record == "ServiceData") return SetOn(*Pool::Get<Korvo::ServiceData>(), field, value);
    throw std::runtime_error("'" + path + "' names no record: use Game., PlayerSecret. or ServiceData.");
}

int ProfileLevel() {
    return Pool::Get<PlayerSecret>()->level;
}

nlohmann::json Events() {
    return Korvo::EventHistory::ToJson();
}

std::map<std::string, bool> Popups() {
    std::map<std::string, bool> out;
    // The map is keyed by object name, so popups that share a name share one entry and the last
    // one visited decides its value.
    for (BasePopup* popup : engine::FindObjectsOfType<BasePopup>(true)) {
        out[popup->gameObject().name] = popup->gameObject().activeInHierarchy();
    }
    return out;
}

// There are two degrees of absence: with no menu the whole answer is JSON null, while a menu
// without a generator gives the full object with running false, zero counts and a null tube.
// Callers can therefore rely on the keys whenever the answer is not null.
nlohmann::json Generator() {
    const auto* menu = engine::FindObjectOfType<_KorvoModules::GeneratorMenu>();
    if (!menu) return nullptr;
    const LevelGenerate* generate = menu->generator();
    const ::Level* tube = generate ? generate->currentLevel() : nullptr;
    return {{"running", generate && generate->IsRunning()},
            {"levels", generate ? generate->settings.numLevelSpawn : 0},
            {"levelsDone", generate ? generate->levelsDone() : 0},
            {"seconds", generate ? generate->timeGenerate() : 0.f},
            {"tube", tube ? nlohmann::json(tube->gameObject().name) : nlohmann::json(nullptr)},
            {"balls", generate ? generate->ballsInTube() : 0}};
}

}  // namespace app::GameReadout
