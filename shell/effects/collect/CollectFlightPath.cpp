/*
 * Builds the bent flight that the reward effects share. Callers chain three stateless steps: Bent
 * picks the points, Duration turns them and a speed into seconds, and Tween moves a transform
 * along them. The random draws happen once, in Bent, so the same points must go to both later
 * steps.
 */
#include "shell/effects/collect/CollectFlightPath.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Views::VFX::Common::CollectItems {

std::vector<kiln::Vector3> CollectFlightPath::Bent(kiln::Vector3 start, kiln::Vector3 end, float jitter,
                                                   float maxAngle) {
  float dx = kiln::Random::Range(-jitter, jitter);
  float dy = kiln::Random::Range(-jitter, jitter);
  kiln::Vector3 from{start.x + dx, start.y + dy, 0};
  kiln::Vector3 to{end.x, end.y, 0};
  float angle = kiln::Random::Range(-maxAngle, maxAngle) * std::numbers::pi_v<float> / 180.0f;
  // From (0, 0) to (4, 0) the half vector is (2, 0); turned by 30 degrees it puts the middle at
  // about (1.73, 1).
  kiln::Vector3 half = (to - from) * 0.5f;
  float c = std::cos(angle), s = std::sin(angle);
  kiln::Vector3 middle = from + kiln::Vector3{half.x * c - half.y * s, half.x * s + half.y * c, 0};
  return {from, middle, to};
}

float CollectFlightPath::Duration(const std::vector<kiln::Vector3>& points, float speed) {
  if (speed <= 0) {
    kiln::Log::Warning("[CollectItemsVfx] flight speed " + std::to_string(speed) + " is not positive; the icon jumps");
    return 0;
  }
  // The straight line counts, not the curve: 4 units at speed 2 take 2 seconds however far the
  // path bends. The points must not be empty.
  return kiln::Vector3::Distance(points.front(), points.back()) / speed;
}

kiln::Tween CollectFlightPath::Tween(kiln::Ref<kiln::Transform> transform, std::vector<kiln::Vector3> points,
                                     float duration, std::function<bool()> inUse) {
  auto get = [transform] { return transform ? transform->Position() : kiln::Vector3{}; };
  // Tested at every write, since the effect can be destroyed or released in mid-flight.
  auto set = [transform, inUse](kiln::Vector3 p) {
    if (transform && inUse()) transform->SetPosition(p);
  };
  auto turn = [transform, inUse](kiln::Quaternion q) {
    if (transform && inUse()) transform->SetRotation(q);
  };
  auto driver = std::make_unique<kiln::detail::PathDriver>(get, set, turn, std::move(points),
                                                           kiln::PathType::CatmullRom,
                                                           kiln::PathMode::Sidescroller2D, 10);
  kiln::Tween tween = kiln::Tweening::Make(std::move(driver), duration);
  tween.SetEase(kiln::Ease::InQuad).SetTarget(transform.Get());
  return tween;
}

}  // namespace Corvane::Views::VFX::Common::CollectItems
