#pragma once
#include "util/FieldTable.h"

// A record's field list, written once with each name taken from its member:
//   struct BallConfig { int amount; ...; PX_RECORD_FIELDS(BallConfig, PX_FIELD(amount) PX_FIELD(ballPrefab))
//   };
// For a table built in a .cpp: `using Self = R;` then `FieldTable<R>() PX_FIELD(a) PX_FIELD(b)`.
#define PX_FIELD(member) .Add(#member, &Self::member)
#define PX_RECORD_FIELDS(R, fields)                                \
    static const Korvo::FieldTable<R>& Fields() {                  \
        using Self = R;                                            \
        static const auto s_Table = Korvo::FieldTable<R>() fields; \
        return s_Table;                                            \
    }
