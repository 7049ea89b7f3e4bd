#pragma once
// How each field type is read from JSON, and how references inside a copied
// object are remapped to the copy. A bad value throws FieldError; the loader
// turns it into one line naming the file, the object path and the field.

#include "engine/core/DataAsset.h"
#include "engine/core/FieldError.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/NameSuggestion.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Old id -> new id, for the objects and components of a copied subtree.
struct RemapTable {
    struct Hash {
        std::size_t operator()(const ObjectId& id) const noexcept {
            // In 64 bits on every target (a shift by 50 is undefined in a 32-bit size_t), folded where size_t is narrower.
            const std::uint64_t h = (std::uint64_t{id.slot} << 20) ^ id.generation ^ (std::uint64_t{id.epoch} << 50);
            return static_cast<std::size_t>(sizeof(std::size_t) >= sizeof(h) ? h : h ^ (h >> 32));
        }
    };
    std::unordered_map<ObjectId, ObjectId, Hash> ids;
    [[nodiscard]] ObjectId Map(ObjectId id) const {
        auto it = ids.find(id);
        return it == ids.end() ? id : it->second;
    }
};

// What a field reader may ask of the file being loaded.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // Resolves `path` ("Cup/CountDisplay") once the whole file is built and
    // calls `assign` with the object; an unknown path is a load error.
    virtual void ReferObject(std::string path, std::function<void(GameObject&)> assign) = 0;
    // The root of template `name` from assets/templates (loaded once per run).
    virtual GameObject& Template(std::string_view name) = 0;
    // The shared data asset `name` from assets/data.
    virtual std::shared_ptr<DataAsset> Asset(std::string_view name) = 0;
};

template <class Owner>
struct FieldInfo {
    std::string name;
    bool required = false;
    std::function<void(Owner&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(Owner& dst, const Owner& src)> copy;
    std::function<void(Owner&, const RemapTable&)> remap;  // empty unless the field holds references
};

// "unknown field", and the nearest field of `fields` when one is close.
template <class Owner>
std::string UnknownFieldMessage(std::string_view key, const std::vector<FieldInfo<Owner>>& fields) {
    std::vector<std::string_view> names;
    for (const auto& f : fields) names.push_back(f.name);
    return "unknown field" + DidYouMean(key, names);
}

template <class T>
struct FieldOwner {
    using type = std::conditional_t<std::is_base_of_v<Component, T>, Component,
                                    std::conditional_t<std::is_base_of_v<DataAsset, T>, DataAsset, T>>;
};

const char* JsonKind(const nlohmann::json& j);
[[noreturn]] void ThrowWrongType(const nlohmann::json& j, std::string_view expected);
// A number that fits a float: finite and inside its range (1e39 is refused,
// where a cast would make it infinite and the physics would abort on it).
float ReadFloat(const nlohmann::json& j);
// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] in 0..1.
Color ReadColor(const nlohmann::json& j);
// Reads obj.* "name" -> field for a nested plain struct; unknown keys are errors.
template <class S>
void ReadStruct(const nlohmann::json& j, S& value, LoadContext& ctx);

// Enumerations read from their names when they declare them:
//   BRIM_ENUM_NAMES(Liquid, "None", "Water", "Lava", "Acid")   (index = value)
#define BRIM_ENUM_NAMES(Enum, ...)                                                       \
    inline const std::vector<std::string_view>& EnumNamesOf(Enum) {                      \
        static const std::vector<std::string_view> names{__VA_ARGS__};                   \
        return names;                                                                    \
    }

template <class T>
concept HasEnumNames = std::is_enum_v<T> && requires(T t) { EnumNamesOf(t); };

template <class T>
concept ReflectableStruct = std::is_class_v<T> && requires { &T::Reflect; } &&
                            !std::is_base_of_v<Component, T> && !std::is_base_of_v<DataAsset, T>;

template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, bool& v, LoadContext&) {
        if (!j.is_boolean()) ThrowWrongType(j, "true or false");
        v = j.get<bool>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, T& v, LoadContext&) {
        if (!j.is_number_integer()) ThrowWrongType(j, "a whole number");
        if (j.is_number_unsigned()) {
            auto u = j.get<unsigned long long>();
            if (u > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
                throw FieldError(fmt::format("{} is out of range", u));
            v = static_cast<T>(u);
            return;
        }
        auto s = j.get<long long>();
        if (s < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (s > 0 && static_cast<unsigned long long>(s) > static_cast<unsigned long long>(std::numeric_limits<T>::max())))
            throw FieldError(fmt::format("{} is out of range", s));
        v = static_cast<T>(s);
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, T& v, LoadContext&) {
        if constexpr (std::is_same_v<T, float>) {
            v = ReadFloat(j);
        } else {
            if (!j.is_number()) ThrowWrongType(j, "a number");
            v = j.get<T>();  // the parser refuses numbers beyond a double
        }
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, T& v, LoadContext&) {
        using U = std::underlying_type_t<T>;
        if constexpr (HasEnumNames<T>) {
            if (j.is_string()) {
                const auto& names = EnumNamesOf(T{});
                const std::string s = j.get<std::string>();
                for (std::size_t i = 0; i < names.size(); ++i) {
                    if (names[i] == s) {
                        v = static_cast<T>(static_cast<U>(i));
                        return;
                    }
                }
                throw FieldError(fmt::format("\"{}\" is not one of: {}", s, fmt::join(names, ", ")));
            }
        }
        if (!j.is_number_integer()) ThrowWrongType(j, HasEnumNames<T> ? "a name or a whole number" : "a whole number");
        v = static_cast<T>(j.get<long long>());
    }
};

