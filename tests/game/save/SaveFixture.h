#pragma once
// A data folder of its own for each save test, engines that save into it, and data
// assets built from their fields as an asset file would give them.

#include "engine/core/Engine.h"
#include "engine/core/FieldError.h"
#include "engine/core/TypeRegistry.h"
#include "game/save/BuildPassphrase.h"
#include "game/save/SaveTypes.h"
#include "game/save/Saveable.h"
#include "game/save/TextEncryption.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace brimtest {

inline constexpr std::string_view SavePass = "brimful save test passphrase, not the build";

// Field references for save tests: data assets already added to the engine, by name.
// Any other reference is a test mistake.
class AssetsOnly : public engine::LoadContext {
public:
    AssetsOnly() = default;
    explicit AssetsOnly(std::shared_ptr<engine::DataAsset> asset) { assets_.push_back(std::move(asset)); }

    void ReferObject(std::string, std::function<void(engine::GameObject&)>) override { Fail(); }
    engine::GameObject& Template(std::string_view) override { Fail(); }
    std::shared_ptr<engine::DataAsset> Asset(std::string_view name) override {
        for (const auto& asset : assets_)
            if (asset->GetName() == name) return asset;
        Fail();
    }

private:
    [[noreturn]] static void Fail() { throw std::logic_error("not a reference these tests make"); }
    std::vector<std::shared_ptr<engine::DataAsset>> assets_;
};

class SaveFolder : public ::testing::Test {
protected:
    // A fresh engine (a new run of the game) saving into this test's folder.
    std::unique_ptr<engine::Engine> NewRun() {
        engine::EngineConfig config;
        config.dataFolder = dir.Path();
        auto engine = std::make_unique<engine::Engine>(config);
        VornGames::SaveSystem::RegisterSaveTypes(engine->GetTypes());
        return engine;
    }

    // An asset of registered type `type` with `fields` set, not yet enabled.
    template <class T>
    std::shared_ptr<T> Make(engine::Engine& engine, std::string_view type, const nlohmann::json& fields = {}) {
        const engine::AssetType* info = engine.GetTypes().FindAsset(type);
        if (info == nullptr) throw std::logic_error("unregistered asset type");
        std::shared_ptr<engine::DataAsset> asset = info->create();
        AssetsOnly context;
        // Named references, not a structured binding: clang 14 refuses bindings captured by lambdas.
        for (const auto& item : fields.items()) {
            const std::string& key = item.key();
            const nlohmann::json& value = item.value();
            auto field = std::find_if(info->fields.begin(), info->fields.end(), [&](const auto& f) { return f.name == key; });
            if (field == info->fields.end()) throw std::logic_error("unknown field " + key);
            field->read(*asset, value, context);
        }
        auto typed = std::dynamic_pointer_cast<T>(asset);
        typed->SetPassword(std::string(SavePass));
        return typed;
    }

    // Made as above, then enabled under `name` (which loads its save).
    template <class T>
    std::shared_ptr<T> Load(engine::Engine& engine, const std::string& name, std::string_view type,
                            const nlohmann::json& fields = {}) {
        auto asset = Make<T>(engine, type, fields);
        engine.AddAsset(name, asset);
        return asset;
    }

    [[nodiscard]] std::filesystem::path SavePath(std::string_view name) const {
        return dir / SO::TextEncryption::Encrypt(name, SavePass);
    }
    [[nodiscard]] std::filesystem::path TempPath(std::string_view name) const {
        return dir / ("temp" + SO::TextEncryption::Encrypt(name, SavePass) + "." + std::to_string(::getpid()));
    }
    // Every file name left in the folder, for "nothing else survived" checks.
    [[nodiscard]] std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempFolder dir;
};

}  // namespace brimtest
