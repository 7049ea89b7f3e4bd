// The saves demo as a player meets it: the level shown on screen goes up by 5 a tap and
// is still there when the game is started again.

#include "engine/data/DataLoader.h"
#include "game/save/Resource.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using brimtest::SaveFolder;

TEST_F(SaveFolder, TheDemoResourceComesFromItsAssetFileAndSavesUnderTheBuildPassphrase) {
    const std::string name = "SavesDemoLevel";
    const auto saveFile = dir / SO::TextEncryption::Encrypt(name, VornGames::SaveSystem::BuildPassphrase());
    {
        auto run = NewRun();
        engine::data::InstallLoaders(*run, BRIMFUL_ASSETS_DIR);
        auto level = run->LoadAsset<Resource>(name);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetAmount(), 0);
        level->Increase(5);
        EXPECT_EQ(level->FilePath(), saveFile);
    }
    auto run = NewRun();
    engine::data::InstallLoaders(*run, BRIMFUL_ASSETS_DIR);
    EXPECT_EQ(run->LoadAsset<Resource>(name)->GetAmount(), 5);
}

}  // namespace
