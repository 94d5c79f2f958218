#pragma once
// An advert service whose answers a test scripts: what is loaded, how each show ends (or no
// report at all, as an advert the player leaves before the reward), and every call made.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "services/controller/IAdsService.h"

namespace test {

class ScriptedAds final : public Korvo::IAdsService {
  public:
    using AdsEnum = Korvo::AdsEnum;
    using AdsEventArgs = Korvo::AdsEventArgs;

    bool interLoaded = true;
    bool rewardLoaded = true;
    std::optional<AdsEventArgs> interOutcome = AdsEventArgs::DONE;
    std::optional<AdsEventArgs> rewardOutcome = AdsEventArgs::DONE_NO_SKIP;
    int reportsPerShow = 1;
    std::vector<std::string> calls;

    std::string GetInfo(AdsEnum) override { return "scripted"; }
    bool IsAcceptGDPR() override { return true; }
    void Load(AdsEnum, Callback) override {}
    void Show(AdsEnum type, Callback callback) override {
        calls.push_back("show " + Name(type));
        const std::optional<AdsEventArgs>& outcome = type == AdsEnum::REWARD ? rewardOutcome : interOutcome;
        if (!outcome || !callback) return;
        for (int i = 0; i < reportsPerShow; ++i) callback(*outcome);
    }
    void SetOnClick(AdsEnum, std::function<void()>) override {}
    bool IsLoaded(AdsEnum type) override { return type == AdsEnum::REWARD ? rewardLoaded : interLoaded; }
    void Hide(AdsEnum type) override { calls.push_back("hide " + Name(type)); }
    double GetEcpm(AdsEnum) override { return 0; }
    float GetBannerHeight() override { return 150; }

    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

  private:
    static std::string Name(AdsEnum type) { return Korvo::EnumNames<AdsEnum>::names[size_t(type)]; }
};

}  // namespace test
