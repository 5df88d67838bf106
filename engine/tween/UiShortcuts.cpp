/*
 * Builds tweens that animate UI, audio source and mixer values. The overloads for engine objects
 * hand a getter and a setter to one template, which guards both with a weak handle, passes them to
 * Tweening::To and sets the object as the tween's target, so kills and completions by target find
 * the tween. The mixer overload builds its tween directly and has no target. No property is read
 * or written inside these calls, because the start value is read when the tween starts.
 */
#include "engine/tween/UiShortcuts.h"

#include "engine/media/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace kiln {
namespace {

// A tween of one value of an engine object, read and written only while it lives.
template <class T, class O, class Get, class Set>
Tween Of(O& object, Get get, Set set, T end, float duration) {
  // Both lambdas capture this handle instead of the reference, since the tween may be updated
  // after the object has been destroyed.
  Ref<O> ref(&object);
  return Tweening::To<T>(
             [ref, get]() -> T {
               O* o = ref.Get();
               // A default value only fills the return here; with the object gone the setter skips
               // its write too.
               return o ? get(*o) : T{};
             },
             [ref, set](T v) {
               if (O* o = ref.Get()) set(*o, v);
             },
             end, duration)
      .SetTarget(&object);
}

}  // namespace

Tween DoFade(CanvasGroup& group, float end, float duration) {
  return Of<float>(group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, end,
                   duration);
}

Tween DoFade(Graphic& graphic, float end, float duration) {
  return Of<float>(graphic, [](Graphic& g) { return g.Alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); }, end,
                   duration);
}

Tween DoColor(Graphic& graphic, Color end, float duration) {
  return Of<Color>(graphic, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color c) { g.SetColor(c); }, end,
                   duration);
}

Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Of<Vector2>(rect, [](RectTransform& r) { return r.AnchoredPosition(); },
                     [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); }, end, duration);
}

Tween DoAnchorPosX(RectTransform& rect, float end, float duration) {
  // Only x is tweened and y is read afresh at each write, so this can run beside a DoAnchorPosY on
  // the same rect without either undoing the other.
  return Of<float>(rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
                   [](RectTransform& r, float x) { r.SetAnchoredPosition({x, r.AnchoredPosition().y}); }, end,
                   duration);
}

Tween DoAnchorPosY(RectTransform& rect, float end, float duration) {
  return Of<float>(rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
                   [](RectTransform& r, float y) { r.SetAnchoredPosition({r.AnchoredPosition().x, y}); }, end,
                   duration);
}

Tween DoSizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Of<Vector2>(rect, [](RectTransform& r) { return r.SizeDelta(); },
                     [](RectTransform& r, Vector2 s) { r.SetSizeDelta(s); }, end, duration);
}

Tween DoValue(Slider& slider, float end, float duration) {
  return Of<float>(slider, [](Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); }, end,
                   duration);
}

Tween DoFade(AudioSource& source, float end, float duration) {
  return Of<float>(source, [](AudioSource& s) { return s.volume; }, [](AudioSource& s, float v) { s.volume = v; },
                   end, duration);
}

Tween DoSetFloat(const AudioMixerPtr& mixer, const std::string& parameter, float end, float duration) {
  // The weak pointer keeps a running tween from holding the mixer alive; each read or write locks
  // it just for that call. To stop this tween in bulk, give it an id.
  std::weak_ptr<AudioMixer> weak = mixer;
  return Tweening::To<float>(
      [weak, parameter] {
        float v = 0;
        if (auto m = weak.lock()) m->GetFloat(parameter, v);
        return v;
      },
      [weak, parameter](float v) {
        if (auto m = weak.lock()) m->SetFloat(parameter, v);
      },
      end, duration);
}

}  // namespace kiln
