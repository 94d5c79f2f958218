#pragma once

/// The pattern of a plain record.
struct Empty {
    int emptyData = 0;
};

enum class _EmptyEnum { ENUM_1 = 0, ENUM_2 = 1 };
