#pragma once
// Hands out random nicknames from the nickname list, on the leaderboard screen.
// The list is copied when the screen is created.

#include "engine/core/TypeRegistry.h"
#include "game/ui/NicknamesDataset.h"

#include <memory>
#include <string>
#include <vector>

namespace VornGames {

class NicknamesDatasetReader : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<NicknamesDatasetReader>& t) {
        t.Field("NicknamesDatasetXLSFile", &NicknamesDatasetReader::NicknamesDatasetXLSFile);
    }

    // A nickname drawn uniformly from the copy; names repeat freely. An empty
    // list (or none set) gives "", so its rows show no name.
    [[nodiscard]] std::string RandomNickname();
    [[nodiscard]] int Count() const { return nicknamesCount; }

    void Awake() override;

private:
    std::shared_ptr<NicknamesDataset> NicknamesDatasetXLSFile;
    std::vector<NicknameEntity> nicknamesCopyList;
    int nicknamesCount = 0;
};

}  // namespace VornGames
