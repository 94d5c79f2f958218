#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/controller/IAnalyticEvent.h"

namespace engine {
class AdjustSdk;
}

namespace Korvo {

/// The Adjust sink: starts the Adjust SDK and tracks only the events it can map to an Adjust
/// event token (the map is empty in this game, so nothing is tracked until a maker fills it).
/// Parameters are never sent to Adjust.
class AdjustAnalyticModule final : public IAnalyticEvent {
  public:
    /// Preference-store int: 1 starts the SDK in its sandbox environment.
    static constexpr const char* ADJUST_SANDBOX = "ADJUST_SAND_BOX";

    /// Game event name to Adjust event token; none unless a maker fills it.
    std::optional<std::map<std::string, std::string>> DictEvent;

    /// Starts the SDK with the Android token on Android, the iOS token elsewhere.
    AdjustAnalyticModule(const std::string& androidID, const std::string& iosID);
    ~AdjustAnalyticModule() override;
    AdjustAnalyticModule(const AdjustAnalyticModule&) = delete;
    AdjustAnalyticModule& operator=(const AdjustAnalyticModule&) = delete;

    void Init() override {}
    void PushCachedEvents() override {}
    void PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool isDisable) override { m_IsDisable = isDisable; }
    std::string SinkName() const override { return "Adjust"; }
    /// Only the events its table maps to Adjust tokens.
    bool Accepts(const std::string& eventName) const override;

    /// The events whose value is revenue in USD.
    void SetListEventRev(std::vector<std::string> list) { m_ListEventRev = std::move(list); }
    void PushEventFullAd() {}
    void PushEventRewardAd() {}

    engine::AdjustSdk& Sdk() { return *m_Sdk; }

  private:
    std::unique_ptr<engine::AdjustSdk> m_Sdk;
    std::vector<std::string> m_ListEventRev;
    bool m_IsDisable = false;
};

}  // namespace Korvo
