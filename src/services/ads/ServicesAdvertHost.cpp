/*
 * Answers the advert policy from the live controller, or from scratch members, null or zero once
 * the reference no longer resolves. The controller is looked up anew in each call, because it may
 * go away between two of them.
 */
#include "services/ads/ServicesAdvertHost.h"

#include "services/controller/ServicesController.h"

namespace Korvo {

IAdsService* ServicesAdvertHost::Ads() {
    ServicesController* services = m_Services.Get();
    return services ? services->Ads() : nullptr;
}

ServiceData& ServicesAdvertHost::Data() {
    ServicesController* services = m_Services.Get();
    return services ? services->GetServiceData() : m_ScratchData;
}

const ServicesConfig& ServicesAdvertHost::Config() {
    ServicesController* services = m_Services.Get();
    return services ? services->config : m_ScratchConfig;
}

float& ServicesAdvertHost::LastFullAdsTime() {
    ServicesController* services = m_Services.Get();
    return services ? services->lastFullAdsTime : m_ScratchTime;
}

// Pushes before reading, so the count includes this event; the 0 given without a controller
// matches no milestone.
int ServicesAdvertHost::PushCounted(const std::string& name) {
    ServicesController* services = m_Services.Get();
    if (!services) return 0;
    services->PushEvent(name, 1);
    return services->EventCount().GetCount(name);
}

void ServicesAdvertHost::SaveData() {
    if (ServicesController* services = m_Services.Get()) services->SaveData();
}

}  // namespace Korvo
