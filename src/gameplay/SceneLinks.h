#pragma once
#include "engine/core/Scene.h"
#include "framework/Controllers.h"
#include "gameplay/IGameFlow.h"
#include "gameplay/IGameplayTracking.h"
#include "gameplay/ILevelGenerate.h"
#include "gameplay/ILevelHud.h"
#include "gameplay/IPlayArea.h"
#include "gameplay/ISpawnButtonRow.h"

/// How the level's pieces reach the parts built around them. Each answers null when that
/// part is not in the scene (the level generator's scene, unit tests); callers then skip.
/// The scene searches run on player actions and level set-up, never every frame.
namespace SceneLinks {

inline IGameFlow* GameFlow() {
    return Controllers::FindImplementing<IGameFlow>();
}
inline IGameplayTracking* Tracking() {
    return Controllers::FindImplementing<IGameplayTracking>();
}
inline ISpawnButtonRow* SpawnButtonRow() {
    return engine::FindObjectOfType<ISpawnButtonRow>(true);
}
inline IPlayArea* PlayArea() {
    return engine::FindObjectOfType<IPlayArea>(true);
}
inline ILevelHud* LevelHud() {
    return engine::FindObjectOfType<ILevelHud>(true);
}
inline ILevelGenerate* LevelGenerate() {
    return engine::FindObjectOfType<ILevelGenerate>(true);
}

}  // namespace SceneLinks
