/*
 * Shows rows of text as an ImGui table in a window that is drawn only while registered with
 * DevGui. Show registers a draw callback and keeps its id, Hide removes it, and a nonzero id is
 * what marks the window as visible. On each draw the filter text goes to the row callback, and the
 * rows it returns are counted and laid out. Closing the window by its button ends in the same Hide
 * as a call from outside.
 */
#include "engine/gui/TableWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/gui/DevGui.h"

namespace engine {

TableWindow::TableWindow(std::string title, std::vector<std::string> columns,
                         std::function<const Rows&(const std::string&)> rows)
    : m_title(std::move(title)), m_columns(std::move(columns)), m_rows(std::move(rows)) {}

TableWindow::~TableWindow() {
    Hide();
}

void TableWindow::Show() {
    // The callback captures `this`, so it must not outlive the object; the destructor calls Hide
    // for that reason. Before DevGui is initialized this does nothing and the window stays hidden.
    if (!m_window && DevGui::initialized()) m_window = DevGui::AddWindow([this] { Draw(); });
}

void TableWindow::Hide() {
    if (m_window) DevGui::RemoveWindow(m_window);
    // Back to 0, so a second Hide, or the destructor after one, removes nothing twice.
    m_window = 0;
}

void TableWindow::Draw() {
    const ImGuiIO& io = ImGui::GetIO();
    // Applied only when the window appears, so later moves and resizes by the user hold. On a
    // display 1000 wide it starts at x = 30 and is 940 wide, leaving 30 on the right.
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.03f, io.DisplaySize.y * 0.08f), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x * 0.94f, io.DisplaySize.y * 0.6f), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin(m_title.c_str(), &open)) {
        ImGui::InputText("Filter", &filter);
        static const Rows s_none;
        // Held by reference through the whole draw, so the supplier's rows must stay alive and
        // unchanged until it ends. The static empty list gives the reference something to bind to
        // when no callback was set.
        const Rows& rows = m_rows ? m_rows(filter) : s_none;
        ImGui::SameLine();
        ImGui::Text("%zu", rows.size());
        const ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_RowBg |
                                      ImGuiTableFlags_ScrollY | ImGuiTableFlags_Resizable |
                                      ImGuiTableFlags_SizingStretchProp;
        // ImGui needs at least one column, and EndTable may only follow a BeginTable that returned
        // true.
        if (!m_columns.empty() && ImGui::BeginTable("rows", int(m_columns.size()), flags)) {
            ImGui::TableSetupScrollFreeze(0, 1);
            for (const std::string& column : m_columns) ImGui::TableSetupColumn(column.c_str());
            ImGui::TableHeadersRow();
            ImGuiListClipper clipper;  // only the rows in view are laid out
            clipper.Begin(int(rows.size()));
            while (clipper.Step()) {
                for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
                    ImGui::TableNextRow();
                    for (size_t c = 0; c < m_columns.size(); ++c) {
                        ImGui::TableSetColumnIndex(int(c));
                        const std::vector<std::string>& row = rows[size_t(r)];
                        // A row shorter than the headings gets blank cells. The "%s" keeps percent
                        // signs in the data from being read as a format.
                        ImGui::TextWrapped("%s", c < row.size() ? row[c].c_str() : "");
                    }
                }
            }
            ImGui::EndTable();
        }
    }
    // ImGui wants End for every Begin, even one that returned false for a collapsed window.
    ImGui::End();
    if (!open) Hide();
}

}  // namespace engine
