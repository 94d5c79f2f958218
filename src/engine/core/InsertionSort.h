#pragma once
#include <iterator>
#include <utility>

namespace engine {

/// A stable sort in place that never allocates (std::stable_sort takes a buffer from the heap
/// on every call): for the short lists sorted every frame, cameras and canvases.
template <class It, class Less>
void InsertionSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *std::prev(j)); --j) *j = std::move(*std::prev(j));
        *j = std::move(value);
    }
}

}  // namespace engine
