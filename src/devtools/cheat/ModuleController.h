#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace _KorvoModules {

class CheatCode;

/// The persistent holder of the developer modules: one per run, kept across scene loads; it
/// publishes the developer menu found among its children and applies the start-up frame rate
/// and log filter.
class ModuleController : public engine::Behaviour {
  public:
    /// Preference key of the logging switch (1: every message, else warnings and worse).
    static constexpr const char* LOG_ENABLED_KEY = "DEVMENU_LOG_ENABLED";

    static ModuleController* instance();
    /// The menu every part registers its entries with; null before a holder exists.
    static CheatCode* cheatCode();

    /// The host logger's filter as the switch (or the authoring tool) says.
    static void ApplyLogFilter();

    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::Ref<ModuleController>& s_Instance();
    static engine::Ref<CheatCode>& s_CheatCode();
};

}  // namespace _KorvoModules
