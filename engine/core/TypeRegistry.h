#pragma once
// The registry of component and data-asset types. Every type registers its
// fields once, with a static Reflect function:
//
//   class BallCollector : public engine::Component {
//   public:
//       static void Reflect(engine::TypeBuilder<BallCollector>& t) {
//           t.Field("liquid", &BallCollector::liquid).Field("countDisplay", &BallCollector::countDisplay);
//           t.Action("ResetCount", &BallCollector::ResetCount);  // a button in a scene may name it
//       }
//   private:
//       Liquid liquid = Liquid::Water;
//       engine::Handle<engine::TextLabel> countDisplay;
//   };
//
// The scene loader reads fields through it, and copying an object copies the
// registered fields (the editor data) and remaps references inside the copy.

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneIssues.h"

#include <algorithm>
#include <stdexcept>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A method a scene may bind to a button ({"target": ..., "method": "Name"}).
struct ActionInfo {
    std::string name;
    std::function<void(Component&)> call;
};

// A component's check of the scene it is in (see SceneIssues.h).
using SceneCheckFn = std::function<void(const Component&, SceneIssues&)>;

template <class T>
class TypeBuilder {
public:
    using Owner = typename FieldOwner<T>::type;

    // Registers `member` under `name` (the key the scene loader reads).
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member) {
        FieldInfo<Owner> info;
        info.name = std::move(name);
        info.read = [member](Owner& o, const nlohmann::json& j, LoadContext& ctx) {
            FieldCodec<M>::Read(j, static_cast<T&>(o).*member, ctx);
        };
        info.copy = [member](Owner& dst, const Owner& src) {
            static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
        };
        if constexpr (FieldCodec<M>::kHasReferences) {
            info.remap = [member](Owner& o, const RemapTable& table) {
                FieldCodec<M>::Remap(static_cast<T&>(o).*member, table);
            };
        }
        fields_.push_back(std::move(info));
        lastLowest_ = nullptr;
        if constexpr (std::is_same_v<M, float> || std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3>) {
            lastLowest_ = [member](const Owner& o) { return LowestPart(static_cast<const T&>(o).*member); };
        }
        return *this;
    }
    // Registers `method` as the click action `name` of this component type.
    template <class C>
        requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T>
    TypeBuilder& Action(std::string name, void (C::*method)()) {
        actions_.push_back({std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }
    // Registers `check`, run on every component of this type in each scene that
    // `--check-scenes` builds, to report what makes the scene unplayable.
    template <class C>
        requires std::is_base_of_v<C, T> && std::is_base_of_v<Component, T>
    TypeBuilder& SceneCheck(void (C::*check)(SceneIssues&) const) {
        sceneChecks_.push_back([check](const Component& c, SceneIssues& issues) { (static_cast<const T&>(c).*check)(issues); });
        return *this;
    }
    // The number (or every part of the vector) just registered must be above 0
    // when a file sets it, as a collider's size or radius must be.
    TypeBuilder& Positive() { return Bounded(true); }
    // The same, but 0 is allowed (a collider's edge radius).
    TypeBuilder& NotNegative() { return Bounded(false); }
    // The field just registered must be given (a reference: must not be null).
    TypeBuilder& Required() {
        if (!fields_.empty()) fields_.back().required = true;
        return *this;
    }
    // Takes the fields of a base class that has its own Reflect.
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Inherit() {
        TypeBuilder<B> base;
        B::Reflect(base);
        for (auto& f : base.TakeFields()) fields_.push_back(std::move(f));
        lastLowest_ = nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            for (auto& a : base.TakeActions()) actions_.push_back(std::move(a));
            for (auto& c : base.TakeSceneChecks()) sceneChecks_.push_back(std::move(c));
        }
        return *this;
    }

    std::vector<FieldInfo<Owner>> TakeFields() { return std::move(fields_); }
    std::vector<ActionInfo> TakeActions() { return std::move(actions_); }
    std::vector<SceneCheckFn> TakeSceneChecks() { return std::move(sceneChecks_); }

private:
    static float LowestPart(float v) { return v; }
    static float LowestPart(Vec2 v) { return std::min(v.x, v.y); }
    static float LowestPart(Vec3 v) { return std::min({v.x, v.y, v.z}); }
    TypeBuilder& Bounded(bool strict) {
        if (fields_.empty() || !lastLowest_) throw std::logic_error("Positive and NotNegative follow a float, Vec2 or Vec3 Field");
        FieldInfo<Owner>& f = fields_.back();
        f.read = [read = std::move(f.read), lowest = lastLowest_, strict](Owner& o, const nlohmann::json& j, LoadContext& ctx) {
            read(o, j, ctx);
            const float least = lowest(o);
            if (strict && !(least > 0.0f)) throw FieldError(fmt::format("{} must be greater than 0", j.dump()));
            if (!strict && !(least >= 0.0f)) throw FieldError(fmt::format("{} must not be negative", j.dump()));
        };
        return *this;
    }

    std::vector<FieldInfo<Owner>> fields_;
    std::function<float(const Owner&)> lastLowest_;  // of the field just registered, when it is a number or a vector
    std::vector<ActionInfo> actions_;
    std::vector<SceneCheckFn> sceneChecks_;
};

