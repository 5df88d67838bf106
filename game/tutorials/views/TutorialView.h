#pragma once
// The root of a shown tutorial overlay: it takes the setting's parts from the pool in
// the setting's order, fades them in together and, once faded out, gives them back
// and tells the setting its overlay has hidden.
#include <map>

#include "engine/tween/Sequence.h"
#include "game/tutorials/TypeParent.h"
#include "game/tutorials/views/CombineView.h"

namespace Corvane::Tutorials {

class TutorialView : public CombineView {
 public:
  static constexpr float kFadeDuration = 0.2f;

  CombineType GetCombineType() const override { return CombineType::TutorialView; }
  void ReInit(TutorialSetting& setting, TutorialView& parentView) override;
  // Builds the overlay for `setting` (the root is its own parent view).
  void ReInit(TutorialSetting& setting) { ReInit(setting, *this); }
  void HideCallback() override;

  kiln::Sequence Show();
  kiln::Sequence Hide();

  const std::map<CombineType, kiln::Ref<CombineView>>& Parts() const { return parts_; }
  CombineView* Part(CombineType type) const;
  TypeParent TutorialParentType() const { return parentType_; }

 private:
  kiln::Sequence FadeTo(float alpha);

  std::map<CombineType, kiln::Ref<CombineView>> parts_;
  TypeParent parentType_ = TypeParent::Default;
};

}  // namespace Corvane::Tutorials
