#pragma once
#include <functional>
#include <string>

namespace engine {

class MainThreadQueue;

/// The platform's advertising identifier: a random per-installation UUID kept in the data
/// dir file `advertising-id`, made on first use. Requests complete through the main-thread
/// queue, as the phone platforms answer asynchronously.
class AdvertisingId {
  public:
    /// `error` is empty on success; tracking follows the setting "advertisingId.tracking".
    using Callback =
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    static constexpr const char* FILE_NAME = "advertising-id";

    /// The callback runs in a later Drain of `queue` (null: MainThreadQueue::Main()).
    static void Request(Callback callback, MainThreadQueue* queue = nullptr);
    /// Reads the identifier, making and storing a new one when the file is missing or not a
    /// UUID (with a warning naming it). Empty when no identifier could be made.
    static std::string Current();
    static bool IsUuid(const std::string& text);
};

}  // namespace engine
