// Finds by type walk per-type lists that the engine keeps as components come and
// go: these cases check that the lists always say what a walk of every live
// component would, in creation order, for base types, derived types and interfaces.

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Labelled : public engine::Component {
public:
    std::string label;
};
class Shape : public Labelled {};
class Round : public Shape {};
class Square : public Shape {};
class Pressable {  // an interface beside Component, found by a cross-cast
public:
    virtual ~Pressable() = default;
};
class Button : public Labelled, public Pressable {};

template <class T>
std::vector<std::string> Labels(const engine::Engine& e, bool includeInactive = false) {
    std::vector<std::string> out;
    for (T* t : e.FindObjectsOfType<T>(includeInactive)) out.push_back(dynamic_cast<Labelled&>(*t).label);
    return out;
}

template <class T>
T& Add(engine::Engine& e, const std::string& label) {
    T& c = e.CreateObject(label).AddComponent<T>();
    c.label = label;
    return c;
}

using Labels_ = std::vector<std::string>;

TEST(FindByType, ListsFollowComponentsAddedAndDestroyedAfterTheFirstFind) {
    engine::Engine e;
    Add<Round>(e, "r1");
    Add<Square>(e, "s1");
    EXPECT_EQ(Labels<Shape>(e), (Labels_{"r1", "s1"}));  // the list is made here
    Add<Button>(e, "b1");
    Round& r2 = Add<Round>(e, "r2");
    EXPECT_EQ(Labels<Shape>(e), (Labels_{"r1", "s1", "r2"})) << "a new one joins in creation order";
    EXPECT_EQ(Labels<Round>(e), (Labels_{"r1", "r2"})) << "a list made later starts from every live one";
    EXPECT_EQ(Labels<Labelled>(e), (Labels_{"r1", "s1", "b1", "r2"}));
    EXPECT_EQ(Labels<Pressable>(e), (Labels_{"b1"}));

    e.Destroy(r2.GetGameObject());
    EXPECT_EQ(Labels<Round>(e), (Labels_{"r1"})) << "waiting for destruction: no longer found";
    e.RunFrame();
    Add<Square>(e, "s2");  // a type judged before the newest lists were made
    EXPECT_EQ(Labels<Shape>(e), (Labels_{"r1", "s1", "s2"}));
    EXPECT_EQ(Labels<Round>(e), (Labels_{"r1"}));
    EXPECT_EQ(Labels<Square>(e), (Labels_{"s1", "s2"}));
    EXPECT_EQ(e.FindObjectOfType<Square>()->label, "s1");
}

TEST(FindByType, InactiveObjectsAndRemovedComponentsAndSceneChanges) {
    engine::Engine e;
    e.SetBuildList({{"one", [&e](engine::Scene& scene) {
                         e.CreateObjectIn(scene, "old", nullptr).AddComponent<Round>().label = "old";
                     }},
                    {"two", [&e](engine::Scene& scene) {
                         e.CreateObjectIn(scene, "new", nullptr).AddComponent<Round>().label = "new";
                     }}});
    ASSERT_TRUE(e.LoadSceneNow(0));
    Round& kept = Add<Round>(e, "kept");
    e.DontDestroyOnLoad(kept.GetGameObject());
    EXPECT_EQ(Labels<Round>(e), (Labels_{"old", "kept"}));
    ASSERT_TRUE(e.LoadSceneNow(1));
    EXPECT_EQ(Labels<Round>(e), (Labels_{"kept", "new"}));

    kept.GetGameObject().SetActive(false);
    EXPECT_EQ(Labels<Round>(e), (Labels_{"new"}));
    EXPECT_EQ(Labels<Round>(e, true), (Labels_{"kept", "new"}));

    Round& extra = kept.GetGameObject().AddComponent<Round>();
    extra.label = "extra";
    EXPECT_EQ(Labels<Round>(e, true), (Labels_{"kept", "new", "extra"}));
    e.Destroy(extra);
    e.RunFrame();
    EXPECT_EQ(Labels<Round>(e, true), (Labels_{"kept", "new"})) << "a component destroyed alone leaves its list";
    EXPECT_EQ(kept.GetGameObject().Components().size(), 2u);
}

}  // namespace
