#pragma once
// How a tween reads and writes the value it animates: a getter and a setter.
// The tween calls them only while its target is alive, so a setter may
// dereference a handle to that target without checking it.

#include "engine/core/Math.h"

#include <functional>
#include <variant>

namespace engine {

template <class T>
struct TweenAccessor {
    std::function<T()> get;
    std::function<void(T)> set;
};

// One of the value kinds a tween can animate.
using AnyTweenAccessor = std::variant<std::monostate, TweenAccessor<float>, TweenAccessor<Vec2>,
                                      TweenAccessor<Vec3>, TweenAccessor<Color>, TweenAccessor<Quat>>;

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                     std::is_same_v<T, Color>;

// Every tweened value fits in four floats; the tween maths works on those.
struct Value4 {
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

inline Value4 ToValue4(float f) { return {{f, 0.0f, 0.0f, 0.0f}}; }
inline Value4 ToValue4(Vec2 p) { return {{p.x, p.y, 0.0f, 0.0f}}; }
inline Value4 ToValue4(Vec3 p) { return {{p.x, p.y, p.z, 0.0f}}; }
inline Value4 ToValue4(Color c) { return {{c.r, c.g, c.b, c.a}}; }
inline Value4 ToValue4(Quat q) { return {{q.x, q.y, q.z, q.w}}; }

template <class T>
T FromValue4(const Value4& a) {
    if constexpr (std::is_same_v<T, float>) return a.v[0];
    else if constexpr (std::is_same_v<T, Vec2>) return Vec2{a.v[0], a.v[1]};
    else if constexpr (std::is_same_v<T, Vec3>) return Vec3{a.v[0], a.v[1], a.v[2]};
    else if constexpr (std::is_same_v<T, Color>) return Color{a.v[0], a.v[1], a.v[2], a.v[3]};
    else return Quat{a.v[0], a.v[1], a.v[2], a.v[3]};
}

}  // namespace engine
