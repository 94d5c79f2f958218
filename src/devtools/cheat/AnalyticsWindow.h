#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/gui/TableWindow.h"

namespace _KorvoModules {

/// The "Analytics" window of the developer menu: every analytics event pushed in this run,
/// newest first, with its value, parameters and the sinks that took it, filtered by name.
class AnalyticsWindow : public engine::Behaviour {
  public:
    AnalyticsWindow();
    AnalyticsWindow(const AnalyticsWindow& other);

    void Show() { m_Window.Show(); }
    void Hide() { m_Window.Hide(); }
    bool visible() const { return m_Window.visible(); }
    std::string& filter() { return m_Window.filter; }

    /// Name, value, parameters and sinks of the events whose name contains `filter` (letter
    /// case ignored), newest first.
    static engine::TableWindow::Rows Rows(const std::string& filter);

    void OnDisable() override { Hide(); }

  private:
    /// The rows for the window, built again only when the filter or the events changed.
    const engine::TableWindow::Rows& CachedRows(const std::string& filter);

    engine::TableWindow m_Window;
    struct Cache {
        std::string filter;
        size_t count = size_t(-1), dropped = 0;
        engine::TableWindow::Rows rows;
    } m_Cache;
};

}  // namespace _KorvoModules
