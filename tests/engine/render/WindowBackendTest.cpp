/*
 * Tests the backend that owns a real window, using SDL's dummy driver so that no display is
 * needed, and compares it with the headless one where they must differ. The driver is chosen
 * through an environment variable, which has to be set before the window is created. Errors come
 * back as a null result and one line of text. The remaining tests cover loading picture files and
 * taking a screenshot whose size does not depend on the window.
 */
#include "engine/render/WindowBackend.h"

#include "RenderFixture.h"

#include "engine/render/HeadlessBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

using namespace engine;
using namespace rendertest;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The name is kept as a pointer, so it must outlive this object, as a string literal does. The
    // old value is copied, because the text getenv points to may change once setenv runs.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again rather than left empty, since the
        // two can mean different things to its reader.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WindowBackend, WithNoDisplayItFailsWithOneLine) {
    // A video driver that does not exist fails the way a machine without a display does.
    ScopedEnv driver("SDL_VIDEODRIVER", "nodisplay");
    std::string error;
    auto window = WindowBackend::Create({}, error);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(WindowBackend, AnInvisibleDriverCountsAsNoDisplayUnlessAskedFor) {
    // The first name is the driver in use and the second the one that was asked for; empty means
    // no request.
    EXPECT_TRUE(WindowBackend::ShowsNothing("offscreen", ""));
    EXPECT_TRUE(WindowBackend::ShowsNothing("dummy", ""));
    EXPECT_FALSE(WindowBackend::ShowsNothing("offscreen", "offscreen"));
    EXPECT_FALSE(WindowBackend::ShowsNothing("x11", ""));
    EXPECT_FALSE(WindowBackend::ShowsNothing("wayland", ""));
}

TEST(WindowBackend, OpensOnTheDummyDriverAndLetterboxesItsWindow) {
    // Declared before the window, so it is destroyed after it and the variable holds for the
    // window's whole life.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    std::string error;
    WindowSettings settings;
    settings.width = 1000;
    settings.height = 1170;
    settings.vsync = false;
    auto window = WindowBackend::Create(settings, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_TRUE(window->HasWindow());
    const Letterbox box = window->GetLetterbox();
    // The scale is the smaller of 1000/1080 and 1170/2340, which is 0.5. The picture is then 540
    // wide, and half of the remaining 460 is the left bar of 230.
    EXPECT_NEAR(box.x, 230.0f, 1e-3f);
    EXPECT_NEAR(box.scale, 0.5f, 1e-6f);
    EXPECT_NEAR(window->FeatherPixels(), 2.0f, 1e-3f) << "one window pixel is two logical pixels";

    DrawList list;
    list.AddCircle({540, 1170}, 100, {1, 0, 0, 1});
    ImageStore images;
    window->Present(list, images, {0, 0, 1, 1});  // shows without failing
}

TEST(WindowBackend, TypingAndTheClipboardAreTheWindowsAndAHeadlessRunHasNeither) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    std::string error;
    auto window = WindowBackend::Create({}, error);
    ASSERT_NE(window, nullptr) << error;
    window->SetTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    window->SetTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The text ends in a two-byte UTF-8 character, so a clipboard that handled only ASCII would
    // fail.
    ASSERT_EQ(SDL_SetClipboardText("Vorn \xC3\xA9"), 0) << SDL_GetError();
    EXPECT_EQ(window->GetClipboardText(), "Vorn \xC3\xA9");

    HeadlessBackend headless;
    // The window is still open and the clipboard still holds the text, so the headless backend
    // really has to ignore both.
    headless.SetTextInput(true);
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(headless.GetClipboardText(), "");
}

TEST(ImageStore, LoadsAPictureFileOrSaysWhyNot) {
    ImageStore images;
    std::string error;
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "brimful-image-store.png";
    SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SavePNG(dot.get(), file.string().c_str()), 0) << IMG_GetError();
    const ImageId id = images.Load(file, error);
    // The file goes before the image is examined, so the store must hold its own pixels. The
    // second load of the same path must then fail instead of returning the earlier image.
    std::filesystem::remove(file);
    ASSERT_NE(id, kNoImage) << error;
    EXPECT_EQ(images.Find(id)->surface->w, 3);
    EXPECT_EQ(images.Load(file, error), kNoImage);
    EXPECT_NE(error, "");
}

TEST(WindowBackend, TheScreenshotOfAWindowedRunIsTheFullLogicalFrame) {
    // The window is a quarter of the logical size; the shot is still 1080 x 2340.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    std::string error;
    WindowSettings settings;
    // The scale is 900/2340, about 0.385, so the picture is about 415 wide with bars of about 62
    // on each side. A copy of the window itself would show a bar at pixel (3, 3).
    settings.width = 540;
    settings.height = 900;
    settings.vsync = false;
    auto window = WindowBackend::Create(settings, error);
    ASSERT_NE(window, nullptr) << error;
    Engine e;
    // The renderer takes ownership and the local pointer is null from here on, so the backend is
    // reached through the renderer.
    Renderer& renderer = e.AddSubsystem<Renderer>(std::move(window));
    GameObject& cam = e.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetBackgroundColor({0, 0, 1, 1});
    auto& ball = e.CreateObject("Ball").AddComponent<SpriteRenderer>();
    ball.SetShape(SpriteShape::Circle);
    ball.SetColor({1, 0, 0, 1});
    ball.SetSize({2, 2});
    e.RunFrames(2);
    ASSERT_TRUE(renderer.GetBackend().HasWindow());

    const testsupport::TempFolder dir("brimful-window");
    const auto file = dir / "shot.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file, error)) << error;
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, 1080);
    ASSERT_EQ(rgba->h, 2340);
    EXPECT_EQ(PixelAt(rgba.get(), 540, 1170), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(rgba.get(), 3, 3), (Rgba{0, 0, 255, 255})) << "the background, not a letterbox bar";
}

}  // namespace
