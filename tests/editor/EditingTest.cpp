// Editing by touch: place, move, turn, undo, redo, delete and set the budget,
// then save; the saved file is compared field by field with the level expected.

#include "tests/editor/EditorFixture.h"

#include "game/editor/ElementFactory.h"

#include <fstream>

namespace editortest {
namespace {

using VornGames::Editor::ElementFactory;

// Plays an editing session through touches on the running editor and reads the outcome from the
// session, the engine's scene or the saved file. TraySlot, Tool and Bin name places on the screen,
// At turns a place in the level into one, and Tap and DragPath touch them. Steps within a test
// build on each other: an element lies where the last drag left it, and the next drag has to begin
// there. A few tests call the session directly where the gesture itself is not the point.
json Pos(const json& e) { return e.at("position"); }

TEST_F(EditorFixture, ATouchSessionMakesTheLevelItSaves) {
    DragPath(TraySlot(kHopper), At(1.75f, 4.75f));
    ASSERT_NE(Element("Hopper"), nullptr);
    EXPECT_EQ(Pos(*Element("Hopper")), json({1.75, 4.75}));

    // The drag keeps the grip: the finger takes the cup half a unit above its position and travels
    // (-3, +2), which brings the cup from (0, -6) to (-3, -4).
    DragPath(At(0.0f, -5.5f), At(-3.0f, -3.5f));  // the empty level's cup, by its inside
    EXPECT_EQ(Pos(*Element("Cup")), json({-3.0, -4.0}));

    Tap(TraySlot(kWall));  // a tap puts it in the middle
    ASSERT_NE(Element("Wall"), nullptr);
    EXPECT_EQ(session_->Selected(), "Wall");
    // The handle stands straight above the middle of the wall at 0 degrees; pulling it to (-1, 1)
    // leans it to the left, which counts as plus 45.
    DragPath(At(0.0f, 0.7f), At(-1.0f, 1.0f));  // its turning handle, to 45 degrees
    EXPECT_FLOAT_EQ(ElementFactory::Rotation(*Element("Wall")), 45.0f);

    // One undo takes back the whole turn, however many moves the drag was made of.
    Tap(Tool(kUndo));
    EXPECT_FLOAT_EQ(ElementFactory::Rotation(*Element("Wall")), 0.0f);
    Tap(Tool(kRedo));
    EXPECT_FLOAT_EQ(ElementFactory::Rotation(*Element("Wall")), 45.0f);

    DragPath(At(0.0f, 0.0f), Bin());
    EXPECT_EQ(Element("Wall"), nullptr);
    Tap(Tool(kUndo));
    EXPECT_NE(Element("Wall"), nullptr);
    // Leaves the wall deleted, which is why the saved level below has two children.
    Tap(Tool(kRedo));
    EXPECT_EQ(Element("Wall"), nullptr);

    Tap(Tool(kLevel));
    Tap({900.0f, 1500.0f});  // ink +
    Tap({900.0f, 1500.0f});
    Tap({540.0f, 870.0f});  // DONE

    Tap(Tool(kSave));
    const std::filesystem::path file = data_.Path() / "levels" / "level_1.json";
    ASSERT_TRUE(std::filesystem::exists(file)) << session_->Status();
    const json saved = json::parse(std::ifstream(file));
    EXPECT_EQ(saved["name"], "level_1");
    // The scene objects are found by name, so their order in the file is free; the order of the
    // level's children is checked.
    json level, reader;
    for (const json& o : saved["objects"]) {
        if (o.value("name", "") == "Level") level = o;
        if (o.value("name", "") == "Reader") reader = o;
    }
    ASSERT_EQ(level["children"].size(), 2u);
    const json& cup = level["children"][0];
    // Compares the whole object, so an extra field written for the cup would fail here too.
    EXPECT_EQ(cup, json({{"template", "Cup"}, {"name", "Cup"}, {"position", {-3.0, -4.0}}, {"scale", {1.4, 1.4}}}));
    const json& hopper = level["children"][1];
    EXPECT_EQ(hopper["name"], "Hopper");
    EXPECT_EQ(hopper["position"], json({1.75, 4.75}));
    // Balls and liquid were never touched, so these are the values a new hopper starts with.
    EXPECT_EQ(ElementFactory::Balls(hopper), 10);
    EXPECT_EQ(ElementFactory::Liquid(hopper), "Water");
    // The two taps on ink + end up in the Reader's drawing length.
    EXPECT_EQ(reader["components"][0]["maxDrawingLength"], 11.0);
}

TEST_F(EditorFixture, AMoveKeepsTheElementInsideThePlayFrameAndOutOfTheBands) {
    Tap(TraySlot(kWall));
    DragPath(At(0.0f, 0.0f), At(0.0f, 9.8f));  // into the top band
    const json& wall = *Element("Wall");
    // A position is the middle of the wall, so half its height (0.075) is added here, and half its
    // length (1.5) taken off below, to test its edges. The 0.001 forgives float rounding.
    EXPECT_LE(Pos(wall)[1].get<float>() + 0.075f, EditorSession::kFrameMax.y + 0.001f);
    // Starts from the height the first drag ended at, because the frame stopped the wall short of
    // 9.8.
    DragPath(At(0.0f, Pos(wall)[1].get<float>()), At(-8.0f, -9.5f));  // past the bottom left corner
    const json& moved = *Element("Wall");
    EXPECT_GE(Pos(moved)[0].get<float>() - 1.5f, EditorSession::kFrameMin.x - 0.001f);
    EXPECT_GE(Pos(moved)[1].get<float>() - 0.075f, EditorSession::kFrameMin.y - 0.001f);
}

TEST_F(EditorFixture, SnapPutsPlacesOnTheQuarterGridUntilTurnedOff) {
    DragPath(TraySlot(kBouncer), At(1.13f, 2.61f));
    // In quarters, 1.13 is 4.52 steps and goes to 5 (1.25), while 2.61 is 10.44 steps and goes to
    // 10 (2.5).
    EXPECT_EQ(Pos(*Element("Bouncer")), json({1.25, 2.5}));
    Tap(Tool(kSnap));
    EXPECT_FALSE(session_->Snap());
    DragPath(TraySlot(kBouncer), At(-1.13f, 2.61f));
    // The name Bouncer is taken, so the second one gets a number.
    const json p = Pos(*Element("Bouncer2"));
    EXPECT_NEAR(p[0].get<float>(), -1.13f, 0.02f);
    EXPECT_NEAR(p[1].get<float>(), 2.61f, 0.02f);
}

TEST_F(EditorFixture, EveryTrayElementPlacesAndTheLevelStillLoads) {
    const int kinds[] = {kHopper, kNoDraw, kPortal, kBouncer, kBar, kSeesaw, kWood};
    const engine::Vec2 spots[] = {{-2.0f, 6.0f}, {2.5f, 6.0f}, {-2.5f, 2.5f}, {2.0f, 2.5f}, {-2.0f, -1.0f}, {2.0f, -1.5f}, {0.0f, 4.0f}};
    // `kinds` and `spots` are read side by side, so an element added to one needs its place in the
    // other.
    for (std::size_t i = 0; i < std::size(kinds); ++i) DragPath(TraySlot(kinds[i]), At(spots[i].x, spots[i].y));
    // Gravity sets a flag on the screen and adds no element, so it is missing from the expected
    // names.
    Tap(TraySlot(kGravity));
    const std::vector<std::string> expected{"Cup", "Hopper", "NoDraw", "Teleporter", "Bouncer", "Bar", "Seesaw", "Wood"};
    EXPECT_EQ(Elements(), expected);
    EXPECT_TRUE(session_->Screen().gravity);
    EXPECT_EQ(engine_->ActiveBuildIndex(), session_->EditIndex()) << "the edit view built from it";
    // The mouth is a child inside the teleporter, so finding it shows that the engine built the
    // element's parts as well.
    EXPECT_NE(engine_->Find("Level/Teleporter/Mouth"), nullptr);
}

TEST_F(EditorFixture, UndoGoesBackAHundredStepsAndRedoComesForward) {
    // x alternates between 1 and 2, so each move really changes the level and makes a step to
    // undo.
    for (int i = 0; i < 110; ++i) ASSERT_TRUE(session_->Move("Cup", {static_cast<float>(1 + i % 2), -6.0f}));
    const json last = session_->Level();
    int undone = 0;
    while (session_->Undo()) ++undone;
    EXPECT_EQ(undone, 110);  // every step, far past the hundred asked for
    EXPECT_EQ(Pos(*Element("Cup")), json({0, -6}));
    while (session_->Redo()) {
    }
    // Compares the whole level, not just the cup, which is back at (2, -6).
    EXPECT_EQ(session_->Level(), last);
}

TEST_F(EditorFixture, HopperStepperSetsTheBallsAndTheLiquid) {
    DragPath(TraySlot(kHopper), At(0.0f, 5.0f));
    // The hopper just dropped is still selected, so its steppers work without another tap. Two
    // taps take it from 10 balls to 12.
    Tap({370.0f, 215.0f});  // BALLS +
    Tap({370.0f, 215.0f});
    Tap({930.0f, 215.0f});  // the liquid: lava
    const json& hopper = *Element("Hopper");
    EXPECT_EQ(ElementFactory::Balls(hopper), 12);
    EXPECT_EQ(ElementFactory::Liquid(hopper), "Lava");
}

}  // namespace
}  // namespace editortest

