/*
 * Lists and looks up what a frame's records hold, by linear scans in drawing order.
 */
#include "engine/render/FrameRecord.h"

namespace engine {

std::vector<std::string> CameraRecord::ObjectNames() const {
    std::vector<std::string> out;
    out.reserve(items.size());
    for (const DrawRecord& d : items) out.push_back(d.object);
    return out;
}

// The pointer aims into `items`, so adding records later can leave it dangling.
const DrawRecord* CameraRecord::Find(const std::string& object) const {
    for (const DrawRecord& d : items) {
        if (d.object == object) return &d;
    }
    return nullptr;
}

const CameraRecord* FrameRecord::FindCamera(const std::string& name) const {
    for (const CameraRecord& c : cameras) {
        if (c.camera == name) return &c;
    }
    return nullptr;
}

}  // namespace engine
