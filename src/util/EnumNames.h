#pragma once
#include <array>
#include <cstddef>

namespace Korvo {

/// Specialise for an enumeration whose values run 0..N-1 to let JSON name them:
///   template <> struct EnumNames<BallSize> { static constexpr std::array<const char*, 4> names{"XL", ...};
///   };
/// Enumerations are written as their numbers; reading takes a number or a name.
template <class E>
struct EnumNames {
    static constexpr std::array<const char*, 0> names{};
};

template <class E>
constexpr bool HasEnumNames() {
    return EnumNames<E>::names.size() > 0;
}

/// The name of `value`, or "" when it has none.
template <class E>
constexpr const char* EnumName(E value) {
    const auto i = static_cast<size_t>(value);
    return i < EnumNames<E>::names.size() ? EnumNames<E>::names[i] : "";
}

}  // namespace Korvo
