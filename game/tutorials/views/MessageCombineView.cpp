/*
 * Fills the bubble with its text and then places it. Layout takes the first rule that applies: the
 * target's own rect, a fixed rect the controller holds for one of the setting's orientations, or a
 * side of the target that keeps the bubble inside the root. It reads the links stored by the base
 * ReInit, so that has to run first.
 */
#include "game/tutorials/views/MessageCombineView.h"

#include <algorithm>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/RectBounds.h"
#include "foundation/localization/Localization.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialsController.h"
#include "game/tutorials/views/TutorialView.h"

namespace Corvane::Tutorials {

namespace {

Corvane::Models::RectBounds WorldBounds(const kiln::RectTransform& rect) {
  kiln::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  // Starts from a real corner, since a box starting at zero would stretch the result to the
  // origin. The union works for turned or mirrored rects too, where no fixed corner is the
  // smallest.
  Corvane::Models::RectBounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const auto& c : corners) b = b.Union({c.x, c.y, c.x, c.y});
  return b;
}

}  // namespace

std::string MessageCombineView::MessageKey(TutorialType type) { return kMessageKeyPrefix + kiln::EnumName(type); }

void MessageCombineView::ReInit(TutorialSetting& setting, TutorialView& parentView) {
  CombineView::ReInit(setting, parentView);
  const std::string key = MessageKey(setting.GetTutorialType());
  // Without a localization controller the key itself is shown.
  std::string message = key;
  if (auto* localization = ::Extensions::Localization::Localization::Instance()->Controller()) {
    auto words = setting.AdditionalWordsForMessage();
    message = words.empty() ? localization->Get(key) : localization->GetFormatted(key, words);
  }
  if (auto* label = text.Get()) label->SetText(message);
  Layout();
}

void MessageCombineView::Layout() {
  auto* setting = Setting();
  auto* rect = Rect();
  if (!setting || !rect) return;
  // The side search below measures its moves from this position.
  GetTransform().SetPosition(setting->GetTransform().Position());
  auto* target = setting->RectTransform();
  if (setting->CopyTutorialRectToMessage() && target) {
    rect->SetSizeDelta(target->Size());
    return;
  }
  const auto& places = TutorialsController::Instance()->MessagesStaticRects;
  for (Orientation orientation : setting->OrientationsMessages()) {
    // Left is passed over even if a rect is registered for it; it counts only in the side search.
    if (orientation == Orientation::Left) continue;
    auto it = places.find(orientation);
    if (it == places.end() || !it->second) continue;
    GetTransform().SetPosition(it->second->Position());
    rect->SetSizeDelta(it->second->Size());
    return;
  }

  auto* root = ParentView() ? ParentView()->Rect() : nullptr;
  if (!root) return;
  const auto m = WorldBounds(*rect);
  const auto r = WorldBounds(*root);
  const auto t = target ? WorldBounds(*target) : Corvane::Models::RectBounds{};
  // Half of both sizes brings the edges together when the centres coincide: a bubble 300 wide and
  // a target 100 wide give a move of 200.
  const float dx = (m.Size().x + t.Size().x) / 2;
  const float dy = (m.Size().y + t.Size().y) / 2;
  // Moves up or down leave x as it is, so the width must fit already.
  const bool withinWidth = m.minX >= r.minX && m.maxX <= r.maxX;
  const std::vector<Orientation>& order = setting->OrientationsMessages().empty()
                                              ? TutorialSetting::OrientationsMessagesDefault
                                              : setting->OrientationsMessages();
  kiln::Vector3 move{};
  bool taken = false;
  // The last side is taken even if it does not fit. With a root from 0 to 1000, a bubble from 100
  // to 400, dx 200 and the order Left, Right, Top, Left would reach -100 and is refused, while
  // Right would reach 600 and is taken.
  for (size_t i = 0; i < order.size() && !taken; ++i) {
    const bool last = i + 1 == order.size();
    switch (order[i]) {
      case Orientation::Left:
        taken = last || m.minX - dx > r.minX;
        move = {-dx, 0, 0};
        break;
      case Orientation::Right:
        taken = last || m.maxX + dx < r.maxX;
        move = {dx, 0, 0};
        break;
      case Orientation::Top:
        taken = last || (m.maxY + dy < r.maxY && withinWidth);
        move = {0, dy, 0};
        break;
      case Orientation::Bottom:
        taken = last || (m.minY - dy > r.minY && withinWidth);
        move = {0, -dy, 0};
        break;
      default:
        break;
    }
  }
  // `move` can still hold a refused side here, when the order ends in a value the switch has no
  // case for, so `taken` decides.
  if (taken) GetTransform().SetPosition(GetTransform().Position() + move);
}

}  // namespace Corvane::Tutorials
