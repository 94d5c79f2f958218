/*
 * Maps enum values to fixed words for logs and display. The switches have no default, which lets a
 * compiler warn about an enumerator without a case, while a number outside the enum still gives
 * "?".
 */
#include "engine/sdk/AdTypes.h"

namespace engine {

// These are the words ParseConsent accepts, so a logged state can be typed back as the consent
// setting; change both together.
const char* ConsentDialogStateName(ConsentDialogState state) {
    switch (state) {
        case ConsentDialogState::Unknown:
            return "unknown";
        case ConsentDialogState::Applies:
            return "applies";
        case ConsentDialogState::DoesNotApply:
            return "does-not-apply";
    }
    return "?";
}

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "?";
}

// Uses the same words as ParseReward, so a new outcome needs an entry in both.
const char* RewardOutcomeName(RewardOutcome outcome) {
    switch (outcome) {
        case RewardOutcome::Watch:
            return "watch";
        case RewardOutcome::Close:
            return "close";
        case RewardOutcome::Fail:
            return "fail";
    }
    return "?";
}

const char* AdUnitStateName(AdUnitState state) {
    switch (state) {
        case AdUnitState::Idle:
            return "idle";
        case AdUnitState::Loading:
            return "loading";
        case AdUnitState::Ready:
            return "ready";
        case AdUnitState::Showing:
            return "showing";
        case AdUnitState::Failed:
            return "failed";
    }
    return "?";
}

}  // namespace engine
