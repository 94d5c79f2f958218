#pragma once

namespace engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

/// Whether the device believes it can reach the internet. Desktops report the local network
/// unless the setting "net.reachable" is false (to play the offline paths).
class Network {
  public:
    static NetworkReachability Reachability();
    static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }
};

}  // namespace engine