template <>
struct FieldCodec<std::string> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, std::string& v, LoadContext&) {
        if (!j.is_string()) ThrowWrongType(j, "a string");
        v = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vec2> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, Vec2& v, LoadContext&) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) ThrowWrongType(j, "[x, y]");
        v = {ReadFloat(j[0]), ReadFloat(j[1])};
    }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, Vec3& v, LoadContext&) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) ThrowWrongType(j, "[x, y] or [x, y, z]");
        for (const auto& e : j)
            if (!e.is_number()) ThrowWrongType(j, "[x, y] or [x, y, z]");
        v = {ReadFloat(j[0]), ReadFloat(j[1]), j.size() == 3 ? ReadFloat(j[2]) : 0.0f};
    }
};

template <>
struct FieldCodec<Quat> {
    static constexpr bool kHasReferences = false;
    // A z angle in degrees, or Euler angles [x, y, z].
    static void Read(const nlohmann::json& j, Quat& v, LoadContext& ctx) {
        if (j.is_number()) {
            v = Quat::Euler(0, 0, ReadFloat(j));
            return;
        }
        Vec3 e;
        FieldCodec<Vec3>::Read(j, e, ctx);
        v = Quat::Euler(e);
    }
};

template <>
struct FieldCodec<Color> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, Color& v, LoadContext&) { v = ReadColor(j); }
};

// A scene object: a path in the same file, {"template": "Name"}, or null.
template <>
struct FieldCodec<Handle<GameObject>> {
    static constexpr bool kHasReferences = true;
    static void Read(const nlohmann::json& j, Handle<GameObject>& v, LoadContext& ctx);
    static void Remap(Handle<GameObject>& v, const RemapTable& t) { v = Handle<GameObject>::FromId(t.Map(v.Id())); }
};

void ReadObjectReference(const nlohmann::json& j, LoadContext& ctx, std::function<void(GameObject&)> assign);
template <class T>
T* FindFirstComponent(GameObject& object);

// A component: the first of its type on the object named as above.
template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr bool kHasReferences = true;
    static void Read(const nlohmann::json& j, Handle<T>& v, LoadContext& ctx) {
        v.Reset();
        ReadObjectReference(j, ctx, [&v](GameObject& object) {
            T* c = FindFirstComponent<T>(object);
            if (!c) throw FieldError(fmt::format("the object has no {}", DemangledName(typeid(T).name())));
            v = Handle<T>(c);
        });
    }
    static void Remap(Handle<T>& v, const RemapTable& t) { v = Handle<T>::FromId(t.Map(v.Id())); }
};

// A data asset by name, or null.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
    static constexpr bool kHasReferences = false;
    static void Read(const nlohmann::json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) ThrowWrongType(j, "a data asset name");
        auto asset = ctx.Asset(j.get<std::string>());
        v = std::dynamic_pointer_cast<T>(asset);
        if (!v) throw FieldError(fmt::format("data asset \"{}\" is not a {}", j.get<std::string>(), DemangledName(typeid(T).name())));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static constexpr bool kHasReferences = FieldCodec<T>::kHasReferences;
    static void Read(const nlohmann::json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) ThrowWrongType(j, "a list");
        v.clear();
        v.resize(j.size());  // sized first: deferred references point into it
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::Read(j[i], v[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError(fmt::format("[{}]: {}", i, e.what()));
            }
        }
    }
    static void Remap(std::vector<T>& v, const RemapTable& t) {
        if constexpr (kHasReferences)
            for (auto& e : v) FieldCodec<T>::Remap(e, t);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static constexpr bool kHasReferences = FieldCodec<T>::kHasReferences;
    static void Read(const nlohmann::json& j, std::optional<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        v.emplace();
        FieldCodec<T>::Read(j, *v, ctx);
    }
    static void Remap(std::optional<T>& v, const RemapTable& t) {
        if constexpr (kHasReferences)
            if (v) FieldCodec<T>::Remap(*v, t);
    }
};

template <class T>
struct StructFields;

// A plain struct with a static Reflect(TypeBuilder<S>&), read from a JSON object.
template <class T>
struct FieldCodec<T, std::enable_if_t<ReflectableStruct<T>>> {
    static constexpr bool kHasReferences = true;  // checked per field at run time
    static void Read(const nlohmann::json& j, T& v, LoadContext& ctx) { ReadStruct(j, v, ctx); }
    static void Remap(T& v, const RemapTable& t);
};

}  // namespace engine
