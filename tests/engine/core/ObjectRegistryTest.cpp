// The handle registry over many scene loads: what it holds stays flat, and an
// empty handle still names what it pointed at.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Two levels of a few hundred objects that take the same slots in turn, each
// dying under a name of its own, as a soak through the build does.
void MakeTwoLevels(Engine& e) {
    const auto level = [&e](std::string prefix) {
        return [&e, prefix](Scene& scene) {
            for (int i = 0; i < 300; ++i) {
                GameObject& o = e.CreateObjectIn(scene, prefix + std::to_string(i), nullptr);
                e.CreateObjectIn(scene, "Child", &o.GetTransform());
            }
        };
    };
    e.SetBuildList({{"a", level("Ball")}, {"b", level("Cup")}});
}

TEST(ObjectRegistry, HoldsNoMoreBytesAfterAThousandLoadsOnceEverySlotsHistoryIsFull) {
    Engine e;
    MakeTwoLevels(e);
    const auto load = [&e](int n) {
        ASSERT_TRUE(e.LoadSceneNow(n % 2));
        e.RunFrame();
    };
    // Every load changes what dies in each slot, so each one would add history.
    constexpr int kSettlingLoads = 100;
    static_assert(ObjectRegistry::kHistoryPerSlot < kSettlingLoads);
    for (int n = 0; n < kSettlingLoads; ++n) load(n);
    const std::size_t settled = e.GetRegistry().HeldBytes();
    constexpr int kLoads = 1000;
    for (int n = 0; n < kLoads; ++n) load(n);
    // Growing by even 100 bytes a load would show as 100,000 here.
    EXPECT_LT(e.GetRegistry().HeldBytes(), settled + kLoads) << "held " << settled << " bytes before";
}

TEST(ObjectRegistry, AnEmptyHandleNamesWhatItPointedAtAfterItsSlotIsReused) {
    Engine e;
    MakeTwoLevels(e);
    ASSERT_TRUE(e.LoadSceneNow(0));
    Handle<GameObject> ball(e.Find("Ball7"));
    ASSERT_TRUE(ball);
    const std::uint32_t reloads = ObjectRegistry::kHistoryPerSlot - 1;
    for (std::uint32_t n = 1; n <= reloads; ++n) ASSERT_TRUE(e.LoadSceneNow(static_cast<int>(n % 2)));
    EXPECT_FALSE(ball);
    EXPECT_EQ(ObjectRegistry::DescribeStale(ball.Id()), "Ball7 (destroyed)");
    // Past the slot's history the text is let go; the handle still reads as empty.
    for (int n = 0; n < 4; ++n) ASSERT_TRUE(e.LoadSceneNow(n % 2));
    EXPECT_FALSE(ball);
    EXPECT_EQ(ObjectRegistry::DescribeStale(ball.Id()), "destroyed object");
}

}  // namespace
