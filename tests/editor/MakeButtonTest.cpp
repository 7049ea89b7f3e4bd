// The level list's MAKE button opens the editor from any level, and leaving
// the editor for a level of the build gives the game its own build back.

#include "tests/editor/EditorFixture.h"

namespace editortest {
namespace {

class MakeButton : public EditorFixture {
protected:
    void SetUp() override {
        engine::EngineConfig config;
        config.assetsFolder = kAssets;
        config.dataFolder = data_.Path();
        config.headless = true;
        engine_ = VornGames::CreateEngine(config);
        engine_->GetPrefs().SetString("Nickname", "Tester");
        app::Options options;
        options.scene = 3;
        std::ostringstream err;
        ASSERT_EQ(app::LoadStartScene(*engine_, options, err), 0) << err.str();
        session_ = EditorSession::Of(*engine_);
        buildScenes_ = engine_->SceneCount();
    }
    int buildScenes_ = 0;
};

TEST_F(MakeButton, OpensTheEditorOnAnEmptyLevelAndALevelOfTheBuildClosesIt) {
    engine_->RunFrames(5);
    Tap({90.0f, 2230.0f});  // the level list
    engine_->RunFrames(60);
    Tap({910.0f, 150.0f});  // MAKE
    ASSERT_EQ(session_->Mode(), EditorMode::Edit);
    EXPECT_EQ(engine_->ActiveBuildIndex(), session_->EditIndex());
    EXPECT_EQ(engine_->SceneCount(), buildScenes_ + 2);

    engine_->LoadSceneNow(3);
    EXPECT_EQ(session_->Mode(), EditorMode::Off);
    EXPECT_EQ(engine_->SceneCount(), buildScenes_);
    EXPECT_EQ(engine_->GetTime().timeScale, 1.0f);
}

}  // namespace
}  // namespace editortest
