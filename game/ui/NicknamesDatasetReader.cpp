/*
 * Copies the dataset's names at Awake and answers each request with a random entry of that copy.
 */
#include "game/ui/NicknamesDatasetReader.h"

#include "engine/core/Engine.h"

namespace VornGames {

void NicknamesDatasetReader::Awake() {
    nicknamesCopyList = NicknamesDatasetXLSFile ? NicknamesDatasetXLSFile->Nicknames : std::vector<NicknameEntity>{};
    nicknamesCount = static_cast<int>(nicknamesCopyList.size());
}

std::string NicknamesDatasetReader::RandomNickname() {
    if (nicknamesCount <= 0) return {};
    // The upper bound is excluded: five names give indices 0 to 4.
    const int i = GetEngine().GetRandom().Range(0, nicknamesCount);
    return nicknamesCopyList[static_cast<std::size_t>(i)].Nickname;
}

}  // namespace VornGames
