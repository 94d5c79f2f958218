/*
 * Keeps a list of yes-or-no queries and tells whether one of them claims the keyboard. Add hands
 * out a rising token, Remove erases by that token, and Captured asks in order of adding and stops
 * at the first yes.
 */
#include "engine/input/KeyboardCapture.h"

#include <utility>
#include <vector>

#include "engine/context/Context.h"

namespace engine {
namespace {

struct Registry {
    std::vector<std::pair<int, KeyboardCapture::Query>> queries;
    int next = 1;
};

Registry& R() {
    return ContextState<Registry>();
}

}  // namespace

int KeyboardCapture::Add(Query query) {
    const int token = R().next++;
    R().queries.emplace_back(token, std::move(query));
    return token;
}

void KeyboardCapture::Remove(int token) {
    // An unknown or already removed token erases nothing.
    std::erase_if(R().queries, [token](const auto& q) { return q.first == token; });
}

bool KeyboardCapture::Captured() {
    // By index: a query may add another while it is asked.
    for (size_t i = 0; i < R().queries.size(); ++i) {
        const Query& query = R().queries[i].second;
        // An empty query counts as a no.
        if (query && query()) return true;
    }
    return false;
}

}  // namespace engine
