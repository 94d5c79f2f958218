/*
 * Offers list queries as static templates that take a callable for the test, key or conversion.
 * Forms with a result list clear it before reading the input, so the two must be different lists.
 * Element access by First, Last, Min and Max goes through one checked accessor, which throws on an
 * empty list, while the searches and folds give a neutral result instead.
 */
#pragma once
#include <stdexcept>
#include <utility>
#include <vector>

namespace Korvo::Linq {

/// List operations that fill a caller's result list (emptied first) so a caller can reuse
/// one list instead of allocating; the forms without a result list return a new one.
struct LinqHelper {
    template <class T, class F>
    static void Foreach(const std::vector<T>& items, F&& action) {
        for (const T& item : items) action(item);
    }

    template <class T, class F>
    static std::vector<T>& Where(const std::vector<T>& items, std::vector<T>& results, F&& func) {
        results.clear();
        for (const T& item : items) {
            if (func(item)) results.push_back(item);
        }
        return results;
    }
    template <class T, class F>
    static std::vector<T> Where(const std::vector<T>& items, F&& func) {
        std::vector<T> results;
        Where(items, results, func);
        return results;
    }

    // Folds from front to back, feeding each result into the next call; an empty list returns the
    // seed unchanged.
    template <class T, class A, class F>
    static A Aggregate(const std::vector<T>& items, A seed, F&& accumulator) {
        for (const T& item : items) seed = accumulator(seed, item);
        return seed;
    }

    // Stops at the first failing item, and is true for an empty list.
    template <class T, class F>
    static bool All(const std::vector<T>& items, F&& func) {
        for (const T& item : items) {
            if (!func(item)) return false;
        }
        return true;
    }
    // Stops at the first passing item, and is false for an empty list.
    template <class T, class F>
    static bool Any(const std::vector<T>& items, F&& func) {
        for (const T& item : items) {
            if (func(item)) return true;
        }
        return false;
    }

    template <class T, class F>
    static int FindIndex(const std::vector<T>& items, F&& func) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (func(items[i])) return int(i);
        }
        return -1;
    }
    /// The first passing item, or null.
    template <class T, class F>
    static const T* Find(const std::vector<T>& items, F&& func) {
        const int i = FindIndex(items, func);
        // The pointer refers into the caller's list, so it is valid only until that list
        // reallocates, drops the item or is destroyed.
        return i < 0 ? nullptr : &items[size_t(i)];
    }

    /// The smallest key (int or float, as `func` returns); an empty list fails.
    template <class T, class F>
    static auto Min(const std::vector<T>& items, F&& func) {
        // The first key is the starting value, so no artificial limit is needed, and the accessor
        // throws here when the list is empty.
        auto best = func(At(items, 0));
        for (size_t i = 1; i < items.size(); ++i) {
            auto key = func(items[i]);
            if (key < best) best = key;
        }
        return best;
    }
    template <class T, class F>
    static auto Max(const std::vector<T>& items, F&& func) {
        auto best = func(At(items, 0));
        for (size_t i = 1; i < items.size(); ++i) {
            auto key = func(items[i]);
            if (key > best) best = key;
        }
        return best;
    }

    /// Sorts in place, ascending by the float key, by exchanges (not stable).
    template <class T, class F>
    static std::vector<T>& OrderBy(std::vector<T>& items, F&& func) {
        // After each outer pass, position i holds the smallest remaining key: 3, 1, 2 becomes 1,
        // 3, 2 and then 1, 2, 3. The number of comparisons grows with the square of the size, and
        // each one calls func twice, so the key should be cheap and must not change between calls.
        for (size_t i = 0; i < items.size(); ++i) {
            for (size_t j = i + 1; j < items.size(); ++j) {
                // Keys are compared as floats, so large integers that round to the same float,
                // such as 16777216 and 16777217, count as equal and are not exchanged.
                if (float(func(items[i])) > float(func(items[j]))) std::swap(items[i], items[j]);
            }
        }
        return items;
    }

    template <class T, class F>
    static float Sum(const std::vector<T>& items, F&& func) {
        float sum = 0;
        // Each key is converted to float before it is added, so integer keys do not overflow but
        // large totals lose precision.
        for (const T& item : items) sum += float(func(item));
        return sum;
    }

    template <class S, class T>
    static std::vector<T>& ToList(const S& source, std::vector<T>& results) {
        results.clear();
        for (const auto& item : source) results.push_back(item);
        return results;
    }

    template <class T>
    static const T& First(const std::vector<T>& items) {
        return At(items, 0);
    }
    template <class T>
    static const T& Last(const std::vector<T>& items) {
        // For an empty list the subtraction wraps to the largest size_t, which the bounds check in
        // At rejects.
        return At(items, items.size() - 1);
    }

    template <class T, class R, class F>
    static std::vector<R>& Select(const std::vector<T>& items, std::vector<R>& results, F&& func) {
        results.clear();
        for (const T& item : items) results.push_back(func(item));
        return results;
    }

    /// Each item under its key; a repeated key fails (std::invalid_argument).
    template <class T, class Map, class F>
    static Map& ToDictionary(const std::vector<T>& items, Map& dictionary, F&& keySelector) {
        dictionary.clear();
        for (const T& item : items) {
            // For a map with unique keys, emplace keeps the existing entry and reports false on a
            // repeat. Items added before the repeat remain in the dictionary when this throws.
            if (!dictionary.emplace(keySelector(item), item).second)
                throw std::invalid_argument("ToDictionary: an item with the same key has already been added");
        }
        return dictionary;
    }

  private:
    template <class T>
    static const T& At(const std::vector<T>& items, size_t index) {
        if (index >= items.size()) throw std::out_of_range("LinqHelper: index out of range of an empty list");
        return items[index];
    }
};

}  // namespace Korvo::Linq
