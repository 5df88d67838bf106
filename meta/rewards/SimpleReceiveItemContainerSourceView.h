#pragma once
// A container that is a plain picture: it flies in and never opens, so its dialog
// goes from the flight straight to showing the items.
#include "meta/rewards/BaseReceiveItemContainerSourceView.h"

namespace Corvane::Views::Rewards {

class SimpleReceiveItemContainerSourceView : public BaseReceiveItemContainerSourceView {
 public:
  void InitializeView() override {}
  void PlayOpenAnimation() override {}
};

}  // namespace Corvane::Views::Rewards
