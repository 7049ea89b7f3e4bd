#include "engine/render/WindowBackend.h"

#include "RenderFixture.h"

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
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
    EXPECT_TRUE(WindowBackend::ShowsNothing("offscreen", ""));
    EXPECT_TRUE(WindowBackend::ShowsNothing("dummy", ""));
    EXPECT_FALSE(WindowBackend::ShowsNothing("offscreen", "offscreen"));
    EXPECT_FALSE(WindowBackend::ShowsNothing("x11", ""));
    EXPECT_FALSE(WindowBackend::ShowsNothing("wayland", ""));
}

TEST(WindowBackend, OpensOnTheDummyDriverAndLetterboxesItsWindow) {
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
    EXPECT_NEAR(box.x, 230.0f, 1e-3f);
    EXPECT_NEAR(box.scale, 0.5f, 1e-6f);
    EXPECT_NEAR(window->FeatherPixels(), 2.0f, 1e-3f) << "one window pixel is two logical pixels";

    DrawList list;
    list.AddCircle({540, 1170}, 100, {1, 0, 0, 1});
    ImageStore images;
    window->Present(list, images, {0, 0, 1, 1});  // shows without failing
}

}  // namespace