namespace editortest {
namespace {

// Elements of one scene object come from the tray file alone: the fan and the platform.
TEST_F(EditorFixture, TheTraysObjectEntriesPlaceAFanAndAPlatformThatLoad) {
    DragPath(TraySlot(10), At(-2.0f, 0.0f));
    DragPath(TraySlot(11), At(1.0f, 3.0f));
    ASSERT_NE(Element("Fan"), nullptr);
    ASSERT_NE(Element("Platform"), nullptr);
    EXPECT_EQ(Element("Platform")->at("position"), json({1.0, 3.0}));
    EXPECT_NE(engine_->Find("Level/Fan"), nullptr) << "the edit view built with them";
    EXPECT_NE(engine_->Find("Level/Platform"), nullptr);
    // An element made from an object entry can be picked up and moved like the others.
    DragPath(At(1.0f, 3.0f), At(0.0f, 3.0f));
    EXPECT_EQ(Element("Platform")->at("position"), json({0.0, 3.0}));
}

}  // namespace
}  // namespace editortest

#include "engine/ui/InputField.h"

namespace editortest {
namespace {

// The name typed in the LEVEL panel names the saved files; a name that could leave the folder is refused.
TEST_F(EditorFixture, TheTypedNameNamesTheLevelOnlyWhenItIsPlain) {
    Tap(Tool(kLevel));
    // Enters text as a player would, then runs two frames before the name is read.
    auto type = [&](const std::string& text) {
        engine::GameObject* object = engine_->Find("EditorCanvas/NameField");
        ASSERT_NE(object, nullptr);
        auto* field = object->GetComponent<engine::InputField>();
        field->ActivateInputField();
        field->SetText(text);
        field->Submit();
        engine_->RunFrames(2);
    };
    type("my tower");
    // The space becomes an underscore, so the name can serve as a file name.
    EXPECT_EQ(session_->Name(), "my_tower");
    type("../../prefs");
    // A refused name leaves the earlier one in force, and the status tells why.
    EXPECT_EQ(session_->Name(), "my_tower");
    EXPECT_NE(session_->Status().find("LETTERS, DIGITS"), std::string::npos) << session_->Status();
    ASSERT_FALSE(session_->Place(*session_->Tray().Find("hopper"), {0.0f, 4.0f}).empty());  // balls for the cup
    Tap(Tool(kSave));
    EXPECT_TRUE(std::filesystem::exists(data_.Path() / "levels" / "my_tower.json")) << session_->Status();
}

}  // namespace
}  // namespace editortest
