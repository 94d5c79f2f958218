#pragma once
#include <optional>
#include <string>

#include "app/GameSession.h"

namespace app::AdsReadout {

/// What the advert networks behind the services really showed and paid in this run.
AdsView Ads();
/// `ads FIELD VALUE` on every advert network of the run; the error text when it was refused.
std::optional<std::string> Steer(const std::string& field, const std::string& value);

}  // namespace app::AdsReadout
