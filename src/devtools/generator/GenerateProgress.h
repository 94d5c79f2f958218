#pragma once
#include <chrono>
#include <cstdio>
#include <string>

#include "devtools/generator/GeneratedLevel.h"

/// The generator's report while it runs: on a terminal one bar redrawn in place (levels done
/// of total, levels per second, simulated seconds per real second), elsewhere a plain line
/// per level; a summary line at the end.
class GenerateProgress {
  public:
    GenerateProgress(int total, int jobs, bool terminal, std::FILE* out = stdout);

    void LevelDone(const GeneratedLevel& level);
    /// "generate: 50 levels (0 failed) in 3.2 s, 15.6 levels/s, 2400 s simulated (750x real time) on 8 jobs"
    std::string Summary() const;
    void Finish();

    int failed() const { return m_Failed; }
    double simulated() const { return m_Simulated; }
    double RealSeconds() const;

    /// "Level 4_3: 45 balls (Ball XL 3, Ball S 42), 52 dropped, 1 lost, 48.0 s simulated"
    static std::string Describe(const GeneratedLevel& level);
    static std::string Bar(int done, int total, double levelsPerSecond, double speed, int width = 30);

  private:
    int m_Total, m_Jobs;
    bool m_Terminal;
    std::FILE* m_Out;
    int m_Done = 0, m_Failed = 0;
    double m_Simulated = 0;
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};
