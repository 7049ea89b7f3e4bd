/*
 * Checks that the rendering components survive being loaded from a scene file and being copied.
 * The types are registered with the engine first, then a scene is loaded or an object
 * instantiated, and the fields are read back through the components' getters. The expected values
 * mirror a JSON scene among the test assets, so the two have to be changed together.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(RenderTypes, ASceneFileSetsEveryRendererField) {
    Engine e;
    // This has to come before the load, which needs the registered types to create the components
    // that the file names.
    RegisterRenderTypes(e.GetTypes());
    auto& loader = data::InstallLoaders(e, std::string(BRIMFUL_TEST_DATA_DIR) + "/engine/render/assets");
    e.LoadSceneNow(loader.SceneFile("scenes/render_fields.json"));

    Camera* cam = Camera::Main(e);
    // A fatal check, because the pointer is dereferenced in the lines that follow.
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->GetOrthographicSize(), 5.0f);
    // A colour channel given as a byte becomes a fraction of 255: 0x20 is 32, or about 0.125.
    EXPECT_NEAR(cam->GetBackgroundColor().g, 0x20 / 255.0f, 1e-6f);

    auto* cup = e.Find("Cup")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(cup->GetShape(), SpriteShape::Cup);
    EXPECT_EQ(cup->GetSize(), (Vec2{2, 1.5f}));
    EXPECT_TRUE(cup->GetFlipX());
    EXPECT_EQ(cup->GetSortingOrder(), 3);

    auto* line = e.Find("Stroke")->GetComponent<LineRenderer>();
    EXPECT_EQ(line->GetPositionCount(), 3);
    EXPECT_FALSE(line->GetUseWorldSpace());
    EXPECT_FLOAT_EQ(line->GetWidth(), 0.2f);

    GameObject* plank = e.Find("Plank");
    EXPECT_EQ(plank->GetComponent<MeshFilter>()->GetSharedMesh()->VertexCount(), 3);
    EXPECT_EQ(plank->GetComponent<MeshRenderer>()->GetMaterial(), MeshMaterial::Dissolve);

    auto* boil = e.Find("Boil")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(boil->IsAlive()) << "playOnAwake off";

    auto* count = e.Find("Count")->GetComponent<TextLabel>();
    // The label keeps the tags as written; GetText does not return the parsed text.
    EXPECT_EQ(count->GetText(), "<b>3</b>/10");
    EXPECT_EQ(count->GetAlignment(), TextAlignment::UpperLeft);
}

TEST(RenderTypes, CopiesShareTheMeshAndKeepTheFields) {
    Engine e;
    RegisterRenderTypes(e.GetTypes());
    GameObject& original = e.CreateObject("Wood");
    original.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Quad({2, 1}));
    GameObject& copy = e.Instantiate(original);
    // This compares pointers, not contents: the copy refers to the very same mesh, so no vertices
    // are duplicated.
    EXPECT_EQ(copy.GetComponent<MeshFilter>()->GetSharedMesh(), original.GetComponent<MeshFilter>()->GetSharedMesh());
}

}  // namespace