template <class T>
concept Reflectable = requires(TypeBuilder<T>& b) { T::Reflect(b); };

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo<Component>> fields;
    std::vector<ActionInfo> actions;
    std::vector<SceneCheckFn> sceneChecks;

    // The click action `name` of this type, or null.
    [[nodiscard]] const ActionInfo* FindAction(std::string_view actionName) const {
        for (const auto& a : actions)
            if (a.name == actionName) return &a;
        return nullptr;
    }
};

struct AssetType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<DataAsset>()> create;
    std::vector<FieldInfo<DataAsset>> fields;
};

class TypeRegistry {
public:
    template <class T>
        requires std::is_base_of_v<Component, T>
    void RegisterComponent(std::string name) {
        ComponentType type;
        type.name = name;
        type.type = typeid(T);
        type.create = [] { return Component::Make<T>(); };
        if constexpr (Reflectable<T>) {
            TypeBuilder<T> builder;
            T::Reflect(builder);
            type.fields = builder.TakeFields();
            type.actions = builder.TakeActions();
            type.sceneChecks = builder.TakeSceneChecks();
        }
        Add(std::move(type));
    }

    template <class T>
        requires std::is_base_of_v<DataAsset, T>
    void RegisterAsset(std::string name) {
        AssetType type;
        type.name = name;
        type.type = typeid(T);
        type.create = [] { return std::make_shared<T>(); };
        if constexpr (Reflectable<T>) {
            TypeBuilder<T> builder;
            T::Reflect(builder);
            type.fields = builder.TakeFields();
        }
        AddAsset(std::move(type));
    }

    [[nodiscard]] const ComponentType* FindComponent(std::string_view name) const;
    [[nodiscard]] const ComponentType* FindComponent(std::type_index type) const;
    [[nodiscard]] const AssetType* FindAsset(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> ComponentNames() const;
    // The error for a type name no type is registered under, with the nearest
    // registered name: "unknown component type \"Bal\"; did you mean \"Ball\"?".
    [[nodiscard]] std::string UnknownComponentMessage(std::string_view name) const;
    [[nodiscard]] std::string UnknownAssetMessage(std::string_view name) const;

private:
    void Add(ComponentType type);
    void AddAsset(AssetType type);

    std::vector<std::unique_ptr<ComponentType>> components_;
    std::unordered_map<std::string, const ComponentType*> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
    std::vector<std::unique_ptr<AssetType>> assets_;
    std::unordered_map<std::string, const AssetType*> assetsByName_;
};

// ---- templates of FieldCodec.h that need TypeBuilder and GameObject ----

template <class T>
T* FindFirstComponent(GameObject& object) {
    return object.GetComponent<T>();
}

template <class S>
void ReadStruct(const nlohmann::json& j, S& value, LoadContext& ctx) {
    if (!j.is_object()) ThrowWrongType(j, "an object");
    TypeBuilder<S> builder;
    S::Reflect(builder);
    auto fields = builder.TakeFields();
    for (auto entry = j.begin(); entry != j.end(); ++entry) {
        const std::string& key = entry.key();
        const nlohmann::json& item = entry.value();
        auto it = std::find_if(fields.begin(), fields.end(), [&key](const auto& f) { return f.name == key; });
        if (it == fields.end()) throw FieldError(fmt::format(".{}: {}", key, UnknownFieldMessage(key, fields)));
        try {
            it->read(value, item, ctx);
        } catch (const FieldError& e) {
            throw FieldError(fmt::format(".{}: {}", key, e.what()));
        }
    }
    for (const auto& f : fields) {
        if (f.required && !j.contains(f.name)) throw FieldError(fmt::format(".{}: required field is not set", f.name));
    }
}

template <class T>
void FieldCodec<T, std::enable_if_t<ReflectableStruct<T>>>::Remap(T& v, const RemapTable& t) {
    TypeBuilder<T> builder;
    T::Reflect(builder);
    for (const auto& f : builder.TakeFields()) {
        if (f.remap) f.remap(v, t);
    }
}

}  // namespace engine
