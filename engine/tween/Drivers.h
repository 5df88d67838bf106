#pragma once
// The value drivers behind the tween makers: plain interpolation of float, vectors
// and colour through a getter and a setter, rotation by Euler angles, punch, and a
// counted whole number.
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueSetter.h"

namespace kiln::detail {

// Arithmetic a tweened value needs. Colour is interpolated per channel.
template <class T>
struct TweenValue {
  static T Add(T a, T b) { return a + b; }
  static T Sub(T a, T b) { return a - b; }
  static T Scale(T a, float s) { return a * s; }
  static double Length(T a) { return a.Magnitude(); }
};
template <>
struct TweenValue<float> {
  static float Add(float a, float b) { return a + b; }
  static float Sub(float a, float b) { return a - b; }
  static float Scale(float a, float s) { return a * s; }
  static double Length(float a) { return std::fabs(a); }
};
template <>
struct TweenValue<Color> {
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  static Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
  static double Length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
};

template <class T>
class LerpDriver : public ValueDriver {
 public:
  LerpDriver(std::function<T()>&& getter, ValueSetter<T>&& setter, T end)
      : set_(std::move(setter)), get_(std::move(getter)), endArg_(end) {}

  void Start() override {
    if (!hasFrom_ && get_) start_ = get_();
    end_ = relative_ ? V::Add(start_, endArg_) : endArg_;
    change_ = V::Sub(end_, start_);
  }
  void Apply(float e, int loop, std::vector<TweenCallback>&) override {
    if (!set_) return;
    if (loop == 0) {
      // The end points are written as they are, so a tween ends exactly on its value.
      if (e >= 1) return set_(end_);
      if (e <= 0) return set_(start_);
      return set_(V::Add(start_, V::Scale(change_, e)));
    }
    set_(V::Add(V::Add(start_, V::Scale(change_, static_cast<float>(loop))), V::Scale(change_, e)));
  }
  double Distance() const override { return V::Length(change_); }
  bool SetFrom(const void* value, const std::type_info& type) override {
    if (type != typeid(T)) return false;
    start_ = *static_cast<const T*>(value);
    hasFrom_ = true;
    if (set_) set_(start_);
    return true;
  }

 private:
  using V = TweenValue<T>;
  // What every write reads comes first.
  T start_{}, end_{}, change_{};
  ValueSetter<T> set_;
  std::function<T()> get_;
  T endArg_{};
  bool hasFrom_ = false;
};

// A tween of a plain interpolation with its driver inside the node: one block for both,
// so making it costs one allocation and a frame's write reads memory beside the node's.
template <class T>
class LerpNode final : public TweenerNode {
 public:
  LerpNode(TweenManager* manager, std::function<T()>&& getter, ValueSetter<T>&& setter, T end)
      : TweenerNode(manager, &lerp_, FloatLerp(&lerp_)), lerp_(std::move(getter), std::move(setter), end) {}

 private:
  // The driver's address only: the member is not built yet when the base takes it.
  static LerpDriver<float>* FloatLerp(LerpDriver<T>* lerp) {
    if constexpr (std::is_same_v<T, float>) return lerp;
    else return nullptr;
  }

  LerpDriver<T> lerp_;
};

// A new tweener handed to the manager it was made for.
Tween AdoptTween(NodeRef<TweenerNode> node, float duration);
// A new plain interpolation of the current engine (Tweening::To), made and handed to its
// manager in one call: one lookup of the manager, and the node moved into its list. It
// does what AdoptTween does, in line; going through AdoptTween made the churn frame
// measurably slower.
template <class T>
Tween NewLerpTween(std::function<T()>&& getter, ValueSetter<T>&& setter, T end, float duration);
extern template Tween NewLerpTween<float>(std::function<float()>&&, ValueSetter<float>&&, float, float);
extern template Tween NewLerpTween<Vector2>(std::function<Vector2()>&&, ValueSetter<Vector2>&&, Vector2, float);
extern template Tween NewLerpTween<Vector3>(std::function<Vector3()>&&, ValueSetter<Vector3>&&, Vector3, float);
extern template Tween NewLerpTween<Color>(std::function<Color()>&&, ValueSetter<Color>&&, Color, float);

// Rotation by Euler angles (degrees), read and written as an orientation.
class RotationDriver : public ValueDriver {
 public:
  RotationDriver(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 end,
                 RotateMode mode);
  void Start() override;
  void Apply(float e, int loop, std::vector<TweenCallback>&) override;
  double Distance() const override { return change_.Magnitude(); }

 private:
  std::function<Quaternion()> get_;
  std::function<void(Quaternion)> set_;
  Vector3 endArg_, start_, change_;
  RotateMode mode_;
};

// Swings a vector around the value it has when the punch starts: first towards
// start + by, then back and forth with a shrinking reach, ending on the start value.
// `vibrato` is the number of full swings over the duration; `elasticity` (0..1) is how
// far each swing reaches to the other side.
class PunchDriver : public ValueDriver {
 public:
  PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by, int vibrato,
              float elasticity);
  void Start() override;
  void Apply(float e, int loop, std::vector<TweenCallback>&) override;
  double Distance() const override { return by_.Magnitude(); }
  bool WantsLinearEase() const override { return true; }

 private:
  std::function<Vector3()> get_;
  std::function<void(Vector3)> set_;
  Vector3 by_, start_;
  int halfSwings_;
  float elasticity_;
};

// Counts whole numbers from `from` to `to`, reporting each new value once.
class CountDriver : public ValueDriver {
 public:
  CountDriver(int from, int to, std::function<void(int)> onValue);
  void Start() override { last_ = from_; }
  void Apply(float e, int loop, std::vector<TweenCallback>& out) override;
  void Rewound() override { last_ = from_; }
  double Distance() const override { return std::abs(to_ - from_); }

 private:
  int from_, to_, last_;
  std::function<void(int)> onValue_;
};

// The shortest signed turn from `from` to `to`, in (-180, 180]: a half turn goes the
// positive way.
float ShortestTurn(float from, float to);

}  // namespace kiln::detail
