#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/context/Context.h"
#include "services/controller/IAnalyticABTestService.h"
#include "services/controller/IAnalyticEvent.h"
#include "services/data/IDataService.h"

namespace Korvo {

class ServicesController;

/// The analytics sinks as the services controller holds them, in push order. `firebase`, when
/// set, is also in `sinks`: the remote switch for custom events acts on it.
struct AnalyticSinks {
    std::vector<std::shared_ptr<IAnalyticEvent>> sinks;
    std::shared_ptr<IAnalyticEvent> firebase;
};

/// Where the analytics layer, which builds on the services, plugs its modules into the
/// services controller's start-up. Installed once by the program before the scene starts.
/// Without a sink factory every event goes to the logging sink; without an A/B factory the
/// tests are not set up and every value is its default.
class ServiceBindings {
  public:
    /// Called during start-up, once the SDK set-up modules exist (ServicesController's
    /// FacebookSdk(), FirebaseSdk(), SetUpFirebase()).
    using SinkFactory = std::function<AnalyticSinks(ServicesController&)>;
    /// Gets the normal store the values live in.
    using ABTestFactory = std::function<std::unique_ptr<IAnalyticABTestService>(IDataService& normal)>;

    static void SetSinkFactory(SinkFactory factory) { Sinks() = std::move(factory); }
    static void SetABTestFactory(ABTestFactory factory) { ABTest() = std::move(factory); }
    static SinkFactory& Sinks() { return engine::ContextState<Factories>().sinks; }
    static ABTestFactory& ABTest() { return engine::ContextState<Factories>().abTest; }
    static void Reset() {
        Sinks() = nullptr;
        ABTest() = nullptr;
    }

  private:
    struct Factories {
        SinkFactory sinks;
        ABTestFactory abTest;
    };
};

}  // namespace Korvo
