#pragma once
#include <functional>

namespace Korvo {

enum class SdkState { NotInit = 0, Initializing = 1, Initialized = 2, FailInit = 3 };

/// Starts one outside SDK and tells when it is ready.
class ISetUpSdkService {
  public:
    virtual ~ISetUpSdkService() = default;
    /// `callback` runs on the main thread with the outcome.
    virtual void Init(std::function<void(bool)> callback) = 0;
    virtual SdkState GetState() = 0;
    virtual bool IsReady() = 0;
};

/// Stands in where no SDK is wired: it never starts.
class SetUpSdkMock final : public ISetUpSdkService {
  public:
    void Init(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    SdkState GetState() override { return SdkState::FailInit; }
    bool IsReady() override { return false; }
};

}  // namespace Korvo
