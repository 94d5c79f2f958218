/*
 * Asks Settings on every call and keeps no copy; ViaCarrierDataNetwork is never returned.
 */
#include "engine/platform/Network.h"

#include "engine/time/Settings.h"

namespace engine {

NetworkReachability Network::Reachability() {
    return Settings::GetBool("net.reachable", true) ? NetworkReachability::ViaLocalAreaNetwork
                                                    : NetworkReachability::NotReachable;
}

}  // namespace engine
