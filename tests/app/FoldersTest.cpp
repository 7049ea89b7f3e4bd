/*
 * Checks how the program picks its data folder and its assets folder from a flag value,
 * environment variables and the place of the binary. FakeEnv feeds the resolvers a fixed set of
 * variables, so the machine's own environment plays no part. The last test builds an install tree
 * in a temporary folder, because that choice depends on what exists on disk.
 */
#include "app/Folders.h"

#include "app/Version.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

namespace {

app::EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
    // The map is moved into the closure, so the lookup outlives the caller's argument. An unset
    // name gives nullopt and a name set to "" gives an empty string, so the cases can tell the two
    // apart.
    return [vars = std::move(vars)](const char* name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

TEST(FoldersTest, DataFolderFollowsFlagThenXdgThenHome) {
    struct Case {
        std::string dataDir;
        std::map<std::string, std::string> env;
        std::filesystem::path expected;
    };
    // A relative flag value is kept, but a relative XDG_DATA_HOME is passed over like an empty
    // one: "relative/xdg" with HOME "/home/p" gives /home/p/.local/share/brimful. With no usable
    // variable the result is an empty path.
    const Case cases[] = {
        {"/my/dir", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/my/dir"},
        {"rel/dir", {{"HOME", "/home/p"}}, "rel/dir"},
        {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/brimful"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/brimful"},
        {"", {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", "/home/p"}}, "/home/p/.local/share/brimful"},
        {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/brimful"},
        {"", {{"HOME", ""}}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::ResolveDataFolder(c.dataDir, FakeEnv(c.env)), c.expected) << c.dataDir;
    }
}

TEST(FoldersTest, AssetsFolderIsTheEnvironmentsOrTheSourceTrees) {
    EXPECT_EQ(app::ResolveAssetsFolder(FakeEnv({{"BRIMFUL_ASSETS", "/elsewhere"}})), "/elsewhere");
    EXPECT_EQ(app::ResolveAssetsFolder(FakeEnv({{"BRIMFUL_ASSETS", ""}})), app::DefaultAssetsFolder());
    EXPECT_EQ(app::ResolveAssetsFolder(FakeEnv({}), {}), std::filesystem::path(BRIMFUL_ASSETS_DIR));
}

TEST(FoldersTest, AnInstalledBinaryTakesTheAssetsInstalledBesideIt) {
    const testsupport::TempFolder folder("brimful-prefix");
    const std::filesystem::path& prefix = folder.Path();
    std::filesystem::create_directories(prefix / "bin");
    const auto bin = prefix / "bin";
    // This must run before the installed folder is created, since the same call has to give a
    // different answer afterwards.
    EXPECT_EQ(app::ResolveAssetsFolder(FakeEnv({}), bin), std::filesystem::path(BRIMFUL_ASSETS_DIR))
        << "nothing installed beside it: the source tree's";

    const auto installed = (bin / app::InstalledAssetsFolder()).lexically_normal();
    std::filesystem::create_directories(installed);
    std::ofstream(installed / "build.json") << R"({"scenes": []})";
    EXPECT_EQ(app::ResolveAssetsFolder(FakeEnv({}), bin), installed);
    EXPECT_EQ(installed, (prefix / "share" / "brimful" / "assets").lexically_normal());
    EXPECT_EQ(app::ResolveAssetsFolder(FakeEnv({{"BRIMFUL_ASSETS", "/elsewhere"}}), bin), "/elsewhere")
        << "the environment still wins";
}

}  // namespace
