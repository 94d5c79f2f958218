// The game-flow controller's start step and the gameplay events it applies.
#include "gameplay/flow/GameController.h"

#include "engine/core/ObjectPool.h"
#include "engine/time/Log.h"
#include "framework/Controllers.h"
#include "framework/EventController.h"
#include "framework/EventList.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GamePlayGroup.h"

using Events = EventList::GamePlay;

void GameController::LocateController() {
    Controllers::Add<GameController>(this);
}

void GameController::BehaviourStart() {
    // The pools come first because GAME_INIT leads to CreateLevel through HandleEvent.
    PrepareEffectPools();
    EventController::RaiseEvent(Events::GAME_INIT);
}

void GameController::PrepareEffectPools() {
    const BallEffectConfig& effects = Config().ballEffectConfig;
    for (const TemplateRef* ref : {&effects.bubbleEffect, &effects.explodeEffect}) {
        if (engine::GameObject* templ = AssetLibrary::Template(*ref)) {
            engine::ObjectPool::Prepare(*templ, EFFECT_POOL_SIZE);
        } else {
            // A missing template is only logged, and the loop goes on to the other effect.
            engine::Log::Warning("prefab is null");
        }
    }
}

void GameController::OnEventRaise(const std::string& gameEvent, EventParam param) {
    // Popups get the event before it is applied here, so on GAME_ADD_GOLD, for example, they still
    // find the old total. An empty event name is forwarded too, but goes no further.
    if (IFlowScreens* screens = FlowScreens::Get()) screens->ForwardEventToPopups(gameEvent, param);
    if (gameEvent.empty()) return;
    HandleEvent(gameEvent, param);
}

// At most one branch runs per event, and a name that matches none is ignored.
void GameController::HandleEvent(const std::string& gameEvent, const EventParam& param) {
    if (gameEvent == Events::GAME_INIT) {
        CreateLevel();
    } else if (gameEvent == Events::START_LEVEL) {
        OnStartLevel();
    } else if (gameEvent == Events::STOP_COROUTINE) {
        StopAllButtons();
    } else if (gameEvent == Events::GAME_UNDO_LAST_BALL) {
        UndoLastBall();
    } else if (gameEvent == Events::CHECK_USE_MONEY) {
        OnCheckUseMoney(param);
    } else if (gameEvent == Events::ON_LIMITED_TAP_REMOVE_BALL) {
        OnLimitedTapRemoveBall();
    } else if (gameEvent == Events::RESET_MODEL) {
        OnResetModel(param);
    } else if (gameEvent == Events::DESTROY_BALL) {
        OnDestroyBall(param);
    } else if (gameEvent == Events::GAME_ADD_GOLD) {
        OnAddGold(param);
    } else if (gameEvent == Events::SHOW_RAISE_CHECKER) {
        OnShowRaiseChecker();
    }
}

void GameController::OnStartLevel() {
    // GameOver acts only in the Play state, so this is what makes a new level losable again.
    stateGame = StateGame::Play;
    // Recording the applied skin lets OnResetModel skip a later request for the same one.
    idOldBall = PlayerData().idSelectBall;
    ChangeTextureBalls();
    ApplyTheme();
}

void GameController::StopAllButtons() {
    GamePlayGroup* group = GamePlay();
    BottomButtonGroup* row = group ? group->ButtonRow() : nullptr;
    if (!row) return;
    // Covers hidden buttons as well; StopAll does nothing on a button without a routine.
    for (const auto& button : row->listBtn) {
        if (button) button->StopAll();
    }
}

namespace {
// Gold amounts and prices travel as 32-bit integers.
const int* IntValue(const std::any& value) {
    // Yields null when the value is not an int, which the callers test before use.
    return EventParam::As<int>(value);
}
}  // namespace

