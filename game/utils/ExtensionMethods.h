#pragma once
// Small stateless helpers on placements, scene objects and lists. Each takes
// the thing it works on first. An absent optional axis keeps the current value.
// The random list helpers draw from the engine's shared source, passed in
// explicitly (`obj.GetEngine().GetRandom()`), since a bare list knows no engine.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VornGames::Utils {

class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    using Axis = std::optional<float>;

    // ---- vectors and placements ----

    // `original` with each given component replaced.
    [[nodiscard]] static engine::Vec3 GetAxisPosition(engine::Vec3 original, Axis x = std::nullopt,
                                                      Axis y = std::nullopt, Axis z = std::nullopt);
    // Moves the world position, replacing the given components.
    static void ChangeAxisPos(engine::Transform& original, Axis x = std::nullopt, Axis y = std::nullopt,
                              Axis z = std::nullopt);
    // Drops the world position onto y = 0.
    static void ChangeAxisPosFlat(engine::Transform& original);
    // Unit vector from source's world position towards target's; zero when they
    // are 0.00001 units apart or closer.
    [[nodiscard]] static engine::Vec3 GetDirectionBetween(const engine::Transform& source,
                                                          const engine::Transform& target);
    // World position at the origin, no world rotation, local scale 1.
    static void ResetTransformation(engine::Transform& original);
    // Copies `go` at world `pos` and `rotation`, then puts it under `parent` keeping
    // that placement. `original` is not used; the copy is not returned.
    static void SpawnAndSetParent(engine::Transform& original, engine::Transform& parent, const engine::GameObject& go,
                                  engine::Vec3 pos, engine::Quat rotation);
    // Requests destruction of every child, last child first.
    static void DestroyChildren(engine::Transform& transform);

    // ---- UI rectangles ----

    // Size delta becomes (given x or kept, given y or kept).
    static void ChangeRectTransformSizeDelta(engine::RectTransform& original, Axis sizeDeltaX = std::nullopt,
                                             Axis sizeDeltaY = std::nullopt);
    // Anchored position becomes (given x or kept, given y or kept).
    static void ChangeRectTransformAnchoredPosition(engine::RectTransform& original, Axis anchoredPosX = std::nullopt,
                                                    Axis anchoredPosY = std::nullopt);

    // ---- lists ----

    // A new list from last to first; the input is unchanged.
    template <class T>
    [[nodiscard]] static std::vector<T> GetReversedListMembers(const std::vector<T>& listToReverse) {
        return std::vector<T>(listToReverse.rbegin(), listToReverse.rend());
    }

    // A new list sorted by world distance to `center`, nearest first; equal
    // distances keep their input order. Elements are anything that dereferences
    // to a Transform (Transform*, Handle<Transform>).
    template <class P>
    [[nodiscard]] static std::vector<P> OrderByDistance(const std::vector<P>& listToOrder,
                                                        const engine::Transform& center) {
        const engine::Vec3 c = center.GetPosition();
        std::vector<std::pair<float, std::size_t>> keyed;
        keyed.reserve(listToOrder.size());
        for (std::size_t i = 0; i < listToOrder.size(); ++i)
            keyed.emplace_back(engine::Vec3::Distance((*listToOrder[i]).GetPosition(), c), i);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<P> ordered;
        ordered.reserve(listToOrder.size());
        for (const auto& [distance, index] : keyed) ordered.push_back(listToOrder[index]);
        return ordered;
    }

    // The element at a random index; an empty list throws std::out_of_range.
    template <class T>
    [[nodiscard]] static T GetRandomItemFromList(const std::vector<T>& list, engine::Random& random) {
        if (list.empty()) throw std::out_of_range("Cannot get a random item from an empty list");
        return list[RandomIndex(list.size(), random)];
    }

    // Fisher-Yates from the end, in place.
    template <class T>
    static void ShuffleList(std::vector<T>& list, engine::Random& random) {
        for (std::size_t i = list.size(); i-- > 1;) {
            using std::swap;
            swap(list[i], list[RandomIndex(i + 1, random)]);
        }
    }

    // Removes and returns the element at a random index; an empty list throws
    // std::out_of_range and stays as it is.
    template <class T>
    static T RemoveRandom(std::vector<T>& list, engine::Random& random) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        const auto index = static_cast<std::ptrdiff_t>(RandomIndex(list.size(), random));
        T item = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        return item;
    }

    // ---- scene objects ----

    // Its component of type T, added first when it has none.
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        if (T* existing = object.GetComponent<T>()) return *existing;
        return object.AddComponent<T>();
    }

    template <class T>
    [[nodiscard]] static bool HasComponent(const engine::GameObject& object) {
        return object.GetComponent<T>() != nullptr;
    }

    // Every child of `from` goes under `to` after its own children, in order,
    // keeping its world placement.
    static void MoveChildren(engine::GameObject& from, engine::GameObject& to);

private:
    // A uniform index in [0, count).
    static std::size_t RandomIndex(std::size_t count, engine::Random& random) {
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
    }
};

}  // namespace VornGames::Utils
