#pragma once
#include "game/config/AssetRef.h"
#include "game/config/BallEffectConfig.h"
#include "game/config/BallTimeConfig.h"
#include "game/config/BlowUpEffectConfig.h"
#include "game/config/BossLevelConfig.h"
#include "game/config/DataProgressAge.h"
#include "game/config/DataShop.h"
#include "game/config/InterDelayConfig.h"
#include "game/config/LevelConfig.h"
#include "game/config/LevelDatabase.h"
#include "game/config/PhysicsSolverCodec.h"
#include "game/config/ShakeTubeConfig.h"
#include "game/config/SizeBallConfig.h"
#include "game/config/_EmptyConfig.h"
#include "util/RecordFields.h"

/// The root of every tuning value; published in Pool at start-up.
struct GameConfig {
    _EmptyConfig emptyConfig;
    LevelConfig levelTest;
    float maxBallScale = 0.8f;  ///< reference scale of the ball shown on a spawn button
    SizeBallConfig sizeBallConfig;
    BallTimeConfig ballTimeConfig;
    BallEffectConfig ballEffectConfig;
    LevelDatabase levelDatabase;
    InterDelayConfig interDelayConfigV3;
    DataShop dataShop;
    BossLevelConfig bossLevelConfig;
    ShakeTubeConfig shakeTubeConfig;
    BlowUpEffectConfig blowUpEffectConfig;
    DataProgressAge dataAge;
    LayerMask maskNormal;       ///< level camera
    LayerMask maskCamTube;      ///< level camera in high-render mode
    LayerMask maskCamBall;      ///< ball camera in high-render mode
    LayerMask maskCamBallBlur;  ///< motion-blur camera
    LayerMask maskCamChecker;   ///< check-line camera in high-render mode
    LayerMask layerTube;        ///< the tube's layers for ray tests
    /// How the physics steps and solves contacts; the level amounts are fitted under it.
    engine::SolverSettings physicsSolver;

    const LevelConfig& GetLevelConfig(int levelName, Korvo::Game& game, int& indexShape) const {
        return levelDatabase.GetLevelConfig(levelName, game, indexShape);
    }

    PX_RECORD_FIELDS(GameConfig,
                     PX_FIELD(emptyConfig) PX_FIELD(levelTest) PX_FIELD(maxBallScale) PX_FIELD(sizeBallConfig)
                         PX_FIELD(ballTimeConfig) PX_FIELD(ballEffectConfig) PX_FIELD(levelDatabase)
                             PX_FIELD(interDelayConfigV3) PX_FIELD(dataShop) PX_FIELD(bossLevelConfig)
                                 PX_FIELD(shakeTubeConfig) PX_FIELD(blowUpEffectConfig) PX_FIELD(dataAge)
                                     PX_FIELD(maskNormal) PX_FIELD(maskCamTube) PX_FIELD(maskCamBall)
                                         PX_FIELD(maskCamBallBlur) PX_FIELD(maskCamChecker)
                                             PX_FIELD(layerTube) PX_FIELD(physicsSolver))
};
