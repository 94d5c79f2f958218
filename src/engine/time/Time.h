#pragma once

namespace engine {

/// Frame timing as the game reads it. Written only by the frame loop.
class Time {
  public:
    static float deltaTime();          ///< scaled seconds of this frame (fixedDeltaTime inside a fixed step)
    static float unscaledDeltaTime();  ///< real seconds of this frame
    static float fixedDeltaTime();     ///< the physics step, 0.02 s
    static void SetFixedDeltaTime(float step);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();                  ///< scaled seconds since start (fixed time inside a fixed step)
    static float unscaledTime();          ///< real seconds since start, at the start of the frame
    static float realtimeSinceStartup();  ///< real seconds since start, right now
    static float fixedTime();
    static int frameCount();
    static bool inFixedTimeStep();
    /// The longest frame delta the loop accepts (a stall never runs a burst of steps).
    static float maximumDeltaTime();

    /// Frame-loop side.
    struct Writer {
        static void BeginFrame(double realNow, double realDelta);
        static void BeginFixedStep();
        static void EndFixedStep();
        static void Reset();
    };
};

}  // namespace engine
