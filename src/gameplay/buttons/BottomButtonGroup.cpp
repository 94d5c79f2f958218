/*
 * Fits a reusable row of spawn buttons to each level. Init grows listBtn to the number of ball
 * configurations, then fills and shows or hides each entry. A button's place in listBtn is also
 * its configuration index, which GetBall and GetIndex work with, so the list must not be
 * reordered. References may have gone null, and the loops skip those.
 */
#include "gameplay/buttons/BottomButtonGroup.h"

#include "engine/core/Instantiate.h"
#include "engine/time/Log.h"
#include "gameplay/Ball.h"

// Read afresh for each new button; those already in the row keep the design they were made with.
engine::GameObject* BottomButtonGroup::btnPrefab() const {
    return Game().isUIv1 ? btnPrefabV1.Get() : btnPrefabOld.Get();
}

void BottomButtonGroup::Init(const LevelConfig& levelConfig) {
    const std::vector<BallConfig>& configs = levelConfig.ballConfigs;
    AddButtons(configs.size());
    const bool isBallDrop = Game().bossType == BossType::BallDrop;
    // Runs over the buttons, not the configurations, because AddButtons may stop short. With five
    // buttons and three configurations, 3 and 4 are hidden.
    for (size_t i = 0; i < listBtn.size(); ++i) {
        ButtonSpawnBall* button = listBtn[i].Get();
        if (!button) continue;
        if (i >= configs.size()) {
            button->gameObject().SetActive(false);
            continue;
        }
        button->Init(configs[i], int(i));
        // The ball-drop boss scales amounts down; a kind left with none gets no button.
        button->gameObject().SetActive(!isBallDrop || configs[i].amount > 0);
    }
}

void BottomButtonGroup::AddButtons(size_t count) {
    while (listBtn.size() < count) {
        engine::GameObject* prefab = btnPrefab();
        engine::GameObject* copy = prefab ? engine::Instantiate(*prefab, btnParent.Get()) : nullptr;
        ButtonSpawnBall* button = copy ? copy->GetComponent<ButtonSpawnBall>() : nullptr;
        if (!button) {
            engine::Log::Error("spawn buttons: the button template is missing or carries no ButtonSpawnBall");
            // Giving up here also ends the loop: the list did not grow, so trying again would
            // never finish.
            if (copy) engine::Destroy(copy);
            return;
        }
        listBtn.emplace_back(button);
    }
}

void BottomButtonGroup::ChangeTextureBall() {
    for (const auto& ref : listBtn) {
        // activeSelf looks at the button's own flag, so the buttons are re-skinned even while a
        // parent is hidden.
        if (ButtonSpawnBall* button = ref.Get(); button && button->gameObject().activeSelf())
            button->ChangeTextureBall();
    }
}

engine::Transform* BottomButtonGroup::GetBall(int index) {
    if (index < 0 || size_t(index) >= listBtn.size()) return nullptr;
    ButtonSpawnBall* button = listBtn[size_t(index)].Get();
    Ball* display = button ? button->ball.Get() : nullptr;
    return display ? &display->transform() : nullptr;
}

int BottomButtonGroup::GetIndex(BallSize ballSize) {
    for (size_t i = 0; i < listBtn.size(); ++i) {
        ButtonSpawnBall* button = listBtn[i].Get();
        if (button && button->ball && button->ball->ballSize == ballSize) return int(i);
    }
    // The first button gives 0 as well, so callers can't tell that match from no match.
    return 0;
}

void BottomButtonGroup::VisitRefs(engine::RefVisitor& visitor) {
    _BaseBehaviour::VisitRefs(visitor);
    visitor(btnPrefabOld)(btnPrefabV1)(btnParent);
    for (auto& button : listBtn) visitor(button);
}
