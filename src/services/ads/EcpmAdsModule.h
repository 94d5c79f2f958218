#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/BaseBehaviour.h"
#include "services/controller/IAdsService.h"

namespace Korvo {

/// An advert service in front of several: a default one and alternative sources in
/// priority order, each with its expected eCPM. An advert kind in eCPM mode loads by walking
/// the sources until one holds an advert, and shows the loaded source with the best eCPM;
/// out of eCPM mode every call goes to the default service. One load walk runs at a time.
class EcpmAdsModule final : public IAdsService {
  public:
    /// Seconds of real time between two sources of a load walk.
    static constexpr float SOURCE_WAIT = 2.5f;

    /// The sources and the default are not owned; `runner` runs the load walk.
    EcpmAdsModule(BaseBehaviour& runner, IAdsService& defaultAds, std::vector<IAdsService*> listAds);
    ~EcpmAdsModule() override;
    EcpmAdsModule(const EcpmAdsModule&) = delete;
    EcpmAdsModule& operator=(const EcpmAdsModule&) = delete;

    void SetUseEcpm(AdsEnum type, bool isUse) { m_IsUseEcpm[type] = isUse; }
    bool IsUseEcpm(AdsEnum type) const;

    std::string GetInfo(AdsEnum type) override { return m_DefaultAds.GetInfo(type); }
    bool IsAcceptGDPR() override { return m_DefaultAds.IsAcceptGDPR(); }
    /// In eCPM mode: stops the running walk (of any kind) and starts one for `type`;
    /// `callback` is never called (the outcome shows in IsLoaded and the show's report).
    void Load(AdsEnum type, Callback callback) override;
    void Show(AdsEnum type, Callback callback) override;
    void SetOnClick(AdsEnum type, std::function<void()> callback) override;
    bool IsLoaded(AdsEnum type) override;
    void Hide(AdsEnum type) override;
    double GetEcpm(AdsEnum type) override { return m_DefaultAds.GetEcpm(type); }
    float GetBannerHeight() override { return m_DefaultAds.GetBannerHeight(); }

    /// The source a show in eCPM mode goes to.
    IAdsService& BestLoaded(AdsEnum type);
    bool IsLoadRunning() const;

  private:
    engine::Routine IE_LoadAdsOptions(AdsEnum type);
    /// Whether the walk for `type` ends before loading source `i` (logged).
    bool IsWalkDone(AdsEnum type, std::size_t i);
    void StopLoad();

    std::vector<IAdsService*> m_ListEcpmAds;
    IAdsService& m_DefaultAds;
    engine::Ref<BaseBehaviour> m_LoadRunner;
    engine::Coroutine m_LoadCoroutine;
    std::map<AdsEnum, bool> m_IsUseEcpm;
};

}  // namespace Korvo
