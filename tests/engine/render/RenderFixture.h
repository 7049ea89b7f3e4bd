#pragma once
// A headless engine with a Renderer and a main camera at (0, 0, -10) looking at
// the origin, and helpers that read pixels of the last frame.

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace rendertest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Within `tolerance` per channel.
inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A pixel of a 1080 x 2340 RGBA32 surface, at logical (x, y) with y up.
inline Rgba PixelAt(SDL_Surface* s, int x, int y) {
    const int row = s->h - 1 - y;
    const auto* p = static_cast<const Uint8*>(s->pixels) + row * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr engine::Color kBackground{0.0f, 0.0f, 1.0f, 1.0f};  // pure blue
    static constexpr Rgba kBackgroundRgba{0, 0, 255, 255};

    RenderFixture() : renderer(e.AddSubsystem<engine::Renderer>()) {
        engine::GameObject& cam = e.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetBackgroundColor(kBackground);
    }

    // Runs a frame and renders what it showed.
    engine::SurfacePtr Frame() {
        e.RunFrame();
        std::string error;
        engine::SurfacePtr s = engine::RenderToSurface(renderer.LastFrame(), renderer.GetImages(), renderer.LastBackground(), error);
        EXPECT_TRUE(s) << error;
        return s;
    }

    // The logical pixel under a world point.
    Rgba At(SDL_Surface* s, engine::Vec3 world) const {
        const engine::Vec3 p = camera->WorldToScreenPoint(world);
        return PixelAt(s, static_cast<int>(p.x), static_cast<int>(p.y));
    }

    engine::Engine e;
    engine::Renderer& renderer;
    engine::Camera* camera = nullptr;
};

}  // namespace rendertest
