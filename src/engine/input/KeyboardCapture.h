#pragma once
#include <functional>

namespace engine {

/// Who holds the keyboard besides the game: a text field being typed in, the developer GUI,
/// an advert or a modal window each add a query, and a game's own keys stay quiet while any
/// of them answers yes. Main thread only, like the rest of the input.
class KeyboardCapture {
  public:
    using Query = std::function<bool()>;

    /// Adds a query; the token removes it again.
    static int Add(Query query);
    static void Remove(int token);
    /// Whether any query answers yes now.
    static bool Captured();
};

}  // namespace engine
