#pragma once
// The nicknames the invented leaderboard players carry: a data asset
// (assets/data/Nicknames.json), shared by every level.

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "game/ui/NicknameEntity.h"

#include <vector>

namespace VornGames {

class NicknamesDataset : public engine::DataAsset {
public:
    static void Reflect(engine::TypeBuilder<NicknamesDataset>& t) { t.Field("Nicknames", &NicknamesDataset::Nicknames); }

    std::vector<NicknameEntity> Nicknames;
};

}  // namespace VornGames
