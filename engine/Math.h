/*
 * Provides the vector, rotation, colour and rectangle values used by the engine, as plain structs
 * passed and returned by value. A Vector2 converts implicitly to a Vector3 and XY() goes back, so
 * 2D and 3D code can mix. Quaternions are built from Euler angles, combined with the product
 * operator and applied to vectors with the overload beside it; that math relies on unit length,
 * which nothing here restores. The equality operators compare fields exactly, without a tolerance.
 */
#pragma once
// Small value types of the engine: vectors, rotation, colour, rectangle. Single
// precision, as the game computes its positions and colours in float.
#include <cmath>

namespace kiln {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Division by zero is not caught: at run time it gives infinities or NaN, as float division
  // does.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Sets z to 0, so a Vector3 that passes through XY() and back loses its depth.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine's
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector2 XY() const { return {x, y}; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Multiplies component by component: (1, 2, 3) and (2, 2, 2) give (2, 4, 6).
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};

// Unit quaternion; Euler angles in degrees, applied z, then x, then y as the engine does.
struct Quaternion {
  // The default is the identity rotation, which is what Identity() returns.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion Identity() { return {}; }
  static Quaternion Euler(Vector3 degrees);
  Vector3 EulerAngles() const;
  // In line: the UI's walk composes and applies rotations for every element it draws.
  Quaternion operator*(const Quaternion& o) const {
    // The product applies the right operand first: (a * b) * v equals a * (b * v). Swapping the
    // operands changes the result.
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const {
    // v' = q v q^-1, expanded.
    float tx = 2.0f * (y * v.z - z * v.y);
    // The t vector is twice the cross product of (x, y, z) and v; the result is v + w * t + (x, y,
    // z) cross t. For 90 degrees about z, z and w are about 0.707, so v = (1, 0, 0) gives t = (0,
    // 1.414, 0) and the result (0, 1, 0).
    float ty = 2.0f * (z * v.x - x * v.z);
    float tz = 2.0f * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
  }
  // This is the conjugate, which equals the inverse for unit length only.
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // q and -q describe the same rotation but compare unequal here.
  constexpr bool operator==(const Quaternion&) const = default;
};

struct Color {
  // The default is opaque black, not Clear().
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Colour with 8-bit channels, 0 to 255; the default is opaque black, as for Color.
struct Color32 {
  unsigned char r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  // The left and top-of-range rules differ: x and y are inside, xMax and yMax are outside. With x
  // = 0 and width = 10, 0 is in and 10 is out, so adjacent rectangles do not both claim a shared
  // edge.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

namespace math {
// NaN fails both comparisons and comes back unchanged.
constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// A t outside 0 to 1 extrapolates: from 10 to 20 at t = 1.5 gives 25.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace math

}  // namespace kiln
