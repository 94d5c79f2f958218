#pragma once
#include <map>
#include <string>
#include <vector>

#include "analytics/sinks/AnalyticEventData.h"
#include "services/controller/IAnalyticEvent.h"

namespace engine {
class FirebaseAnalytics;
}

namespace Korvo {

class ISetUpSdkService;

/// The Firebase sink. Firebase takes only letters, digits and "_" in names and typed
/// parameters, so names and values are converted here. Until the Firebase set-up reports
/// ready, events and user properties wait and go out, in order, with the next flush.
class FirebaseAnalyticModule final : public IAnalyticEvent {
  public:
    FirebaseAnalyticModule(ISetUpSdkService& firebaseSetUp, engine::FirebaseAnalytics& sdk)
        : m_FirebaseSDK(firebaseSetUp), m_Sdk(sdk) {}

    void Init() override {}
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, AnalyticParamsPtr param) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
    bool IsDisable() const override { return m_IsDisable; }
    void SetIsDisable(bool isDisable) override { m_IsDisable = isDisable; }
    std::string SinkName() const override { return "Firebase"; }

    /// Every space and "-" of `name` as "_".
    static std::string FirebaseName(const std::string& name);

    std::size_t CachedCount() const { return m_ListCachedEvents.size(); }
    std::size_t CachedPropertyCount() const { return m_CacheSetProperty.size(); }

  private:
    bool IsReady() const;
    void Send(const std::string& eventName, float value, const AnalyticParams* param);
    void PushCachedProperties();

    ISetUpSdkService& m_FirebaseSDK;
    engine::FirebaseAnalytics& m_Sdk;
    std::vector<AnalyticEventData> m_ListCachedEvents;
    std::map<std::string, std::string> m_CacheSetProperty;
    bool m_IsDisable = false;
};

}  // namespace Korvo
