// What a level starts on its events (a ball caught, a button shown): tweens
// come from the pool and keep their accessors and callbacks inside
// std::function's own storage, so a start in a running level takes nothing
// from the heap once the pool has its records.

#include "AllocationCounter.h"
#include "SteadyScene.h"

#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace alloctest {
namespace {

class StartsInALevel : public ::testing::Test {
protected:
    StartsInALevel() {
        engine::Tweens::Of(e).SetCapacity(50, 10);
        engine::GameObject& root = e.CreateObject("Canvas", std::make_unique<engine::RectTransform>(), nullptr);
        root.AddComponent<engine::Canvas>();
        engine::GameObject& o = e.CreateObject("Badge", std::make_unique<engine::RectTransform>(), &root.GetTransform());
        image = &o.AddComponent<engine::Image>();
        rect = dynamic_cast<engine::RectTransform*>(&o.GetTransform());
        e.RunFrames(60);
    }

    // Allocations of the second of two starts, each left to finish first:
    // the first may still grow a pooled record's buffers.
    std::size_t SecondStart(const std::function<void()>& start) {
        start();
        e.RunFrames(60);
        AllocationCounter::Start();
        start();
        const std::size_t count = AllocationCounter::Stop();
        e.RunFrames(60);
        return count;
    }

    SteadyScene scene{ScenePieces{.tweens = true, .ui = true}};  // other tweens running alongside
    engine::Engine& e = scene.GetEngine();
    engine::Transform& star = e.CreateObject("Star").GetTransform();
    engine::Image* image = nullptr;
    engine::RectTransform* rect = nullptr;
};

TEST_F(StartsInALevel, PooledTweensStartWithoutAllocating) {
    using namespace engine::tween;
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    engine::Transform& t = star;
    engine::GameObject* badge = &image->GetGameObject();
    const Case cases[] = {
        {"punch scale", [&] { DoPunchScale(t, {0.2f, 0.2f, 0.0f}, 0.3f); }},
        {"move on one axis", [&] { DoMoveX(t, 1.0f, 0.3f); }},
        {"local move on one axis", [&] { DoLocalMoveY(t, 1.0f, 0.3f); }},
        {"scale", [&] { DoScale(t, 1.5f, 0.3f); }},
        {"rotate", [&] { DoRotate(t, {0.0f, 0.0f, 90.0f}, 0.3f); }},
        {"shake position", [&] { DoShakePosition(t, 0.3f, {0.1f, 0.1f, 0.0f}); }},
        {"fade", [&] { DoFade(*image, 0.0f, 0.3f); }},
        {"anchored move on one axis", [&] { DoAnchorPosY(*rect, 50.0f, 0.3f); }},
        {"completion callback", [&] { DoScaleX(t, 2.0f, 0.3f).OnComplete([badge] { badge->SetActive(true); }); }},
        {"sequence with a callback", [&] {
             engine::Tweens::Of(e).NewSequence().Append(DoMoveY(t, 2.0f, 0.2f)).AppendCallback([badge] {
                 badge->SetActive(true);
             });
         }},
    };
    for (const Case& c : cases) EXPECT_EQ(SecondStart(c.start), 0u) << c.name;
}

engine::Routine Blink() { co_await engine::WaitForSeconds{0.1f}; }

class Host : public engine::Component {};

// A routine's coroutine frame comes from the heap whatever the scheduler does,
// and the scheduler holds each routine in an entry of its own: two a start.
TEST_F(StartsInALevel, RoutineStartTakesItsFrameAndEntry) {
    Host& host = e.CreateObject("Host").AddComponent<Host>();
    e.RunFrame();
    EXPECT_LE(SecondStart([&] { host.StartRoutine(Blink()); }), 2u);
}

}  // namespace
}  // namespace alloctest
