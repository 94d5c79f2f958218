/*
 * Counts finished levels and prints how the run is going. Each LevelDone updates the totals and
 * then either redraws the bar or writes a Describe line; Finish closes the report with Summary.
 * Rates are averages since construction, because the clock starts with the object.
 */
#include "devtools/generator/GenerateProgress.h"

#include <algorithm>

GenerateProgress::GenerateProgress(int total, int jobs, bool terminal, std::FILE* out)
    : m_Total(total), m_Jobs(jobs), m_Terminal(terminal), m_Out(out) {}

double GenerateProgress::RealSeconds() const {
    // The steady clock cannot jump when the system time is changed, so the elapsed time never runs
    // backwards.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

std::string GenerateProgress::Describe(const GeneratedLevel& level) {
    std::string text = level.name + ": ";
    // A failed level shows its reason in place of the ball counts.
    if (!level.error.empty()) return text + "FAILED, " + level.error;
    text += std::to_string(level.TotalBalls()) + " balls (";
    for (size_t i = 0; i < level.config.ballConfigs.size(); ++i) {
        const BallConfig& b = level.config.ballConfigs[i];
        text += (i ? ", " : "") + b.ballPrefab.name + " " + std::to_string(b.amount);
    }
    char tail[96];
    std::snprintf(tail, sizeof tail, "), %d dropped, %d lost, %.1f s simulated", level.dropped, level.lost,
                  double(level.simulated));
    return text + tail;
}

std::string GenerateProgress::Bar(int done, int total, double levelsPerSecond, double speed, int width) {
    // With 2 of 5 done and width 30, 2 * 30 / 5 gives 12 marks and 18 dots. A total of zero draws
    // a full bar instead of dividing by zero, and the clamp keeps both string lengths from going
    // negative when done exceeds total.
    const int filled = total > 0 ? std::clamp(done * width / total, 0, width) : width;
    char tail[128];
    std::snprintf(tail, sizeof tail, "] %d/%d levels  %.1f levels/s  %.0fx real time", done, total,
                  levelsPerSecond, speed);
    return "[" + std::string(size_t(filled), '#') + std::string(size_t(width - filled), '.') + tail;
}

void GenerateProgress::LevelDone(const GeneratedLevel& level) {
    ++m_Done;
    m_Failed += level.error.empty() ? 0 : 1;
    m_Simulated += double(level.simulated);
    // The floor of a microsecond keeps the divisions below finite when a level arrives at once.
    const double real = std::max(RealSeconds(), 1e-6);
    if (m_Terminal) {
        // The carriage return without a newline lets the next bar overwrite this one; Finish
        // supplies the missing newline before the summary.
        std::fprintf(m_Out, "\r%s", Bar(m_Done, m_Total, m_Done / real, m_Simulated / real).c_str());
    } else {
        std::fprintf(m_Out, "level %d/%d %s\n", m_Done, m_Total, Describe(level).c_str());
    }
    std::fflush(m_Out);
}

std::string GenerateProgress::Summary() const {
    const double real = std::max(RealSeconds(), 1e-6);
    char text[256];
    std::snprintf(
        text, sizeof text,
        "generate: %d levels (%d failed) in %.2f s, %.1f levels/s, %.0f s simulated (%.0fx real time) on "
        "%d job(s)",
        m_Done, m_Failed, real, m_Done / real, m_Simulated, m_Simulated / real, m_Jobs);
    return text;
}

void GenerateProgress::Finish() {
    if (m_Terminal) std::fprintf(m_Out, "\n");
    std::fprintf(m_Out, "%s\n", Summary().c_str());
    std::fflush(m_Out);
}
