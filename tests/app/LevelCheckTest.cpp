// `brimful --check-scenes` catches what breaks a level: each mistake made to a
// copy of the shipped assets is one error line naming the file and the object,
// and the check exits 1. With --replay it plays every level's solution.

#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using apptest::Result;
using apptest::RunProgram;
using apptest::TempFolder;
using nlohmann::json;

// The object at `path` ("Level/Pin") among `objects`, or null.
json* ObjectAt(json& objects, const std::string& path) {
    // For "Level/Pin" the slash is at 5, so the head is "Level" and the recursion gets "Pin".
    // Without a slash, find gives npos and substr(0, npos) keeps the whole path as the head.
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (json& o : objects) {
        // value() with a default lets an object without a name be passed over, where at() would
        // throw.
        if (o.value("name", std::string()) != head) continue;
        if (slash == std::string::npos) return &o;
        // The first object whose name matches the head decides: if the rest of the path isn't
        // below it, the result is null, and later siblings of the same name are not tried.
        return o.contains("children") ? ObjectAt(o["children"], path.substr(slash + 1)) : nullptr;
    }
    return nullptr;
}

// Returns a reference into the scene itself, so assigning to a field of the result changes what is
// written back to the level file. A missing component throws, which fails the test at the edit
// instead of leaving the level unbroken.
json& ComponentOf(json& object, const std::string& type) {
    for (json& c : object["components"])
        if (c.at("type") == type) return c;
    throw std::runtime_error("no component " + type);
}

// Takes out every component of the type. When none matches, the list stays as it was without any
// error, and the test then fails on the missing error line.
void RemoveComponent(json& object, const std::string& type) {
    auto& list = object["components"];
    list.erase(std::remove_if(list.begin(), list.end(), [&](const json& c) { return c.at("type") == type; }), list.end());
}

// The predicate sees each direct child's name, or an empty string for a child without one; deeper
// descendants go only together with their parent.
void RemoveChildren(json& parent, const std::function<bool(const std::string&)>& which) {
    auto& list = parent["children"];
    list.erase(std::remove_if(list.begin(), list.end(), [&](const json& c) { return which(c.value("name", std::string())); }),
               list.end());
}

