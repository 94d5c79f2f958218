/*
 * Adds to a level view what is shown around the tubes: the check line, ghost balls, running
 * effects and boss countdowns. ReadExtras is the entry point and gathers the parts from the live
 * scene, partly through the level and play group it is given and partly by searching for objects
 * by type. It only reads the game and writes to the view. Objects already being destroyed are left
 * out of the ghosts and effects.
 */
#include "app/LevelReadout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "framework/Pool.h"
#include "game/Game.h"
#include "gameplay/AutoDestroy.h"
#include "gameplay/Ball.h"
#include "gameplay/Checker.h"
#include "gameplay/GameTags.h"
#include "gameplay/Level.h"
#include "gameplay/flow/GamePlayGroup.h"
#include "ui/hud/BossLevelGroup.h"
#include "util/EnumNames.h"

namespace app::LevelReadout {
namespace {

std::string HexColor(const engine::Color& c) {
    // Channels are clamped first, so a colour brighter than 1 still fits two digits. Rounding is
    // to the nearest step: 0.5 becomes 127.5, then 128, printed as 80.
    auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    // Room for '#', eight digits and the closing zero.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

// Ghosts fly outside the level, on their own layer, to the button they came from.
int CountGhosts() {
    const int layer = engine::Layers::NameToLayer(GameLayers::BALL_BLUR);
    // A negative index means there is no such layer, hence no ghosts.
    if (layer < 0) return 0;
    int n = 0;
    // Ghosts are told from other balls by their layer alone.
    for (Ball* b : engine::FindObjectsOfType<Ball>())
        n += b->gameObject().layer == layer && !b->gameObject().IsDestroying() ? 1 : 0;
    return n;
}

std::vector<EffectView> ActiveEffects() {
    std::vector<EffectView> out;
    for (AutoDestroy* effect : engine::FindObjectsOfType<AutoDestroy>()) {
        // The search can still return an object that is on its way out.
        if (effect->gameObject().IsDestroying()) continue;
        out.push_back({effect->gameObject().name, effect->transform().position()});
    }
    return out;
}

BossView ReadBoss(const GamePlayGroup& play) {
    BossView v;
    v.type = Korvo::EnumName(Pool::Get<Korvo::Game>()->bossType);
    v.timeLeft = play.bossTimeAtkCountdown;
    v.dropCountdown = play.bossDropBallCountdown;
    // The bar as the player sees it, not recomputed.
    BossLevelGroup* panel = engine::FindObjectOfType<BossLevelGroup>(true);
    // Without the panel or its bar, dropProgress keeps the default of BossView.
    if (panel && panel->dropBallProgress) v.dropProgress = panel->dropBallProgress->fillAmount;
    return v;
}

}  // namespace

void ReadExtras(::Level& level, const GamePlayGroup& play, LevelView& view) {
    // A level without a checker leaves both line fields of the view as they were.
    if (Checker* checker = level.GetChecker()) {
        view.checkerColor = HexColor(checker->ShownColor());
        view.checkerLine = checker->IsLine2DShown() ? "2D" : "3D";
    }
    view.ghostBalls = CountGhosts();
    view.effects = ActiveEffects();
    view.boss = ReadBoss(play);
}

}  // namespace app::LevelReadout
