#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A developer-GUI window that lists rows of text under column headings, with a filter
/// field: the owner supplies the rows for a filter text each frame it is shown (and keeps
/// them until the next frame).
class TableWindow {
  public:
    using Rows = std::vector<std::vector<std::string>>;

    TableWindow(std::string title, std::vector<std::string> columns,
                std::function<const Rows&(const std::string&)> rows);
    ~TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    void Show();
    void Hide();
    bool visible() const { return m_window != 0; }
    std::string filter;

  private:
    void Draw();

    std::string m_title;
    std::vector<std::string> m_columns;
    std::function<const Rows&(const std::string&)> m_rows;
    int m_window = 0;
};

}  // namespace engine
