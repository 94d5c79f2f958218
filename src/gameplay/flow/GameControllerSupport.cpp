// The support actions that go through the game flow: undo, limited tap removal and the
// remove-range reward.
#include "engine/core/Instantiate.h"
#include "engine/time/Log.h"
#include "gameplay/AssetLibrary.h"
#include "gameplay/BallCheckRage.h"
#include "gameplay/Level.h"
#include "gameplay/buttons/BottomButtonGroup.h"
#include "gameplay/flow/FlowScreens.h"
#include "gameplay/flow/GameController.h"
#include "gameplay/flow/GamePlayGroup.h"

// Takes back the last ball and returns it to its button. The level answers with the button's
// index, or a negative number when nothing was undone, and only a successful undo uses up one of
// undoCount.
void GameController::UndoLastBall() {
    GamePlayGroup* group = GamePlay();
    Level* level = group ? group->currentLevel.Get() : nullptr;
    const int index = level ? level->UndoLastBall() : -1;
    if (index >= 0) {
        Game().undoCount -= 1;
        // A non-negative index can only have come from a level, so group is not null here.
        BottomButtonGroup* row = group->ButtonRow();
        if (row && size_t(index) < row->listBtn.size()) {
            if (ButtonSpawnBall* button = row->listBtn[size_t(index)].Get())
                button->SetBallCount(button->ballCount + 1);
        }
        level->ResetChecker();
    }
    UpdateUIUndo();
}

// Tap removal draws on the same undoCount as the undo button, so the one HUD counter serves both.
void GameController::OnLimitedTapRemoveBall() {
    Game().undoCount -= 1;
    UpdateUIUndo();
}

void GameController::UpdateUIUndo() {
    if (IFlowScreens* screens = FlowScreens::Get()) screens->UpdateUIUndo();
}

void GameController::RemoveRangeBall(const engine::Vector3& position, BallSize ballSize) {
    GamePlayGroup* group = GamePlay();
    Level* level = group ? group->currentLevel.Get() : nullptr;
    if (!level) return;
    // Set before the template is looked up, so the support item's state is Done even when the
    // removal cannot be carried out.
    level->stateItemSuport = StateItemSuport::Done;
    const engine::GameObject* templ =
        AssetLibrary::Template(Config().ballEffectConfig.ballRemoveRage.ballCheckRange);
    engine::GameObject* copy = templ ? engine::Instantiate(*templ, &level->transform()) : nullptr;
    BallCheckRage* remover = copy ? copy->GetComponent<BallCheckRage>() : nullptr;
    if (!remover) {
        engine::Log::Error("remove range: the range-removal template is missing or carries no BallCheckRage");
        // A copy without the component would otherwise stay behind under the level.
        if (copy) engine::Destroy(copy);
        return;
    }
    remover->RemoveBallInRage(position, ballSize);
}
