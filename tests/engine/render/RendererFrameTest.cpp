/*
 * Checks which frame the renderer keeps as the last one shown, and that steady scenes stop
 * allocating. A frame that ends with its scene being replaced is not presented, so LastFrame and
 * LastBackground stay those of the frame before. In a steady scene the renderer alternates between
 * two draw lists, and their buffers should settle at a fixed size and address.
 */
#include "RenderFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;
using namespace rendertest;

namespace {

// Sends the game on to another scene on its first frame, as a level that redirects does.
class Redirect : public Component {
public:
    // Index 1 refers to the build list that the test sets, where it is the plain green level.
    void Start() override { GetEngine().LoadScene(1); }
};

// Gives the box and the background the same colour, so a pixel anywhere tells which scene was
// drawn. The colour and flag are captured by value because the builder runs later, when the scene
// is loaded.
SceneBuilder SceneWithBox(Color color, bool redirects) {
    return [color, redirects](Scene& scene) {
        Engine& e = scene.GetEngine();
        GameObject& cam = e.CreateObjectIn(scene, "Main Camera", nullptr);
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().SetBackgroundColor(color);
        GameObject& box = e.CreateObjectIn(scene, "Box", nullptr);
        auto& sprite = box.AddComponent<SpriteRenderer>();
        sprite.SetColor(color);
        sprite.SetSize({4, 4});
        if (redirects) box.AddComponent<Redirect>();
    };
}

class RendererFrames : public RenderFixture {};

TEST_F(RendererFrames, AFrameEndingInASceneReplacementIsNeverShown) {
    e.SetBuildList({{"Redirect", SceneWithBox({1, 0, 0, 1}, true)}, {"Level", SceneWithBox({0, 1, 0, 1}, false)}});
    // Puts a known blue frame in place, which the checks below expect to find again.
    Frame();  // the fixture's own scene, shown once
    ASSERT_TRUE(e.LoadSceneNow(0));
    SurfacePtr s = Frame();
    EXPECT_FALSE(e.LastFramePresented());
    // Read at fixed pixels, with (540, 1170) the screen's centre, because At projects through the
    // camera of the fixture's own scene, which has been replaced.
    EXPECT_EQ(PixelAt(s.get(), 540, 1170), kBackgroundRgba) << "the redirecting scene's box is never seen";
    EXPECT_EQ(PixelAt(s.get(), 3, 3), kBackgroundRgba) << "nor its background: the kept frame is the one before";

    s = Frame();
    EXPECT_TRUE(e.LastFramePresented());
    EXPECT_EQ(PixelAt(s.get(), 540, 1170), (Rgba{0, 255, 0, 255}));
}

TEST_F(RendererFrames, ASteadySceneReusesTheFrameBuffers) {
    for (int i = 0; i < 20; ++i) {
        GameObject& ball = e.CreateObject("Ball");
        // The balls run from x -4 to 3.6, spaced by their own width.
        ball.GetTransform().SetPosition({-4.0f + 0.4f * static_cast<float>(i), 0, 0});
        auto& sprite = ball.AddComponent<SpriteRenderer>();
        sprite.SetShape(SpriteShape::Circle);
        sprite.SetColor({1, 1, 1, 1});
        sprite.SetSize({0.4f, 0.4f});
    }
    auto& line = e.CreateObject("Line").AddComponent<LineRenderer>();
    const Vec3 points[] = {{-3, -3, 0}, {0, -4, 0}, {3, -3, 0}};
    line.SetPositions(points);
    line.SetColor({1, 1, 1, 1});
    auto& label = e.CreateObject("Label").AddComponent<TextLabel>();
    label.SetText("<b>Level</b> 4");
    label.SetColor({1, 1, 1, 1});
    auto& sparks = e.CreateObject("Sparks").AddComponent<ParticleSystem>();
    sparks.SetLooping(true);
    sparks.SetStartColor({1, 1, 1, 1});

    // The renderer swaps two lists each shown frame, so compare every other frame.
    e.RunFrames(120);
    const DrawList& even = renderer.LastFrame();
    const DrawVertex* vertices = even.Vertices().data();
    const int* indices = even.Indices().data();
    const DrawCommand* commands = even.Commands().data();
    const std::size_t vertexCount = even.Vertices().size();
    // Without this guard, lists that stayed empty would pass the address checks below.
    ASSERT_GT(vertexCount, 0u);
    for (int i = 0; i < 30; ++i) {
        // Two frames lead back to the same list of the pair. A vector that reallocated would most
        // likely have moved, so an unchanged address means that its buffer was reused.
        e.RunFrames(2);
        const DrawList& again = renderer.LastFrame();
        EXPECT_EQ(again.Vertices().data(), vertices) << "frame " << i;
        EXPECT_EQ(again.Indices().data(), indices);
        EXPECT_EQ(again.Commands().data(), commands);
    }
    EXPECT_EQ(renderer.GetTextCache().Count(), 1u) << "the label is set once";
}

}  // namespace
