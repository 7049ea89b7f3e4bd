#pragma once
// What the readers of scene, template and data-asset files share: the file's
// name for error lines, turning a field's FieldError into one LoadError line,
// and reading a JSON object's keys through a type's registered fields.

#include "engine/core/FieldCodec.h"
#include "engine/core/FieldError.h"
#include "engine/data/LoadMessage.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine::data {

class DataLoader;

class FileReader : public LoadContext {
public:
    std::shared_ptr<DataAsset> Asset(std::string_view name) override;

protected:
    FileReader(DataLoader& loader, std::string file) : loader_(loader), file_(std::move(file)) {}

    [[noreturn]] void Fail(std::string_view objectPath, std::string_view field, std::string_view what) const {
        ThrowLoadError(file_, objectPath, field, what);
    }

    // Runs `read`; a FieldError inside becomes this file's error at `field` of `objectPath`
    // (its nested part appended: "BallCollector.thresholds[1].count"). Errors of other
    // files (a broken template) pass through unchanged.
    template <class F>
    void AtField(std::string_view objectPath, std::string_view field, F&& read) {
        atObject_ = objectPath;
        atField_ = field;
        try {
            read();
        } catch (const LoadError&) {
            throw;
        } catch (const FieldError& e) {
            FailNested(objectPath, field, e.what());
        } catch (const std::exception& e) {
            Fail(objectPath, field, e.what());
        }
    }

    // Reads every key of `values` but `skip` into `target`; `typeName` labels the
    // fields ("BallCollector.liquid"). With `checkRequired`, a required field that
    // is absent is an error; a required field given as null always is.
    template <class Owner>
    void ReadFields(Owner& target, const std::vector<FieldInfo<Owner>>& fields, std::string_view typeName,
                    const nlohmann::json& values, std::string_view objectPath, bool checkRequired,
                    std::initializer_list<std::string_view> skip) {
        // Named references, not a structured binding: clang 14 refuses bindings captured by lambdas.
        for (const auto& item : values.items()) {
            const std::string& key = item.key();
            const nlohmann::json& value = item.value();
            if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
            const std::string label = fmt::format("{}.{}", typeName, key);
            const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == key; });
            if (field == fields.end()) Fail(objectPath, label, UnknownField(key, fields));
            if (field->required && value.is_null()) Fail(objectPath, label, "required field is null");
            atOwner_ = &target;
            AtField(objectPath, label, [&] { field->read(target, value, *this); });
        }
        if (!checkRequired) return;
        for (const auto& f : fields)
            if (f.required && !values.contains(f.name))
                Fail(objectPath, fmt::format("{}.{}", typeName, f.name), "required field is not set");
    }

    DataLoader& loader_;
    std::string file_;
    // Where the field being read is, for references resolved later.
    std::string atObject_;
    std::string atField_;
    const void* atOwner_ = nullptr;  // the component or asset that field belongs to

private:
    [[noreturn]] void FailNested(std::string_view objectPath, std::string_view field, std::string_view message) const;
    template <class Owner>
    static std::string UnknownField(std::string_view key, const std::vector<FieldInfo<Owner>>& fields) {
        if (fields.empty()) return "unknown field (this type has no fields)";
        std::vector<std::string_view> names;
        for (const auto& f : fields) names.push_back(f.name);
        return fmt::format("{} (fields: {})", UnknownFieldMessage(key, fields), fmt::join(names, ", "));
    }
};

}  // namespace engine::data
