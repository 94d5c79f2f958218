/*
 * Shows the pushed analytics events as a filterable table. The table window asks for its rows
 * through a callback, which goes to CachedRows; that calls Rows to read the event history only
 * when its stored key no longer matches.
 */
#include "devtools/cheat/AnalyticsWindow.h"

#include "devtools/cheat/CheatCodeList.h"
#include "services/controller/EventHistory.h"
#include "util/NumberText.h"

namespace _KorvoModules {
namespace {

// Strings lose their JSON quotes: {"level":3,"mode":"easy"} becomes "level=3, mode=easy". Anything
// but an object is dumped whole.
std::string ParamsText(const nlohmann::json& params) {
    std::string text;
    if (!params.is_object()) return params.dump();
    for (const auto& [key, value] : params.items()) {
        if (!text.empty()) text += ", ";
        text += key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return text;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "(none)" : text;
}

const std::vector<std::string> kColumns = {"Event", "Value", "Parameters", "Sinks"};

}  // namespace

AnalyticsWindow::AnalyticsWindow()
    : m_Window("Analytics", kColumns, [this](const std::string& filter) -> const engine::TableWindow::Rows& {
          return CachedRows(filter);
      }) {}

// The callback captures this, so a copy needs a window with its own callback; a copied one would
// ask the source object for rows. Only the filter is carried over, and the cache starts empty.
AnalyticsWindow::AnalyticsWindow(const AnalyticsWindow& other)
    : engine::Behaviour(other),
      m_Window("Analytics", kColumns, [this](const std::string& filter) -> const engine::TableWindow::Rows& {
          return CachedRows(filter);
      }) {
    m_Window.filter = other.m_Window.filter;
}

const engine::TableWindow::Rows& AnalyticsWindow::CachedRows(const std::string& filter) {
    // The dropped count is part of the key because the size alone stays the same when one entry
    // goes and another comes.
    const size_t count = Korvo::EventHistory::Entries().size(), dropped = Korvo::EventHistory::Dropped();
    if (filter != m_Cache.filter || count != m_Cache.count || dropped != m_Cache.dropped)
        m_Cache = {filter, count, dropped, Rows(filter)};
    return m_Cache.rows;
}

engine::TableWindow::Rows AnalyticsWindow::Rows(const std::string& filter) {
    const std::string needle = LowerText(filter);
    engine::TableWindow::Rows rows;
    const auto& entries = Korvo::EventHistory::Entries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!needle.empty() && LowerText(it->name).find(needle) == std::string::npos) continue;
        rows.push_back({it->name, Korvo::FloatText(it->value), ParamsText(it->params), Joined(it->sinks)});
    }
    return rows;
}

}  // namespace _KorvoModules
