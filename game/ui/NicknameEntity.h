#pragma once
// One entry of the nickname list.

#include "engine/core/TypeRegistry.h"

#include <string>

namespace VornGames {

struct NicknameEntity {
    std::string Nickname;

    static void Reflect(engine::TypeBuilder<NicknameEntity>& t) { t.Field("Nickname", &NicknameEntity::Nickname); }
};

}  // namespace VornGames
