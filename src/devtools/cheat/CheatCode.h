#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/cheat/CheatCodeLayout.h"
#include "devtools/cheat/CheatCodeList.h"
#include "devtools/cheat/CheatCodeParam.h"
#include "devtools/cheat/CornerGesture.h"
#include "engine/core/Behaviour.h"
#include "engine/gui/ImmediateGui.h"

namespace _KorvoModules {

/// The hidden developer menu, drawn with the developer GUI over everything. Taps in the
/// screen's corners open it, a password guards the first opening of a run; it lists entries
/// any part of the game registers (buttons, buttons with inputs, drop-downs), filtered by a
/// search text. While it or its password prompt is open the game's UI takes no input.
class CheatCode : public engine::Behaviour {
  public:
    static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";
    /// The setting that holds the menu password; never logged or shown.
    static constexpr const char* PASSWORD_SETTING = "devmenu.password";
    static constexpr const char* DEFAULT_PASSWORD = "mbt840273";

    enum class ShowCheatCodeState { Hide = 0, ShowPasswordInput = 1, ShowCheatCode = 2 };
    using Action = std::function<void(CheatCodeParam&)>;

    CornerGesture gesture;  ///< its positionActivate: which corners open the menu
    std::vector<std::function<void()>> onCheatCodeOpen, onCheatCodeClose;
    std::vector<std::function<void(ShowCheatCodeState)>> onCheatCodeStateChange;
    bool haveOpenedCheatCode = false;

    /// Each replaces an entry with the same text and appends the new one at the end.
    CheatCodeParam& AddCheatCodeButton(const std::string& buttonText, Action onClick);
    CheatCodeParam& AddCheatCodeButtonWithInput(const std::string& buttonText, Action onClick,
                                                std::vector<InputParam> inputParams);
    CheatCodeParam& AddCheatCodeButtonWithDropdown(const std::string& buttonText, Action onClick,
                                                   std::vector<std::string> options, int defaultValue);
    CheatCodeParam* GetCheatCodeParam(std::string_view buttonText) const { return m_List.Get(buttonText); }
    void RemoveCheatCodeButtonByName(std::string_view buttonText) { m_List.Remove(buttonText); }

    /// Entries for the boolean and numeric fields of a record with a field table (Fields());
    /// defined in CheatCodeFromObject.h.
    template <class R>
    void AddCheatCodeFromObject(const std::string& className, R& classObj);
    bool ToggleClassParam(const std::string& className) { return m_List.ToggleClassParam(className); }

    void SetCheatCodeState(ShowCheatCodeState state);
    ShowCheatCodeState showCheatCodeState() const { return m_ShowCheatCodeState; }
    /// The game's UI input on or off.
    static void ToggleEventSystem(bool toggle);

    /// The password field as typed; a match (letter case and surrounding blanks aside)
    /// opens the menu.
    void SetPasswordText(std::string text);
    bool haveInputPassword() const { return m_HaveInputPassword; }
    const std::string& searchText() const { return m_InputSearchString; }
    void SetSearchText(std::string text) { m_InputSearchString = std::move(text); }
    const CheatCodeList& list() const { return m_List; }
    /// The entries the menu lists now.
    std::vector<CheatCodeList::Entry> ShownEntries() const { return m_List.Shown(m_InputSearchString); }

    /// Uses the entry with this text as a tester would with the menu open: `args` typed into
    /// its inputs in order, or for a drop-down the option picked (its text or index). An
    /// error text when there is no such entry, the arguments do not fit it, or the entry
    /// reports that it could not do its job.
    std::optional<std::string> Run(const std::string& buttonText, const std::vector<std::string>& args);

    /// How "Applovin MAX Mediation Debugger" opens the advert SDK's debugger: false when the
    /// SDK is not initialised. The advert adapter installs it.
    static void SetMediationDebugger(std::function<bool()> open);

    /// Screen width / 27 at first use, and the row size (10, 2) x that.
    static int FontSize();
    static engine::Vector2 ButtonSize();
    static CheatCodeLayout Layout();

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void RegisterBuiltIns();
    void CheckPassword();
    void Tell(const std::vector<std::function<void()>>& listeners);
    std::optional<std::string> Fill(CheatCodeParam& entry, const std::vector<std::string>& args);

    // Drawing (CheatCodeView.cpp).
    void OnGUI();
    void MakeStyles();
    void DrawPasswordInput();
    void DrawCheatCode();
    void DrawEntry(CheatCodeParam& entry, int index, float y);
    void DrawButtonWithInput(CheatCodeParam& entry, float y);
    void DrawDropdown(CheatCodeParam& entry, int index, float y);
    void DrawDropdownList(CheatCodeParam& entry, int index);
    void DrawMessage(const CheatCodeParam& entry, float x, float y);
    /// A button of width 0 takes its text's width plus 50; at x 0 it is also centred.
    bool SizedButton(engine::Rect r, std::string_view text, const engine::GuiStyle& style);

    ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
    CheatCodeList m_List;
    bool m_HaveInputPassword = false;
    engine::Vector2 m_ScrollviewVector2{0.f, 0.f};
    std::string m_PasswordInputEditString;
    std::string m_InputSearchString;
    bool m_StylesMade = false;
    engine::GuiStyle m_ButtonStyle, m_ButtonDropdownSelectedStyle, m_InputFieldStyle, m_LabelTextStyle;
    int m_Window = 0;
};

}  // namespace _KorvoModules
