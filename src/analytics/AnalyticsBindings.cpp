/*
 * Connects the analytics sinks and the A/B test module to the services layer through factories
 * registered on ServiceBindings. InstallAnalyticsBindings only registers them; sinks are built
 * when the sink factory is called with a ServicesController.
 */
#include "analytics/AnalyticsBindings.h"

#include "analytics/abtest/AnalyticABTestModule.h"
#include "analytics/sinks/AdjustAnalyticModule.h"
#include "analytics/sinks/FBAnalyticEvent.h"
#include "analytics/sinks/FirebaseAnalyticModule.h"
#include "engine/time/Log.h"
#include "services/controller/ServicesController.h"

namespace Korvo {

// A missing SDK is logged and its sink left out, so the others still work. The order is Facebook,
// Firebase, Adjust; with neither of the first two, the list holds Adjust alone.
AnalyticSinks BindAnalyticsSinks(ServicesController& services) {
    AnalyticSinks built;
    if (engine::FacebookSdk* facebook = services.FacebookSdk()) {
        built.sinks.push_back(std::make_shared<FBAnalyticEvent>(*facebook));
    } else {
        engine::Log::Error("Analytics: no Facebook SDK on the services controller; Facebook sink left out");
    }
    engine::FirebaseAnalytics* firebase = services.FirebaseSdk();
    ISetUpSdkService* firebaseSetUp = services.SetUpFirebase();
    if (firebase && firebaseSetUp) {
        // The same object is kept under its concrete type and in the general list, so both refer
        // to one module.
        built.firebase = std::make_shared<FirebaseAnalyticModule>(*firebaseSetUp, *firebase);
        built.sinks.push_back(built.firebase);
    } else {
        engine::Log::Error(
            "Analytics: no Firebase set-up on the services controller; Firebase sink left out");
    }
    const PlatformConfig& adjust = services.config.adjustConfig;
    built.sinks.push_back(std::make_shared<AdjustAnalyticModule>(adjust.androidID, adjust.iosID));
    return built;
}

void InstallAnalyticsBindings() {
    ServiceBindings::SetSinkFactory(BindAnalyticsSinks);
    // Each call creates a new module around the given data service and hands ownership to the
    // caller.
    ServiceBindings::SetABTestFactory([](IDataService& normal) -> std::unique_ptr<IAnalyticABTestService> {
        return std::make_unique<AnalyticABTestModule>(normal);
    });
}

}  // namespace Korvo
