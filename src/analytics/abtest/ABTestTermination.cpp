/*
 * Reports a broken A/B configuration, then ends the run through one handler slot in the engine's
 * context state, which SetHandler fills and Terminate reads.
 */
#include "analytics/abtest/ABTestTermination.h"

#include <cstdio>
#include <cstdlib>

#include "engine/context/Context.h"
#include "engine/time/Log.h"

namespace Korvo {

namespace {
struct Termination {
    ABTestTermination::Handler handler;
};
ABTestTermination::Handler& CurrentHandler() {
    return engine::ContextState<Termination>().handler;
}
}  // namespace

void ABTestTermination::Terminate(const std::string& reason) {
    const std::string text = "AB invalid configuration, the game stops: " + reason;
    engine::Log::Exception(text);
    // The developer switch may have silenced the log; an abort must still say why.
    if (!engine::Log::Enabled()) std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    // An empty std::function tests false, so a null handler leads to the abort. When a set handler
    // returns, Terminate returns too and its caller runs on.
    if (const Handler& handler = CurrentHandler()) {
        handler(reason);
        return;
    }
    std::abort();
}

void ABTestTermination::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

}  // namespace Korvo
