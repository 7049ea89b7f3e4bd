#pragma once
// An editor-authored path on a scene object: control points in the object's
// local space (so the path moves, turns and scales with it), open or closed,
// straight between the points or smoothed through them. Followers ask it for
// the world point at a distance along it.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/path/VertexPath.h"

#include <span>
#include <vector>

namespace engine {

class PathCreator : public Component {
public:
    static void Reflect(TypeBuilder<PathCreator>& t);

    // The path in world space, rebuilt when a setting or the object's placement changed.
    [[nodiscard]] const VertexPath& GetPath() const;

    [[nodiscard]] float GetLength() const { return GetPath().GetLength(); }
    [[nodiscard]] Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    [[nodiscard]] Quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const {
        return GetPath().GetRotationAtDistance(distance, end);
    }

    // Control points, local to the object.
    [[nodiscard]] const std::vector<Vec3>& GetPoints() const { return points; }
    void SetPoints(std::span<const Vec3> value);
    // A closed loop runs on from the last point back to the first (default false).
    [[nodiscard]] bool IsClosedLoop() const { return isClosedLoop; }
    void SetClosedLoop(bool closed);
    // A Catmull-Rom curve through the points, `resolution` samples a segment (default off, 8).
    [[nodiscard]] bool IsSmooth() const { return smooth; }
    void SetSmooth(bool value);
    [[nodiscard]] int GetResolution() const { return resolution; }
    void SetResolution(int value);

private:
    [[nodiscard]] bool PlacementChanged() const;

    std::vector<Vec3> points;
    bool isClosedLoop = false;
    bool smooth = false;
    int resolution = 8;

    // The world-space path, built on demand from the fields and the placement it was built for.
    mutable VertexPath path_;
    mutable bool built_ = false;
    mutable Vec3 builtPosition_{};
    mutable Quat builtRotation_{};
    mutable Vec3 builtScale_{};
};

}  // namespace engine
