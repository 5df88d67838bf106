#pragma once
// Bends the text of the rich-text label on its own object along a curve: each
// letter is lifted to the curve's height at its horizontal place and turned along
// the curve's slope there. The label's width W (the width part of its size delta)
// maps label x in [-W, W] onto curve time [0, 1]; the curve holds its end values
// outside. While enabled it bends the text again whenever the label's mesh is
// rebuilt for a change of text, style, colour or material. Does not keep the label
// alive.
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Utils {

class CurvedScrivel : public kiln::Component {
 public:
  // Scene fields. Heights are curve values times CurveScale, in label units.
  kiln::AnimationCurve VertexCurve{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};
  float CurveScale = 1;

  // After a change of VertexCurve: takes the label again, makes the curve hold its
  // ends again and bends the text.
  void SetCurve();

  kiln::RichTextLabel* Label() const { return m_TextComponent.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TakeLabel();
  void ListenToLabel();
  void WarpText();

  kiln::Ref<kiln::RichTextLabel> m_TextComponent;
  kiln::Subscription meshDirty_;
};

}  // namespace Corvane::Utils
