/*
 * Adds the types to the registry it is given, each under a string spelled like its class.
 * Components go in through RegisterComponent, and the one data asset, NicknamesDataset, through
 * RegisterAsset. The function keeps no state of its own and does nothing besides these calls. Each
 * class is named as a template argument, so a type added to the list needs its header included
 * here too.
 */
#include "game/ui/GameUiTypes.h"

#include "game/ui/FakeLeaderboardStarsFiller.h"
#include "game/ui/HintNote.h"
#include "game/ui/HintStroke.h"
#include "game/ui/LevelEndScreen.h"
#include "game/save/LevelProgress.h"
#include "game/ui/RankCalculator.h"
#include "game/ui/StarEarnedAnimation.h"
#include "game/ui/UINextLevelButtonController.h"
#include "game/ui/UIRestartButtonController.h"

#include "game/ui/ContentScroller.h"
#include "game/ui/CupLiquidMarks.h"
#include "game/ui/CountryFlagFactory.h"
#include "game/ui/FakeLeaderboard.h"
#include "game/ui/NicknamesDataset.h"
#include "game/ui/NicknamesDatasetReader.h"
#include "game/ui/PlayerNicknameSetter.h"
#include "game/ui/PlayerSlotController.h"
#include "game/ui/SoundEffects.h"
#include "game/ui/UIHintButton.h"
#include "game/ui/UILevelContentController.h"
#include "game/ui/UILevelSelect.h"
#include "game/ui/UILevelSlot.h"
#include "game/ui/UIInkMeter.h"
#include "game/ui/UILoadingBar.h"
#include "game/ui/UILevelNumberSetter.h"
#include "game/ui/UIRankSlot.h"
#include "game/ui/UIRankSlotsManager.h"

namespace VornGames {

// The string is the spelling by which a scene, template or asset file names the type, so changing
// one here breaks the files that still use the old spelling.
void RegisterGameUiTypes(engine::TypeRegistry& types) {
    // Level-end buttons, star animations and the rank.
    types.RegisterComponent<UIRestartButtonController>("UIRestartButtonController");
    types.RegisterComponent<UINextLevelButtonController>("UINextLevelButtonController");
    types.RegisterComponent<RankCalculator>("RankCalculator");
    types.RegisterComponent<StarEarnedAnimation>("StarEarnedAnimation");
    types.RegisterComponent<FakeLeaderboardStarsFiller>("FakeLeaderboardStarsFiller");
    // Reflects no fields, so a file has nothing to set on it: it finds the rank, the leaderboard
    // and the star manager by type in its Start.
    types.RegisterComponent<LevelEndScreen>("LevelEndScreen");

    // The leaderboard: its rows, their sources and the climb.
    types.RegisterComponent<UIRankSlot>("UIRankSlot");
    types.RegisterComponent<UIRankSlotsManager>("UIRankSlotsManager");
    types.RegisterComponent<NicknamesDatasetReader>("NicknamesDatasetReader");
    // Registered as an asset because it derives from DataAsset; NicknamesDatasetReader reaches it
    // through a reflected shared pointer.
    types.RegisterAsset<NicknamesDataset>("NicknamesDataset");
    types.RegisterComponent<CountryFlagFactory>("CountryFlagFactory");
    types.RegisterComponent<FakeLeaderboard>("FakeLeaderboard");
    types.RegisterComponent<PlayerSlotController>("PlayerSlotController");
    types.RegisterComponent<ContentScroller>("ContentScroller");
    // The nickname popup and the level menu and HUD widgets.
    types.RegisterComponent<PlayerNicknameSetter>("PlayerNicknameSetter");
    types.RegisterComponent<UILevelContentController>("UILevelContentController");
    types.RegisterComponent<UILevelNumberSetter>("UILevelNumberSetter");
    types.RegisterComponent<UIInkMeter>("UIInkMeter");
    types.RegisterComponent<UILoadingBar>("UILoadingBar");
    // The look and the sound of a level.
    types.RegisterComponent<CupLiquidMarks>("CupLiquidMarks");
    types.RegisterComponent<SoundEffects>("SoundEffects");
    // The level list, the progress it shows, and the hint.
    types.RegisterComponent<LevelProgress>("LevelProgress");
    types.RegisterComponent<UILevelSlot>("UILevelSlot");
    types.RegisterComponent<UILevelSelect>("UILevelSelect");
    types.RegisterComponent<UIHintButton>("UIHintButton");
    types.RegisterComponent<HintStroke>("HintStroke");
    // Its one reflected field is the fade duration, two seconds unless set.
    types.RegisterComponent<HintNote>("HintNote");
}

}  // namespace VornGames
