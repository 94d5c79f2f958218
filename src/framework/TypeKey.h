#pragma once

/// A key per type that works with types only forward-declared at the point of use, so a
/// registry lookup never needs the full definition of what it hands out.
using TypeKey = const void*;

template <class T>
TypeKey KeyOf() {
    static const char s_Key = 0;
    return &s_Key;
}
