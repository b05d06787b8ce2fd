#pragma once
// What an animation does to its objects at one moment: an offset per animated object, layered on top of
// the object's own placement. Paths name the objects: "" is the animated object itself, "Wing" the first
// descendant of that name, "Body/Wing" a child "Wing" of that.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct PoseOffset {
    Vec3 position;             // added to the local position
    Quat rotation;             // turns the object about its own axes, after its local rotation
    Vec3 scale = Vec3::one();  // multiplies the local scale

    void Translate(Vec3 d) { position += d; }
    void Rotate(Quat q) { rotation = rotation * q; }
    void ScaleBy(Vec3 s) { scale = Scale(scale, s); }

    static PoseOffset Blend(const PoseOffset& a, const PoseOffset& b, float t);
};

class Pose {
public:
    struct Entry {
        std::string path;
        PoseOffset offset;
    };

    PoseOffset& root() { return at(""); }
    PoseOffset& at(std::string_view path);
    const PoseOffset* find(std::string_view path) const;
    // Every offset back to none; the entries stay, so a pose sampled every frame allocates once.
    void Clear();
    const std::vector<Entry>& entries() const { return entries_; }

    // out = a blended towards b by t (0 is a, 1 is b); a path missing on one side counts as no offset.
    static void Blend(const Pose& a, const Pose& b, float t, Pose* out);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
