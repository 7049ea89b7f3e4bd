/*
 * Turns the object's local points into a world-space VertexPath and caches it. The setters clear
 * built_, and GetPath compares the placement with the one last used, so the next query after
 * either kind of change rebuilds the path.
 */
#include "engine/path/PathCreator.h"

#include "engine/core/GameObject.h"

namespace engine {

void PathCreator::Reflect(TypeBuilder<PathCreator>& t) {
    t.Field("points", &PathCreator::points)
        .Field("isClosedLoop", &PathCreator::isClosedLoop)
        .Field("smooth", &PathCreator::smooth)
        .Field("resolution", &PathCreator::resolution);
}

bool PathCreator::PlacementChanged() const {
    const Transform& t = GetTransform();
    // Position, rotation and scale are compared exactly, so even a tiny movement counts as a
    // change.
    return !(t.GetPosition() == builtPosition_ && t.GetRotation() == builtRotation_ && t.GetLossyScale() == builtScale_);
}

// The reference is to the cached path, whose contents are replaced by the next rebuild.
const VertexPath& PathCreator::GetPath() const {
    // Followers ask every frame: the path is rebuilt only when something moved.
    if (built_ && !PlacementChanged()) return path_;
    const Transform& t = GetTransform();
    std::vector<Vec3> world;
    world.reserve(points.size());
    for (const Vec3& p : points) world.push_back(t.TransformPoint(p));
    // `resolution` matters only for smooth paths; otherwise the points are used as they are.
    path_ = smooth ? VertexPath::Smooth(world, isClosedLoop, resolution) : VertexPath(world, isClosedLoop);
    builtPosition_ = t.GetPosition();
    builtRotation_ = t.GetRotation();
    builtScale_ = t.GetLossyScale();
    built_ = true;
    return path_;
}

Vec3 PathCreator::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    // A path without points stays at its object.
    if (points.empty()) return GetTransform().GetPosition();
    return GetPath().GetPointAtDistance(distance, end);
}

void PathCreator::SetPoints(std::span<const Vec3> value) {
    points.assign(value.begin(), value.end());
    // Needed because GetPath does not compare the points themselves: without it, the old path
    // would be returned until the object moved.
    built_ = false;
}

void PathCreator::SetClosedLoop(bool closed) {
    isClosedLoop = closed;
    built_ = false;
}

void PathCreator::SetSmooth(bool value) {
    smooth = value;
    built_ = false;
}

void PathCreator::SetResolution(int value) {
    resolution = value;
    built_ = false;
}

}  // namespace engine
