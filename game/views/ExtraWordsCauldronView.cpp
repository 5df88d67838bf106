#include "game/views/ExtraWordsCauldronView.h"

#include <string>

#include "data/PlayerInventory.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Corvane::Screens::Game::Views {

void ExtraWordsCauldronView::UpdateViews() {
  if (auto* label = extraWordsCountText.Get())
    label->SetText(std::to_string(Corvane::Models::Data::PlayerInventory::Instance().ExtraWordsCount()));
}

void ExtraWordsCauldronView::PlayPulseAnimation() {
  ++_pulseCount;
  kiln::Log::Info("[ExtraWordsCauldronView] PlayPulseAnimation");
  UpdateViews();
}

kiln::RectTransform& ExtraWordsCauldronView::RectTransform() {
  if (!_rectTransform) _rectTransform = kiln::GetRectTransform(GetGameObject());
  return *_rectTransform;
}

}  // namespace Corvane::Screens::Game::Views
