#pragma once
#include <cstdint>

/// What one generator run asks for: the maker's inputs of the generator.
struct GenerateSettings {
    int numLevelSpawn = 1;  ///< how many levels the run makes
    int indexStart = 1;     ///< the counter of the first level (picks its source, names it)
    /// A ball larger than the smallest that fills the tube is taken out and its size is not
    /// drawn again for that tube.
    bool isFullLevel = false;
    /// A full tube loses its last ball and the line moves to just above the rest.
    bool isChangeChecker = false;
    float timeSpawnBall = 1.f;    ///< seconds of physics each ball is given to settle
    float checkTimeCorou = 0.1f;  ///< pause after a full tube (real seconds, live runs only)
    uint32_t seed = 1;            ///< every level's random stream derives from it and its counter
    /// Balls fall with their depth held, as in the game's fixed-depth variant (and its
    /// slipperier balls).
    bool fixedZ = false;
    /// A tube that takes more balls than this is reported as failed (it cannot fill).
    int maxBalls = 2000;
};

/// The random seed of the level with generation counter `counter`: the same whichever worker
/// makes it and in whatever order.
uint32_t LevelSeed(uint32_t runSeed, int counter);