// A copy of the shipped assets in `dir`/assets, with level 9 (two pins, a water
// and a lava cup) edited by `edit`.
std::filesystem::path BrokenAssets(const TempFolder& dir, const std::function<void(json& objects)>& edit) {
    const auto assets = dir / "assets";
    // No overwrite option is given, so copying onto files that already exist throws: call this
    // once per TempFolder.
    std::filesystem::copy(BRIMFUL_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
    const auto file = assets / "scenes" / "level_009.json";
    json scene = json::parse(std::ifstream(file));
    edit(scene["objects"]);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program is started on it.
    std::ofstream(file) << scene.dump(1);
    return assets;
}

// Returns the error output, and leaves the exit status and standard output in `r`, which each call
// overwrites: look at `r` before the next call. `extra` is appended straight after the flag, so it
// must begin with a space.
std::string Check(const std::filesystem::path& assets, const TempFolder& dir, Result& r, const std::string& extra = "") {
    r = RunProgram(dir, "--check-scenes" + extra, "BRIMFUL_ASSETS='" + assets.string() + "'");
    return r.err;
}

// One row of the table: `what` labels a failure, `edit` makes the mistake in the parsed scene, and
// `line` is matched as a prefix after the file name, leaving the rest of the message free to
// change.
struct Mistake {
    const char* what;
    std::function<void(json&)> edit;
    const char* line;  // the start of the one error line
};

TEST(LevelCheck, EachLevelBreakingMistakeIsOneLineAndExitOne) {
    // The errors name the file from the assets folder's own name onwards, not by its full path in
    // the temporary folder.
    const std::string file = "assets/scenes/level_009.json: ";
    const Mistake mistakes[] = {
        {"no cup", [](json& o) { RemoveChildren(*ObjectAt(o, "Level"), [](const std::string& n) { return n.ends_with("Cup"); }); },
         "\"Managers\" field \"LevelCompletionSuccessManager\": the level has no cup"},
        {"stars out of order",
         [](json& o) {
             // With 70, 20 and 80 only star 2 is out of order: 20 is below 70, while 80 is above
             // both. That keeps the mistake to a single error line.
             json& judge = ComponentOf(*ObjectAt(o, "Managers"), "LevelCompletionSuccessManager");
             judge["firstStarPercentage"] = 70;
             judge["secondStarPercentage"] = 20;
             judge["thirdStarPercentage"] = 80;
         },
         "\"Managers\" field \"LevelCompletionSuccessManager.secondStarPercentage\": star 2 at 20 % is below star 1 at 70 %"},
        {"a star at 0 %",
         [](json& o) { ComponentOf(*ObjectAt(o, "Managers"), "LevelCompletionSuccessManager")["firstStarPercentage"] = 0; },
         "\"Managers\" field \"LevelCompletionSuccessManager.firstStarPercentage\": star 1 is at 0 %"},
        {"a star above 100 %",
         [](json& o) { ComponentOf(*ObjectAt(o, "Managers"), "LevelCompletionSuccessManager")["thirdStarPercentage"] = 120; },
         "\"Managers\" field \"LevelCompletionSuccessManager.thirdStarPercentage\": star 3 is at 120 %"},
        {"no ink", [](json& o) { ComponentOf(*ObjectAt(o, "Reader"), "InputReader")["maxDrawingLength"] = 0; },
         "\"Reader\" field \"InputReader.maxDrawingLength\": an ink budget of 0"},
        {"a cup for a liquid no ball has",
         [](json& o) { ComponentOf(*ObjectAt(o, "Level/LavaCup"), "BallCollector")["LiquidTypeAccept"] = "Acid"; },
         "\"Level/LavaCup\" field \"BallCollector.LiquidTypeAccept\": the cup takes Acid, but no ball of the level is Acid"},
        {"a pin without its bar", [](json& o) { ObjectAt(o, "Level/Pin")->erase("children"); },
         "\"Level/Pin\" field \"BoltHandler\": the pin has no bar"},
        {"a pin without its collider", [](json& o) { RemoveComponent(*ObjectAt(o, "Level/Pin"), "CircleCollider2D"); },
         "\"Level/Pin\" field \"BoltHandler\": the pin has no collider of its own"},
        {"a level without its judge", [](json& o) { RemoveComponent(*ObjectAt(o, "Managers"), "LevelCompletionSuccessManager"); },
         "build index 9 is a level but has no LevelCompletionSuccessManager"},
    };
    for (const Mistake& m : mistakes) {
        // A fresh folder and copy per mistake, so no edit carries over into the next row.
        TempFolder dir;
        Result r;
        const std::string err = Check(BrokenAssets(dir, m.edit), dir, r);
        EXPECT_EQ(r.status, 1) << m.what << ": " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << m.what << ": " << err;
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        EXPECT_EQ(err.rfind(file + m.line, 0), 0u) << m.what << ": " << err;
    }
}

TEST(LevelCheck, ALevelWithoutASolutionIsAnError) {
    TempFolder dir;
    // The empty edit only rewrites level 9 with the same content, so the deleted solution is the
    // one thing wrong. Comparing the whole output below then also shows that nothing else is
    // reported.
    const auto assets = BrokenAssets(dir, [](json&) {});
    std::filesystem::remove(assets / "solutions" / "009.json");
    Result r;
    const std::string err = Check(assets, dir, r);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(err, "assets/scenes/level_009.json: build index 9 has no solution: record one into "
                   "assets/solutions/009.json\n");
}

TEST(LevelCheck, ReplayPlaysEverySolutionAndNamesTheOneShortOfThreeStars) {
    TempFolder dir;
    const auto assets = BrokenAssets(dir, [](json&) {});
    Result r;
    EXPECT_EQ(Check(assets, dir, r, " --replay"), "");
    EXPECT_EQ(r.status, 0);
    // Only fragments of the summary are matched, so adding levels or solutions doesn't break the
    // test.
    EXPECT_NE(r.out.find(" and replayed "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" solutions: 0 errors"), std::string::npos) << r.out;

    // Still valid JSON and still present, but it draws nothing. The plain check therefore passes,
    // and only playing the solution shows that it earns 0 stars.
    apptest::WriteText(assets / "solutions" / "009.json", R"({"strokes": []})");
    EXPECT_EQ(Check(assets, dir, r), "") << "without --replay the solution is not played";
    const std::string err = Check(assets, dir, r, " --replay");
    EXPECT_EQ(r.status, 1);
    // The prefix ends inside the run's result, after its scene name, so the remaining fields are
    // not pinned here.
    EXPECT_EQ(err.rfind("assets/solutions/009.json: earns 0 stars on build index 9, not 3: {\"scene\":\"level_009\"", 0), 0u)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
