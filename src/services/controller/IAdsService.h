#pragma once
#include <functional>
#include <string>

#include "util/EnumNames.h"

namespace Korvo {

/// Values below INTERSTITIAL are banners.
enum class AdsEnum { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2, REWARD = 3 };

inline bool IsBanner(AdsEnum type) {
    return type < AdsEnum::INTERSTITIAL;
}

/// The outcome of one advert operation. Only a success without the skip mark earns a reward.
class AdsEventArgs {
  public:
    AdsEventArgs(bool isSuccess, std::string message, bool isSkip = true)
        : m_Message(std::move(message)), m_IsSuccess(isSuccess), m_IsSkip(isSkip) {}

    const std::string& message() const { return m_Message; }
    bool isSuccess() const { return m_IsSuccess; }
    bool isSkip() const { return m_IsSkip; }

    static const AdsEventArgs FAIL;
    static const AdsEventArgs FAIL_NO_ID;
    static const AdsEventArgs FAIL_NOT_LOADED;
    static const AdsEventArgs DONE;
    static const AdsEventArgs DONE_SKIP;
    static const AdsEventArgs DONE_NO_SKIP;

  private:
    std::string m_Message;
    bool m_IsSuccess;
    bool m_IsSkip;
};

/// An advert service. Every result reaches the caller on the main thread; callbacks may be null.
class IAdsService {
  public:
    using Callback = std::function<void(const AdsEventArgs&)>;

    virtual ~IAdsService() = default;
    virtual std::string GetInfo(AdsEnum type) = 0;
    virtual bool IsAcceptGDPR() = 0;
    virtual void Load(AdsEnum type, Callback callback) = 0;
    virtual void Show(AdsEnum type, Callback callback) = 0;
    virtual void SetOnClick(AdsEnum type, std::function<void()> callback) = 0;
    virtual bool IsLoaded(AdsEnum type) = 0;
    virtual void Hide(AdsEnum type) = 0;
    virtual double GetEcpm(AdsEnum type) = 0;
    /// Pixels.
    virtual float GetBannerHeight() = 0;
};

}  // namespace Korvo

template <>
struct Korvo::EnumNames<Korvo::AdsEnum> {
    static constexpr std::array<const char*, 4> names{"BANNER_TOP", "BANNER_BOTTOM", "INTERSTITIAL",
                                                      "REWARD"};
};
