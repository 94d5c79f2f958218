#pragma once
#include "services/controller/ServiceBindings.h"

namespace Korvo {

class ServicesController;

/// The services controller's analytics sinks, in push order: Facebook, Firebase, Adjust,
/// over the controller's SDK set-ups and its Adjust tokens. The controller calls this during
/// its start-up (through ServiceBindings) unless analytics are switched off, in which case it
/// keeps its logging sink.
AnalyticSinks BindAnalyticsSinks(ServicesController& services);

/// Plugs the sinks above and the A/B assignment module into the services controller's
/// start-up. The program calls it once before the scene starts.
void InstallAnalyticsBindings();

}  // namespace Korvo
