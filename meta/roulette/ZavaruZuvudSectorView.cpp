/*
 * Fills one wheel sector from its prize: all pictures go off, then the one for the prize's type
 * comes on beside the amount, or the sector stays blank for None.
 */
#include "meta/roulette/ZavaruZuvudSectorView.h"

#include <string>

namespace Corvane::Dialogs::ZavaruZuvud {

void ZavaruZuvudSectorView::InitializeView(
    const Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudInfo& info) {
  for (auto& [type, view] : BonusViews)
    if (auto* object = view.Get()) object->SetActive(false);
  const ZavaruZuvudType type = info.BonusType();
  if (auto* label = AmountText.Get()) label->SetText(type == ZavaruZuvudType::None ? "" : std::to_string(info.Amount));
  if (type == ZavaruZuvudType::None) return;
  auto found = BonusViews.find(type);
  // A type with no picture built for it still shows its amount.
  if (found != BonusViews.end())
    if (auto* object = found->second.Get()) object->SetActive(true);
  GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace Corvane::Dialogs::ZavaruZuvud
