#pragma once
// Tweens of the UI and media properties: alphas, colours, anchored positions and
// sizes, slider values, audio volume and mixer parameters. Each takes its target
// weakly (a handle, or a weak pointer for the mixer asset), carries it as the tween
// target where it is an engine object, and stops writing once it is gone.
#include <memory>
#include <string>

#include "engine/media/AudioMixer.h"
#include "engine/tween/Tweening.h"

namespace kiln {

class AudioSource;
class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

Tween DoFade(CanvasGroup& group, float end, float duration);
Tween DoFade(Graphic& graphic, float end, float duration);
Tween DoColor(Graphic& graphic, Color end, float duration);
Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween DoAnchorPosX(RectTransform& rect, float end, float duration);
Tween DoAnchorPosY(RectTransform& rect, float end, float duration);
Tween DoSizeDelta(RectTransform& rect, Vector2 end, float duration);
Tween DoValue(Slider& slider, float end, float duration);
// The source's volume.
Tween DoFade(AudioSource& source, float end, float duration);
// An exposed parameter of the mixer; the tween has no target object.
Tween DoSetFloat(const AudioMixerPtr& mixer, const std::string& parameter, float end, float duration);

}  // namespace kiln
