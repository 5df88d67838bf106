#pragma once
// The daily-bonus dialog's layout: a title over a grid of cards (three a row), each
// with its header, flipping face and status mark, and a close button.
#include "engine/GameObject.h"

namespace Corvane::Views::DailyBonus {

class DailyBonusDialogTemplate {
 public:
  // Card views in the layout: a page is expected to have this many cards.
  static constexpr int kCardViews = 6;
  static void Build(kiln::GameObject& root);
};

}  // namespace Corvane::Views::DailyBonus
