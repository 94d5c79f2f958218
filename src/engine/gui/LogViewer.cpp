/*
 * Collects log messages through a listener and lists them in a GUI window. The listener may run on
 * any logging thread, so entries and counts are guarded by m_lock; drawing works on copies and
 * does not hold the lock. Visibility and registration are separate: m_visible says whether to
 * draw, while m_window is the DevGui id, 0 when none, and follows enabling and disabling.
 */
#include "engine/gui/LogViewer.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/gui/DevGui.h"

namespace engine {
namespace {

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // of UTF-8 text can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

ImVec4 LevelColour(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return {0.85f, 0.88f, 0.92f, 1.f};
        case LogLevel::Warning:
            return {1.f, 0.8f, 0.3f, 1.f};
        default:
            return {1.f, 0.42f, 0.4f, 1.f};
    }
}

}  // namespace

LogViewer::LogViewer() {
    Listen();
}

// Copies messages, counts and settings but registers its own listener. Visibility and window id
// keep their defaults, so the copy starts hidden.
LogViewer::LogViewer(const LogViewer& other)
    : Behaviour(other), capacity(other.capacity), filter(other.filter), m_entries(other.entries()) {
    std::copy(std::begin(other.showLevel), std::end(other.showLevel), std::begin(showLevel));
    {
        std::lock_guard lock(other.m_lock);
        std::copy(std::begin(other.m_counts), std::end(other.m_counts), std::begin(m_counts));
    }
    Listen();
}

LogViewer::~LogViewer() {
    // The listener captures this, so it has to go before the members it writes to are destroyed.
    Log::RemoveListener(m_listener);
    if (m_window) DevGui::RemoveWindow(m_window);
}

void LogViewer::Listen() {
    m_listener = Log::AddListener([this](const LogEntry& e) {
        std::lock_guard lock(m_lock);
        // Counted before trimming, so dropped messages stay in the totals. Levels outside 0 to 4
        // are clamped to the nearest slot.
        ++m_counts[std::clamp(int(e.level), 0, 4)];
        // The trimming loop handles a capacity lowered at run time: going from 1000 to 10, the
        // next message drops 991 entries. A capacity of 0 still keeps the newest one.
        m_entries.push_back(e);
        while (m_entries.size() > std::max<size_t>(capacity, 1)) m_entries.pop_front();
    });
}

void LogViewer::Show() {
    // Set before activation so that OnEnable, if that triggers it, can register the window; the
    // m_window test below then prevents a second one.
    m_visible = true;
    m_scrollToEnd = true;
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (isActiveAndEnabled() && !m_window) m_window = DevGui::AddWindow([this] { DrawWindow(); });
}

// The callback stays registered and returns at once while hidden.
void LogViewer::Hide() {
    m_visible = false;
}

std::deque<LogEntry> LogViewer::entries() const {
    std::lock_guard lock(m_lock);
    return m_entries;
}

int LogViewer::Count(LogLevel level) const {
    std::lock_guard lock(m_lock);
    return m_counts[std::clamp(int(level), 0, 4)];
}

void LogViewer::Clear() {
    std::lock_guard lock(m_lock);
    m_entries.clear();
    std::fill(std::begin(m_counts), std::end(m_counts), 0);
}

std::vector<LogEntry> LogViewer::Shown() const {
    std::vector<LogEntry> out;
    // An empty needle matches everything. The filter is lowered once here, each message as it is
    // tested.
    const std::string needle = Lower(filter);
    std::lock_guard lock(m_lock);
    for (const LogEntry& e : m_entries) {
        if (!showLevel[std::clamp(int(e.level), 0, 4)]) continue;
        if (!needle.empty() && Lower(e.message).find(needle) == std::string::npos) continue;
        out.push_back(e);
    }
    return out;
}

void LogViewer::OnEnable() {
    if (m_visible && !m_window) m_window = DevGui::AddWindow([this] { DrawWindow(); });
}

// m_visible is left alone, so OnEnable brings an open window back. Zeroing the id is what lets it
// register again.
void LogViewer::OnDisable() {
    if (m_window) DevGui::RemoveWindow(m_window);
    m_window = 0;
}

// Must not be called with m_lock held: Count, Clear and Shown each take it, and the mutex is not
// recursive.
void LogViewer::DrawWindow() {
    if (!m_visible) return;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.03f, io.DisplaySize.y * 0.08f), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x * 0.94f, io.DisplaySize.y * 0.6f), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin("Log", &open)) {
        // Errors, asserts and exceptions share one switch.
        const int errors = Count(LogLevel(2)) + Count(LogLevel(3)) + Count(LogLevel(4));
        ImGui::Checkbox(("Log (" + std::to_string(Count(LogLevel(0))) + ")").c_str(), &showLevel[0]);
        ImGui::SameLine();
        ImGui::Checkbox(("Warning (" + std::to_string(Count(LogLevel(1))) + ")").c_str(), &showLevel[1]);
        ImGui::SameLine();
        if (ImGui::Checkbox(("Error (" + std::to_string(errors) + ")").c_str(), &showLevel[2]))
            showLevel[3] = showLevel[4] = showLevel[2];
        // The zeroed buffer supplies the terminator that copy does not write. It holds at most 255
        // bytes, and filter is replaced only when the user edits the field.
        char buf[256] = {};
        filter.copy(buf, sizeof(buf) - 1);
        if (ImGui::InputText("Filter", buf, sizeof(buf))) filter = buf;
        ImGui::SameLine();
        if (ImGui::Button("Clear")) Clear();
        ImGui::Separator();
        ImGui::BeginChild("entries");
        for (const LogEntry& e : Shown()) {
            ImGui::PushStyleColor(ImGuiCol_Text, LevelColour(e.level));
            // The "%s" keeps percent signs in a message from being read as format specifiers.
            ImGui::TextWrapped("%s", e.message.c_str());
            ImGui::PopStyleColor();
        }
        // Follows new messages only if the list was already at its end, so a reader who has
        // scrolled up is not pulled down. Show forces one jump to the end.
        if (m_scrollToEnd || ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.f);
        m_scrollToEnd = false;
        ImGui::EndChild();
    }
    // ImGui requires End even when Begin returned false for a collapsed window.
    ImGui::End();
    if (!open) Hide();
}

}  // namespace engine
