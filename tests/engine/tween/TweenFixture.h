#pragma once
// A headless engine with one object to animate; frames are 1/60 s.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brimtest {

struct TweenFixture : ::testing::Test {
    engine::Engine e;
    engine::GameObject& object = e.CreateObject("Box");
    engine::Transform& t = object.GetTransform();
    std::vector<std::string> log;

    [[nodiscard]] std::int64_t Frame() const { return e.GetTime().frameCount; }
    // A callback that writes `what@frame` to the log.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(Frame())); };
    }
};

inline void ExpectVec(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace brimtest
