/*
 * Keeps offsets in a list keyed by path and mixes two such lists into a third. Lookups scan for an
 * exact match.
 */
#include "platform/engine/animation/Pose.h"

namespace engine {

PoseOffset PoseOffset::Blend(const PoseOffset& a, const PoseOffset& b, float t) {
    return {Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t), Lerp(a.scale, b.scale, t)};
}

PoseOffset& Pose::at(std::string_view path) {
    for (auto& e : entries_)
        if (e.path == path) return e.offset;
    // Growing the list can move its entries, so a reference from an earlier call may dangle once a
    // new path is added.
    entries_.push_back({std::string(path), {}});
    return entries_.back().offset;
}

const PoseOffset* Pose::find(std::string_view path) const {
    for (auto& e : entries_)
        if (e.path == path) return &e.offset;
    return nullptr;
}

void Pose::Clear() {
    for (auto& e : entries_) e.offset = {};
}

void Pose::Blend(const Pose& a, const Pose& b, float t, Pose* out) {
    // Resets paths left from an earlier blend, so `out` must be neither `a` nor `b`.
    out->Clear();
    static const PoseOffset kNone;
    for (auto& e : a.entries_) {
        const PoseOffset* other = b.find(e.path);
        out->at(e.path) = PoseOffset::Blend(e.offset, other ? *other : kNone, t);
    }
    for (auto& e : b.entries_)
        if (!a.find(e.path)) out->at(e.path) = PoseOffset::Blend(kNone, e.offset, t);
}

}  // namespace engine
