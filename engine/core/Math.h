/*
 * Supplies small value types for positions, rotations and colours, passed by copy and combined
 * with plain operators. Vectors and colours work component by component; Quat builds rotations
 * from an axis or Euler angles, chains them with * and applies them to a Vec3 with the same
 * operator. Nothing is clamped or renormalised unless a method says so, so callers keep
 * quaternions at unit length and blend factors in range.
 */
#pragma once
// Plain vector, rotation and colour types. Angles are in degrees at the API.

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this before std::sin or std::cos; 90 becomes about 1.5708.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero if the result is to be finite; Normalized() does its own length check
    // before dividing.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of each component, so values that went through different arithmetic can
    // differ in the last bit.
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing distances: (3, 4) gives 25, to be tested against a
    // squared radius.
    [[nodiscard]] constexpr float SqrLength() const { return x * x + y * y; }
    // Returns length 1 or exactly zero: a vector of length 1e-5 or less has no usable direction
    // and would blow up in the division. (3, 4) gives (0.6, 0.8).
    [[nodiscard]] Vec2 Normalized() const {
        float l = Length();
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
    [[nodiscard]] static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 fits wherever a Vec3 is taken, with z 0; Vec3 + Vec2 keeps the left z.
    // The way back drops z and has to be spelled out with XY().
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: as the game writes it

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    [[nodiscard]] constexpr Vec2 XY() const { return {x, y}; }
    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y + z * z); }
    [[nodiscard]] constexpr float SqrLength() const { return x * x + y * y + z * z; }
    [[nodiscard]] Vec3 Normalized() const {
        float l = Length();
        return l > 1e-5f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    [[nodiscard]] static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    [[nodiscard]] static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: x cross y is +z, y cross x is -z. Rotating a vector by a Quat relies on
    // this sign.
    [[nodiscard]] static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // t is not clamped, so 1.5 between 0 and 10 lands on 15.
    [[nodiscard]] static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Unit quaternion. Euler angles are degrees, applied z, then x, then y.
struct Quat {
    // The defaults are the identity rotation, which is why Identity() can return {}.
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr bool operator==(const Quat&) const = default;

    [[nodiscard]] static constexpr Quat Identity() { return {}; }
    [[nodiscard]] static Quat AngleAxis(float degrees, Vec3 axis);
    [[nodiscard]] static Quat Euler(float xDeg, float yDeg, float zDeg);
    [[nodiscard]] static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
    [[nodiscard]] Vec3 EulerAngles() const;  // each in [0, 360)
    // Negating the vector part is the inverse only at unit length; call Normalized() first on a
    // quaternion that has drifted.
    [[nodiscard]] Quat Inverse() const { return {-x, -y, -z, w}; }
    [[nodiscard]] Quat Normalized() const;
    [[nodiscard]] float ZAngle() const;  // rotation about z in degrees, (-180, 180]
    // Uses the absolute dot product, because q and -q are the same rotation; the result lies
    // between 0 and 180.
    [[nodiscard]] static float Angle(Quat a, Quat b);  // degrees between two rotations

    // a * b turns by b first, then by a, which is how Euler() gets z before x before y. Swapping
    // the factors gives another rotation.
    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w,
                w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Expanded form of q * v * inverse(q), valid for unit length only. For 90 degrees about z and
    // v = (1, 0, 0), t is (0, 1.414, 0), t * w adds (0, 1, 0) and the last cross adds (-1, 0, 0),
    // giving (0, 1, 0).
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
};

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    // Alpha is scaled along with the colour, so halving an opaque colour also makes it half
    // transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Channels may go negative; Lerp needs that for a channel that falls from a to b.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    [[nodiscard]] static constexpr Color Lerp(Color a, Color b, float t) { return a + (b - a) * t; }
    [[nodiscard]] static constexpr Color White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Color Black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// eps is absolute. From 128 upwards neighbouring floats lie more than 1e-5 apart, so there the
// default accepts equal values only; pass a larger eps for large numbers.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
}  // namespace math

}  // namespace engine
