// Every bad file is one line naming the file, the object path and the field.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/data/ScratchScene.h"
#include "tests/engine/data/TempAssets.h"
#include "tests/engine/data/TestTypes.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

// Builds one deliberately broken scene per table row and checks that loading fails with exactly
// the expected text. A row holds a name, the asset files to write and the whole error message; the
// helpers below assemble scene text for rows that share a shape. The single parameterised test
// writes a row's files into its own asset folder, registers the test types, builds
// "scenes/bad.json" into a scratch scene and compares the caught message. It then looks at the
// engine's template scene, which must not keep the remains of a template that failed to load.
struct BadFile {
    // Labels the row in failure output and also becomes the test name, where characters other than
    // letters and digits turn into '_'. Two labels must therefore still differ after that
    // replacement.
    const char* what;
    // Keys are paths below the asset folder and values are the file text. An empty map writes
    // nothing, which is how the "missing scene file" row gets its error.
    std::map<std::string, std::string> files;  // scenes/bad.json and what it needs
    // Compared in full, so a change to the loader's wording, punctuation or suggestions needs the
    // same change here. The file it names is the one holding the mistake, which for templates and
    // data assets is not bad.json.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadFile. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const BadFile& bad, std::ostream* os) { *os << bad.what; }

// The scene "scenes/bad.json" with one object A holding `components`.
std::map<std::string, std::string> OneObject(const std::string& components, const std::string& extra = {}) {
    // `components` goes inside A's list, so several can be passed separated by commas, as the
    // two-transforms row does. `extra` lands after A's closing brace and adds sibling objects, so
    // it has to begin with a comma: ", {"name": "B"}" gives a scene with A and B.
    return {{"scenes/bad.json", R"({"objects": [{"name": "A", "components": [)" + components + "]}" + extra + "]}"}};
}

// The list follows the fields Probe registers, so adding, renaming or reordering one changes this
// text. The "misspelt field" row spells out the same list after its suggestion and must be changed
// along with it. This constant has to stay above the table, because globals in one file are
// initialised in order of definition and the table's initialiser reads it.
const std::string kProbeFields =
    "unknown field (fields: label, liquid, count, speed, offset, tint, target, peer, targets, thresholds, palette, prefab)";

// Objects nested `depth` levels below A.
std::string Nested(int depth) {
    // Nested(1) yields {"objects": [{"name": "A", "children": [{"name": "c"}]}]}. Nested(101) puts
    // the last object one level past the limit of 100; the error is reported on its parent, whose
    // path is "A" followed by 100 times "/c", because that parent's "children" field is what goes
    // too deep.
    std::string text = R"({"objects": [{"name": "A")";
    // Leaves each child object and its list open, so that the next child is written inside it.
    for (int i = 0; i < depth; ++i) text += R"(, "children": [{"name": "c")";
    // Closes as many child objects and lists as the loop above opened; the counts must match or
    // the row would test a syntax error instead.
    for (int i = 0; i < depth; ++i) text += "}]";
    return text + "}]}";
}

// Gives an empty string when `times` is zero or less.
std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

// A scene whose probe names the data asset "Odd".
const std::string kUsesOdd = R"({"objects": [{"name": "A", "components": [{"type": "Probe", "palette": "Odd"}]}]})";

const BadFile kBadFiles[] = {
    {"syntax", {{"scenes/bad.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}},
     "assets/scenes/bad.json: parse error at line 2, column 16: syntax error while parsing object key - unexpected '}'; expected string literal"},
    {"not a scene", {{"scenes/bad.json", "[]"}}, "assets/scenes/bad.json: expected an object {\"name\": ..., \"objects\": [...]}"},
    {"scene key", {{"scenes/bad.json", R"({"objets": []})"}},
     "assets/scenes/bad.json: field \"objets\": unknown key (a scene has \"name\" and \"objects\")"},
    {"object key", {{"scenes/bad.json", R"({"objects": [{"name": "A", "colour": 1}]})"}},
     "assets/scenes/bad.json: \"A\" field \"colour\": unknown key"},
    {"slash in name", {{"scenes/bad.json", R"({"objects": [{"name": "A", "children": [{"name": "b/c"}]}]})"}},
     "assets/scenes/bad.json: \"A/b/c\" field \"name\": an object name cannot contain '/' (paths use it)"},
    {"unknown component", OneObject(R"({"type": "Nope"})"),
     "assets/scenes/bad.json: \"A\" field \"components[0].type\": unknown component type \"Nope\""},
    {"unknown field", OneObject(R"({"type": "Probe", "colour": 1})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.colour\": " + kProbeFields},
    {"wrong type", OneObject(R"({"type": "Probe", "count": "three"})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.count\": expected a whole number, got a string"},
    {"nested wrong type", OneObject(R"({"type": "Probe", "thresholds": [{"count": 1}, {"count": 2.5}]})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.thresholds[1].count\": expected a whole number, got a number"},
    {"nested unknown field", OneObject(R"({"type": "Probe", "thresholds": [{"cont": 1}]})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.thresholds[0].cont\": unknown field; did you mean \"count\"?"},
    {"misspelt component", OneObject(R"({"type": "probe"})"),
     "assets/scenes/bad.json: \"A\" field \"components[0].type\": unknown component type \"probe\"; did you mean \"Probe\"?"},
    {"misspelt field", OneObject(R"({"type": "Probe", "cuont": 1})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.cuont\": unknown field; did you mean \"count\"? (fields: label, liquid, count, speed, offset, tint, target, peer, targets, thresholds, palette, prefab)"},
    {"misspelt override component", {{"scenes/bad.json", R"({"objects": [{"name": "A", "template": "Cup", "overrides": {"": {"Prbe": {}}}}]})"}},
     "assets/scenes/bad.json: \"A\" field \"overrides\": unknown component type \"Prbe\"; did you mean \"Probe\"?"},
    {"enum name", OneObject(R"({"type": "Probe", "liquid": "Oil"})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.liquid\": \"Oil\" is not one of: None, Water, Lava, Acid"},
    {"position", {{"scenes/bad.json", R"({"objects": [{"name": "A", "position": "up"}]})"}},
     "assets/scenes/bad.json: \"A\" field \"position\": expected [x, y] or [x, y, z], got a string"},
    {"position beyond a float", {{"scenes/bad.json", R"({"objects": [{"name": "A", "position": [1e39, 0]}]})"}},
     "assets/scenes/bad.json: \"A\" field \"position\": 1e+39 does not fit a float"},
    {"scale beyond a float", {{"scenes/bad.json", R"({"objects": [{"name": "A", "scale": -4e38}]})"}},
     "assets/scenes/bad.json: \"A\" field \"scale\": -4e+38 does not fit a float"},
    {"rotation beyond a float", {{"scenes/bad.json", R"({"objects": [{"name": "A", "rotation": [0, 0, 1e300]}]})"}},
     "assets/scenes/bad.json: \"A\" field \"rotation\": 1e+300 does not fit a float"},
    {"float field beyond a float", OneObject(R"({"type": "Probe", "speed": 3.5e38})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.speed\": 3.5e+38 does not fit a float"},
    {"nested float beyond a float", OneObject(R"({"type": "Probe", "thresholds": [{"time": 1e39}]})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.thresholds[0].time\": 1e+39 does not fit a float"},
    {"colour beyond a float", OneObject(R"({"type": "Probe", "tint": [1, 1e39, 0]})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.tint\": 1e+39 does not fit a float"},
    {"dangling path", OneObject(R"({"type": "Probe", "target": "Nowhere/X"})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.target\": no object at path \"Nowhere/X\""},
    {"dangling path in a list", OneObject(R"({"type": "Probe", "targets": ["A", "B"]})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.targets\": no object at path \"B\""},
    {"component missing", OneObject(R"({"type": "Probe", "peer": "B"})", R"(, {"name": "B"})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.peer\": the object has no Probe"},
    {"unknown layer", {{"scenes/bad.json", R"({"objects": [{"name": "A", "layer": "Lava"}]})"}},
     "assets/scenes/bad.json: \"A\" field \"layer\": unknown layer \"Lava\""},
    {"layer number", {{"scenes/bad.json", R"({"objects": [{"name": "A", "layer": 32}]})"}},
     "assets/scenes/bad.json: \"A\" field \"layer\": layer 32 is not in 0..31"},
    {"required unset", OneObject(R"({"type": "Needy"})"),
     "assets/scenes/bad.json: \"A\" field \"Needy.target\": required field is not set"},
    {"required null", OneObject(R"({"type": "Needy", "target": null})"),
     "assets/scenes/bad.json: \"A\" field \"Needy.target\": required field is null"},
    {"two transforms", OneObject(R"({"type": "TestRect"}, {"type": "TestRect"})"),
     "assets/scenes/bad.json: \"A\" field \"components[1].type\": an object has one transform; \"TestRect\" is a second"},
    {"template path name", {{"scenes/bad.json", R"({"objects": [{"name": "A", "template": "../Cup"}]})"}},
     "assets/scenes/bad.json: \"A\" field \"template\": \"../Cup\" is not a template name: use a plain file name inside assets/templates"},
    {"template reference name", OneObject(R"({"type": "Probe", "prefab": {"template": "sub/Cup"}})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.prefab\": \"sub/Cup\" is not a template name: use a plain file name inside assets/templates"},
    {"missing template", {{"scenes/bad.json", R"({"objects": [{"name": "A", "template": "Mug"}]})"}},
     "assets/scenes/bad.json: \"A\" field \"template\": no template \"Mug\" (assets/templates/Mug.json is missing)"},
    {"missing asset", OneObject(R"({"type": "Probe", "palette": "Cold"})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.palette\": no data asset \"Cold\" (assets/data/Cold.json is missing)"},
    {"asset name", OneObject(R"({"type": "Probe", "palette": ".Warm"})"),
     "assets/scenes/bad.json: \"A\" field \"Probe.palette\": \".Warm\" is not a data asset name: use a plain file name inside assets/data"},
    {"override path", {{"scenes/bad.json", R"({"objects": [{"name": "A", "template": "Cup", "overrides": {"Cnt": {}}}]})"}},
     "assets/scenes/bad.json: \"A\" field \"overrides\": no object \"Cnt\" in template \"Cup\""},
    {"override component", {{"scenes/bad.json", R"({"objects": [{"name": "A", "template": "Cup", "overrides": {"Count": {"Needy": {}}}}]})"}},
     "assets/scenes/bad.json: \"A/Count\" field \"overrides\": the object has no Needy"},
    {"override field", {{"scenes/bad.json", R"({"objects": [{"name": "A", "template": "Cup", "overrides": {"": {"Probe": {"count": []}}}}]})"}},
     "assets/scenes/bad.json: \"A\" field \"Probe.count\": expected a whole number, got a list"},
    {"overrides without template", {{"scenes/bad.json", R"({"objects": [{"name": "A", "overrides": {}}]})"}},
     "assets/scenes/bad.json: \"A\" field \"overrides\": overrides need a \"template\""},
    {"error inside a template",
     {{"templates/Broken.json", R"({"children": [{"name": "Inner", "components": [{"type": "Probe", "target": "Inner/Gone"}]}]})"},
      {"scenes/bad.json", R"({"objects": [{"name": "A", "template": "Broken"}]})"}},
     "assets/templates/Broken.json: \"Broken/Inner\" field \"Probe.target\": no object at path \"Inner/Gone\""},
    {"template placing itself",
     {{"templates/Selfish.json", R"({"children": [{"name": "Me", "template": "Selfish"}]})"},
      {"scenes/bad.json", R"({"objects": [{"template": "Selfish"}]})"}},
     "assets/templates/Selfish.json: \"Selfish/Me\" field \"template\": template \"Selfish\" cannot place itself"},
    {"templates placing each other",
     {{"templates/Ping.json", R"({"children": [{"template": "Pong"}]})"},
      {"templates/Pong.json", R"({"children": [{"name": "Back", "template": "Ping"}]})"},
      {"scenes/bad.json", R"({"objects": [{"template": "Ping"}]})"}},
     "assets/templates/Pong.json: \"Pong/Back\" field \"template\": template \"Ping\" contains itself (through Ping > Pong)"},
    {"unknown asset type",
     {{"data/Odd.json", R"({"type": "Nope"})"}, {"scenes/bad.json", kUsesOdd}},
     "assets/data/Odd.json: \"Odd\" field \"type\": unknown data asset type \"Nope\""},
    {"misspelt asset type",
     {{"data/Odd.json", R"({"type": "Palete"})"}, {"scenes/bad.json", kUsesOdd}},
     "assets/data/Odd.json: \"Odd\" field \"type\": unknown data asset type \"Palete\"; did you mean \"Palette\"?"},
    {"asset field",
     {{"data/Odd.json", R"({"type": "Palette", "colors": ["#12345"]})"}, {"scenes/bad.json", kUsesOdd}},
     "assets/data/Odd.json: \"Odd\" field \"Palette.colors[0]\": \"#12345\" is not a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1"},
    {"asset referring to a scene object",
     {{"data/Odd.json", R"({"type": "Palette", "prefab": "Cup"})"}, {"scenes/bad.json", kUsesOdd}},
     "assets/data/Odd.json: \"Odd\" field \"Palette.prefab\": a data asset cannot refer to the scene object \"Cup\"; use {\"template\": name}"},
    {"assets containing each other",
     {{"data/Odd.json", R"({"type": "Palette", "fallback": "Even"})"},
      {"data/Even.json", R"({"type": "Palette", "fallback": "Odd"})"},
      {"scenes/bad.json", kUsesOdd}},
     "assets/data/Even.json: \"Even\" field \"Palette.fallback\": data asset \"Odd\" contains itself (through Odd > Even)"},
    {"missing scene file", {}, "assets/scenes/bad.json: no such file"},
    {"control character in a key", {{"scenes/bad.json", R"({"objects": [{"name": "A", "col\nour": 1}]})"}},
     "assets/scenes/bad.json: \"A\" field \"col\\x0Aour\": unknown key"},
    {"nested too deep", {{"scenes/bad.json", Nested(101)}},
     "assets/scenes/bad.json: \"A" + Repeat("/c", 100) + "\" field \"children\": objects are nested more than 100 deep"},
};

// Has no state of its own; what a row needs is created inside the test body, so rows do not share
// an engine or a folder.
class LoadErrorsTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(LoadErrorsTest, OneLineNamingFileObjectAndField) {
    const BadFile& bad = GetParam();
    // Declared before the engine, so it is destroyed after it. It also supplies templates that
    // rows use without writing them, such as "Cup".
    TempAssets assets;
    assets.Write(bad.files);

    engine::Engine engine;
    // Must come before the build, or rows about fields of Probe or Needy would stop earlier at an
    // unknown component type.
    RegisterTestTypes(engine);
    auto& loader = engine::data::InstallLoaders(engine, assets.Folder());
    // Stays "loaded" if the build does not throw, so a row whose file is wrongly accepted shows up
    // as a plain text mismatch.
    std::string message = "loaded";
    {
        // The inner block ends the scratch scene's life before the template scene is examined
        // below.
        engine::data::ScratchScene scene(engine, "bad");
        // Only LoadError is caught. An exception of another type leaves the test body and
        // GoogleTest reports it as a failure, so the error type is checked as well as the text.
        try {
            loader.BuildScene(scene.Get(), "scenes/bad.json");
        } catch (const engine::LoadError& e) {
            // Copies the text into the string, since the exception object is gone once the handler
            // ends.
            message = e.what();
        }
    }
    // A non-fatal check, so the template scene is still examined when the message differs.
    EXPECT_EQ(message, bad.message) << bad.what;
    // Nothing of a failed template stays in the template scene; the good ones it placed may.
    for (const GameObject* root : engine.GetTemplateScene().GetRootObjects())
        EXPECT_TRUE(root->GetName() == "Cup" || root->GetName() == "Dot") << bad.what << ": " << root->GetName();
}

// The lambda supplies the last part of the test name, so "wrong type" runs as
// BadFiles/LoadErrorsTest.OneLineNamingFileObjectAndField/wrong_type and can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(BadFiles, LoadErrorsTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. The cast matters because std::isalnum is undefined for a
                             // negative char.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace datatest
