#pragma once
// Draws a flat strip mesh of fixed half-width that follows the pointer over a
// 3D drawing surface, shown through the mesh filter of its own object, and
// hands each finished strip to OnHandLifted's listeners (who own it from then
// on; the drawer shows it no more).
//
// Strip layout: vertices in pairs along the stroke, pair j at 2j (left of the
// direction of travel) and 2j + 1 (right); the first two pairs sit at the
// start point. Triangles (0, 3, 1), (1, 3, 2), then for each pair j >= 2
// (2j - 2, 2j, 2j - 1) and (2j - 1, 2j, 2j + 1). Every texture coordinate is (0, 0).

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <cstdint>
#include <memory>

namespace VornGames {

class MeshDrawer : public engine::Component {
public:
    static constexpr float kRayLength = 200.0f;  // world units along the pointer's ray

    static void Reflect(engine::TypeBuilder<MeshDrawer>& t) {
        t.Field("drawLayer", &MeshDrawer::drawLayer)
            .Field("drawlineThickness", &MeshDrawer::drawlineThickness)
            .Field("minDistance", &MeshDrawer::minDistance);
    }

    // The finished strip (null for a release over the surface before any stroke).
    [[nodiscard]] engine::EventSink<std::shared_ptr<engine::Mesh>> OnHandLifted() {
        return engine::EventSink<std::shared_ptr<engine::Mesh>>(onHandLifted_);
    }
    [[nodiscard]] bool IsSketching() const { return isSketching; }
    [[nodiscard]] const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh; }

protected:
    void Awake() override;
    void Update() override;

private:
    void BeginStrip(engine::Vec3 p);
    void GrowStrip(engine::Vec3 p);
    void EndStroke();

    engine::Event<std::shared_ptr<engine::Mesh>> onHandLifted_;
    std::uint32_t drawLayer = 0;
    float drawlineThickness = 0.0f;
    float minDistance = 0.2f;
    bool isSketching = false;
    engine::Handle<engine::MeshFilter> meshFilter;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Vec3 lastMousePosition{};
};

}  // namespace VornGames
