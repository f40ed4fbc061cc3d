/*
 * Provides plain float vectors and colours that are passed by value, plus angle helpers in
 * degrees. Equality is exact on each component, with no tolerance. Color works in floats where 1
 * is full intensity, and Color32 converts to and from it with 255 as full.
 */
#pragma once
// Small value types shared by the platform layer: 2D/3D vectors and colours.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths, and spares the square root.
    float sqrLength() const { return x * x + y * y; }
    // A zero vector stays zero.
    Vec2 normalized() const {
        float len = length();
        // Vectors of length 1e-5 or less also become zero, which keeps the division away from tiny
        // divisors.
        return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
    }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and lands on z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    constexpr bool operator==(const Vec3&) const = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;

    // Channels are divided but not clamped: 128 gives about 0.502, and 510 would give 2.
    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// A colour of four 8-bit channels.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    constexpr bool operator==(const Color32&) const = default;

    // Each channel clamped to 0..1 and rounded to the nearest step.
    static Color32 from(Color c) {
        // Clamping comes first because a value outside 0..255 would not fit the byte. For example
        // 0.5 becomes 127.5 and rounds to 128, while 1.7 becomes 255.
        auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    Color toColor() const { return Color::rgba8(r, g, b, a); }
};

// Wraps an angle in degrees to (-180, 180].
inline float wrapDegrees(float degrees) {
    // fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction of a
    // full turn is enough: 190 becomes -170, 540 becomes 180, and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

}  // namespace engine