// Runs p1 when the player can pay and p2 when not. Having exactly the price is enough: 100 gold
// against a price of 100 runs p1. No gold is taken here.
void GameController::OnCheckUseMoney(const EventParam& param) {
    const int* price = IntValue(param.p0);
    if (!price) {
        engine::Log::Error("GamePlay.CHECK_USE_MONEY without a price (p0 must be an int)");
        return;
    }
    EventParam::Invoke(PlayerData().gold < *price ? param.p2 : param.p1);
}

void GameController::OnAddGold(const EventParam& param) {
    const int* amount = IntValue(param.p0);
    if (!amount) {
        engine::Log::Error("GamePlay.GAME_ADD_GOLD without an amount (p0 must be an int)");
        return;
    }
    PlayerSecret& player = PlayerData();
    // The profile is updated before the counter or the coin burst, since both branches below show
    // the new total.
    player.AddGold(*amount);
    // Without a coin burst to count it in, the counter shows the new total at once.
    if (*amount <= 0 || !Game().isHaveCoinFlyEffect) {
        EventController::RaiseEvent(Events::UPDATE_MONEY_TEXT);
        return;
    }
    if (IFlowScreens* screens = FlowScreens::Get()) screens->SpawnCoinEffect(*amount, player.gold);
}

void GameController::OnResetModel(const EventParam& param) {
    // The item type may arrive as the enum or as a plain int, and a typed read matches only one of
    // them, so both are tried. A payload that is neither is handled as a theme change.
    const auto* type = EventParam::As<TypeItemShop>(param.p0);
    const int* number = IntValue(param.p0);
    const bool isBall = type ? *type == TypeItemShop::Ball : number && *number == int(TypeItemShop::Ball);
    if (isBall) {
        if (idOldBall == PlayerData().idSelectBall) return;
        idOldBall = PlayerData().idSelectBall;
        ChangeTextureBalls();
    } else if (idOldTheme != PlayerData().idSelectTheme) {
        ApplyTheme();
    }
}

// Re-skins both the display balls on the buttons and the balls already in the level.
void GameController::ChangeTextureBalls() {
    GamePlayGroup* group = GamePlay();
    if (!group) return;
    if (BottomButtonGroup* row = group->ButtonRow()) row->ChangeTextureBall();
    if (Level* level = group->currentLevel.Get()) level->ChangeTextureAllBallSpawn();
}

void GameController::OnDestroyBall(const EventParam& param) {
    Ball* ball = param.SenderAs<Ball>();
    // A ball already being destroyed is skipped, so a repeated event does not give it back to its
    // button twice.
    if (!ball || ball->gameObject().IsDestroying()) return;
    // Read before the removal below, after which the ball must not be touched.
    const int id = ball->id;
    const bool isMainBall = ball->isMainBall;
    GamePlayGroup* group = GamePlay();
    Level* level = group ? group->currentLevel.Get() : nullptr;
    if (level) {
        // The checker goes first, while the ball's instance ID can still be read.
        if (Checker* checker = level->GetChecker())
            checker->CheckAndRemoveBall(ball->gameObject().GetInstanceID());
        level->RemoveBall(ball);
    } else {
        engine::Destroy(&ball->gameObject());
    }
    if (!isMainBall) return;
    BottomButtonGroup* row = group ? group->ButtonRow() : nullptr;
    // A ball's id is the index of its button in the row. With id 2 and no balls left, listBtn[2]
    // goes from 0 to 1 and loses its grey look; an id outside the list is ignored.
    if (!row || id < 0 || size_t(id) >= row->listBtn.size()) return;
    if (ButtonSpawnBall* button = row->listBtn[size_t(id)].Get()) button->SetBallCount(button->ballCount + 1);
}

void GameController::OnShowRaiseChecker() {
    // The button is offered only while the feature is on and its video flag is still unset.
    if (Game().isWatchVideoRaiseChecker || !Game().isHaveWatchVideoRaiseChecker) return;
    if (IFlowScreens* screens = FlowScreens::Get()) screens->ShowRaiseCheckerButton();
}

GamePlayGroup* GameController::GamePlay() const {
    // May be null, so callers test the result before using it.
    return Pool::Find<GamePlayGroup>();
}
