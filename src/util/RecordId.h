#pragma once
#include <compare>
#include <typeindex>
#include <typeinfo>

namespace Korvo {

/// Which record a part of a loaded structure is: its address and type together, since a
/// record's first member shares its address.
struct RecordId {
    const void* address = nullptr;
    std::type_index type = typeid(void);

    template <class R>
    static RecordId Of(const R& record) {
        return {&record, typeid(R)};
    }
    bool operator==(const RecordId&) const = default;
    bool operator<(const RecordId& o) const {
        return address != o.address ? address < o.address : type < o.type;
    }
};

}  // namespace Korvo
