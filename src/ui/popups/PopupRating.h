#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/popups/BasePopup.h"

/// The rating prompt: offered at levels 30, 60 and 90, once each, until the player answers.
/// Closing without an answer lets it come back at the next of those levels.
class PopupRating : public BasePopup {
  public:
    /// The store page: this setting, else the store link with the application's identifier.
    static constexpr const char* STORE_URL_SETTING = "rating.storeUrl";
    static constexpr const char* STORE_URL_PREFIX = "market://details?id=";
    static constexpr int LEVEL_STEP = 30;
    static constexpr int LAST_LEVEL = 90;

    engine::Ref<engine::Button> buttonRate;
    engine::Ref<engine::Button> buttonNoThank;

    void Awake() override;
    void OnEventRaise(const std::string& gameEvent, EventParam param) override;

    /// Whether the prompt is due when the profile's level starts.
    static bool IsDue(const PlayerSecret& player);
    static std::string StoreUrl();
    void OnClickRate();
    void OnClickNoThank();

    void VisitRefs(engine::RefVisitor& visitor) override;
};
