#pragma once
#include "services/data/IJsonService.h"

namespace Korvo {

/// The JSON service over nlohmann/json with its default settings: compact text, members by
/// their field names, enums as their numbers. Reading never throws; what cannot be read is
/// logged as a warning and comes back as nothing.
class JsonDotNetModule final : public IJsonService {
  public:
    std::string Write(const nlohmann::json& value) override;
    std::optional<nlohmann::json> Read(std::string_view text, std::string_view what) override;

  protected:
    void ReportMismatch(std::string_view what, std::string_view error) override;
};

}  // namespace Korvo
