#pragma once
#include <epoxy/gl.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace engine::gl {

/// PLUMBIX_GL_PROFILE=1 prints the time of each pass: wall clock, and the CPU time of the
/// whole process (software GL's threads included, so a busy machine hardly moves it).
/// Software GL does its work when it flushes, not when asked, so the timer waits for the
/// GPU at both ends (slow, but it charges each pass with its own work).
class GlPassTimer {
  public:
    static bool On() {
        static const bool on = std::getenv("PLUMBIX_GL_PROFILE") != nullptr;
        return on;
    }
    explicit GlPassTimer(const char* name) : m_name(name) {
        if (!On()) return;
        glFinish();
        m_start = Clock::now();
        m_cpuStart = CpuMs();
    }
    ~GlPassTimer() {
        if (!On()) return;
        glFinish();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - m_start).count();
        std::fprintf(stderr, "gl pass %-12s %8.2f ms %8.2f cpu ms\n", m_name, ms, CpuMs() - m_cpuStart);
    }
    /// A line among the passes' naming what they belong to (a camera).
    static void Note(const char* what, std::string_view name) {
        if (On()) std::fprintf(stderr, "gl %s %.*s\n", what, int(name.size()), name.data());
    }
    /// PLUMBIX_GL_SKIP=balls,opaque,edges,glass leaves those passes out, to measure what
    /// each costs in the whole frame.
    static bool Skipped(const char* pass) {
        static const char* const skip = std::getenv("PLUMBIX_GL_SKIP");
        return skip && std::strstr(skip, pass);
    }
    GlPassTimer(const GlPassTimer&) = delete;
    GlPassTimer& operator=(const GlPassTimer&) = delete;

  private:
    static double CpuMs() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    using Clock = std::chrono::steady_clock;
    const char* m_name;
    Clock::time_point m_start;
    double m_cpuStart = 0.0;
};

}  // namespace engine::gl
