#include "devtools/cheat/AnalyticsWindow.h"

#include "devtools/cheat/CheatCodeList.h"
#include "services/controller/EventHistory.h"
#include "util/NumberText.h"

namespace _KorvoModules {
namespace {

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

}  // namespace

AnalyticsWindow::AnalyticsWindow()
    : m_Window("Analytics", {"Event", "Value", "Parameters", "Sinks"}, &Rows) {}

AnalyticsWindow::AnalyticsWindow(const AnalyticsWindow& other)
    : engine::Behaviour(other), m_Window("Analytics", {"Event", "Value", "Parameters", "Sinks"}, &Rows) {
    m_Window.filter = other.m_Window.filter;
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
