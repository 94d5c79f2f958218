#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/AdTypes.h"

namespace engine {

/// How the advert stand-in behaves. Read from the settings "ads.<field>" (and "app.headless",
/// "app.seed"); the scenario runner steers single fields by name at run time (`ads fill 0`).
struct AdBehaviour {
    double fill = 0.9;                            ///< "fill": chance 0..1 that a load finds an advert
    double latency = 0.5;                         ///< "latency": seconds a load takes
    int errorCode = AdErrorCode::NO_FILL;         ///< "errorCode": code of a load that finds nothing
    RewardOutcome reward = RewardOutcome::Watch;  ///< "reward": watch | close | fail
    double duration = 5.0;                        ///< "duration": seconds an advert's countdown runs
    ConsentDialogState consent = ConsentDialogState::DoesNotApply;  ///< "consent"
    double initDelay = 0.5;  ///< "initDelay": seconds initialisation takes
    bool tablet = false;     ///< "tablet": what the tablet query answers
    bool headless = false;   ///< "ads.unattended", else "app.headless": no player; adverts end by themselves
    std::uint64_t seed = 0;  ///< "app.seed"

    /// Whether a player is there to close adverts; unset, "app.headless" tells.
    static constexpr const char* UNATTENDED_SETTING = "ads.unattended";

    /// Every field from the settings; a bad value is logged (naming key and value) and the
    /// default kept.
    static AdBehaviour FromSettings();

    /// Sets one field from text (field names as above, without "ads."); answers the error
    /// naming field and value, leaving the field unchanged, when either is not valid.
    std::optional<std::string> Set(std::string_view field, std::string_view value);
};

}  // namespace engine
