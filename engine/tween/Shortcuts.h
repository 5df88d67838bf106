#pragma once
// Tweens of the engine's transform properties. Each carries the transform as its
// target (for kill and complete by target), holds it weakly, and stops writing once
// it has been destroyed. Single-axis tweens keep the other axes as they are at every
// write. Other properties take one line over the generic maker:
//   Tweening::To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, d).SetTarget(g);
// (with `g` a kiln::Ref to the element).
#include <functional>
#include <vector>

#include "engine/Transform.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tweening.h"

namespace kiln {

// A path tween, with the options only paths have.
class PathTween : public Tween {
 public:
  PathTween() = default;
  explicit PathTween(const Tween& t) : Tween(t) {}
  // Face the point `lookAhead` (fraction of the way) ahead, by the path's mode.
  PathTween& SetLookAhead(float lookAhead);
  // Called with the caller's list index of each point reached.
  PathTween& OnWaypointChange(std::function<void(int)> callback);
};

Tween DoMove(Transform& t, Vector3 end, float duration);
Tween DoMoveX(Transform& t, float end, float duration);
Tween DoMoveY(Transform& t, float end, float duration);
Tween DoMoveZ(Transform& t, float end, float duration);
Tween DoLocalMove(Transform& t, Vector3 end, float duration);
Tween DoLocalMoveX(Transform& t, float end, float duration);
Tween DoLocalMoveY(Transform& t, float end, float duration);
Tween DoLocalMoveZ(Transform& t, float end, float duration);

Tween DoScale(Transform& t, Vector3 end, float duration);
Tween DoScale(Transform& t, float end, float duration);
Tween DoScaleX(Transform& t, float end, float duration);
Tween DoScaleY(Transform& t, float end, float duration);
Tween DoScaleZ(Transform& t, float end, float duration);

// Euler angles in degrees; world or local orientation.
Tween DoRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// Punches of local position, local scale and local rotation (degrees).
Tween DoPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DoPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DoPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Paths through `waypoints`, in world or local space (see Path.h).
PathTween DoPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                 PathMode mode = PathMode::Full3D, int resolution = 10);
PathTween DoLocalPath(Transform& t, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);

}  // namespace kiln
