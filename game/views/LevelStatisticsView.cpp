/*
 * Asks the server for a player count each time the view is enabled and fades the localized answer
 * in. OnEnable hides the label and sends the request, the reply lands in OnScoreCount, and
 * StatisticText builds the text. The fade carries this view as its id, which is how OnDisable
 * finds and stops it.
 */
#include "game/views/LevelStatisticsView.h"

#include <memory>

#include "data/PlayerGameProgress.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/localization/CompositeFormatter.h"
#include "foundation/localization/Localization.h"
#include "online/server/ScoreCountRequest.h"
#include "online/server/ServerRequestManager.h"

namespace Corvane::Screens::Game::Views {

namespace {
using Extensions::Localization::FormatArg;
}  // namespace

std::string LevelStatisticsView::StatisticText(int count) {
  const std::string plain = std::to_string(count);
  const FormatArg args[] = {plain};
  std::string text = std::string(kStatisticKey);
  if (auto* localization = Extensions::Localization::Localization::Instance()->Controller())
    text = localization->GetFormatted(kStatisticKey, args);
  // The grouping pattern has two zero placeholders, which in .NET-style formatting would turn 5
  // into 05, so single digits leave here.
  if (count <= 9) return text;
  const FormatArg number[] = {count};
  const std::string grouped = Extensions::Localization::CompositeFormatter::Format("{0:0,0}", number);
  // The number is found by its plain digits, so a text without them stays as it is, such as the
  // bare key when there is no localization controller.
  if (auto at = text.find(plain); at != std::string::npos) text.replace(at, plain.size(), grouped);
  return text;
}

void LevelStatisticsView::OnEnable() {
  if (auto* label = statisticsText.Get()) label->GetGameObject().SetActive(false);
  // The reply can come after the view is gone, so the callback holds a Ref and checks it.
  kiln::Ref<LevelStatisticsView> self = this;
  Corvane::Modules::Online::Server::ServerRequestManager::Instance().SendRequest(
      std::make_shared<Corvane::Modules::Online::Server::ScoreCountRequest>(
          Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(),
          [self](int count) {
            if (auto* view = self.Get()) view->OnScoreCount(count);
          },
          nullptr));
}

void LevelStatisticsView::OnDisable() { kiln::Tweening::Kill(this); }

void LevelStatisticsView::OnScoreCount(int count) {
  auto* label = statisticsText.Get();
  if (!label) return;
  label->SetText(StatisticText(count));
  kiln::Color color = label->GetColor();
  // The alpha drops to zero before the label turns active, or the text would show at full strength
  // before the fade.
  color.a = 0;
  label->SetColor(color);
  label->GetGameObject().SetActive(true);
  kiln::DoFade(*label, 1, FadeDuration).SetId(this);
}

}  // namespace Corvane::Screens::Game::Views
