/*
 * Shared outcomes for advert operations; where isSkip is omitted it defaults to true, so DONE
 * earns no reward while DONE_NO_SKIP does.
 */
#include "services/controller/IAdsService.h"

namespace Korvo {

const AdsEventArgs AdsEventArgs::FAIL{false, ""};
const AdsEventArgs AdsEventArgs::FAIL_NO_ID{false, "Empty ads ID"};
const AdsEventArgs AdsEventArgs::FAIL_NOT_LOADED{false, "Empty ads ID"};
const AdsEventArgs AdsEventArgs::DONE{true, ""};
const AdsEventArgs AdsEventArgs::DONE_SKIP{true, "", true};
const AdsEventArgs AdsEventArgs::DONE_NO_SKIP{true, "", false};

}  // namespace Korvo
