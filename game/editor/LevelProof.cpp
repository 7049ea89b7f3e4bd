/*
 * Plays a level file in a headless engine of its own with a recorded solution and reports the
 * stars earned. The level is appended to the build list, named as the stored scene and loaded at
 * once, and only then are the touches attached. Frames run until three stars, a change of scene or
 * the frame limit.
 */
#include "game/editor/LevelProof.h"

#include "engine/data/DataLoader.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"
#include "game/framework/LevelManager.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"

#include <vector>

namespace VornGames::Editor {

ProofResult LevelProof::Replay(const std::filesystem::path& assets, const std::filesystem::path& levelFile,
                               const engine::TouchTimeline& solution) {
    ProofResult result;
    engine::EngineConfig config;
    config.assetsFolder = assets;
    config.headless = true;
    try {
        const std::unique_ptr<engine::Engine> engine = CreateEngine(config);
        if (auto* renderer = engine->GetSubsystem<engine::Renderer>()) renderer->SetFramesWanted(false);
        engine->GetPrefs().SetString("Nickname", "Tester");  // a returning player: the first-run popup stays shut
        auto* loader = engine->GetSubsystem<engine::data::DataLoader>();
        // As --level does: the file joins the build after its last scene.
        std::vector<engine::SceneEntry> scenes;
        for (const std::string& path : loader->GetBuildList().scenes) scenes.push_back(loader->SceneFile(path));
        // Taken before the push, so it is the new scene's index: after 40 scenes, 0 to 39, the
        // level is 40.
        const int index = static_cast<int>(scenes.size());
        scenes.push_back(loader->SceneFileOutside(levelFile));
        engine->SetBuildList(std::move(scenes));
        // LevelManager's Start loads the scene stored under this key when it is not the active
        // one, so the key must name this level.
        engine->GetPrefs().SetInt(LevelManager::kSceneKey, index);
        if (!engine->LoadSceneNow(index)) {
            result.error = "the level does not load";
            return result;
        }
        UseTimeline(*engine, solution);
        // Only frames after the touches end count towards the limit, so a long solution is never
        // cut short.
        for (int after = 0; after < kMaxFrames;) {
            engine->RunFrame();
            if (!TimelinePlaying(*engine)) ++after;
            const auto* judge = engine->FindObjectOfType<LevelCompletionSuccessManager>();
            result.stars = judge ? judge->StarsEarned() : 0;
            if (result.stars == 3 || engine->ActiveBuildIndex() != index) break;
        }
    } catch (const std::exception& e) {
        // Stars counted before the exception stay in the result, but Proven() also needs an empty
        // error.
        result.error = e.what();
    }
    return result;
}

}  // namespace VornGames::Editor
