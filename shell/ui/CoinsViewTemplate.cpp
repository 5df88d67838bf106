/*
 * Assembles a coin counter in code: the pill with its button, the coin with its shine, the label,
 * and then the CoinsView that ties them together. The landing anchor on the coin passes reward
 * flights to the view, and the button's click is routed to CoinsView::OnClick.
 */
#include "shell/ui/CoinsViewTemplate.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Sprite.h"
#include "shell/effects/collect/CollectItemVfxAnchor.h"
#include "shell/ui/additionalviewelements/CoinShineAdditionalViewElement.h"

namespace Corvane::Views::UI {

namespace {
constexpr kiln::Color kPill{0.05f, 0.1f, 0.08f, 0.75f};
constexpr kiln::Color kCoin{0.98f, 0.78f, 0.2f, 1};
constexpr kiln::Color kCount{1, 0.95f, 0.82f, 1};
constexpr float kCoinSide = 84;
constexpr float kFontSize = 54;
constexpr float kSpriteSide = 64;
}  // namespace

CoinsView* CoinsViewTemplate::Build(kiln::Transform& parent, kiln::Vector2 anchor, kiln::Vector2 position, int priority) {
  kiln::RectTransform* rect = kiln::CreateAnchoredUIObject("Coins", &parent, anchor, {Width, Height}, position);
  kiln::GameObject& object = rect->GetGameObject();
  // Kept inactive until every reference is assigned. CoinsView::Awake walks viewElements, so
  // running it before the list is filled would leave the shine without its refresh callback.
  object.SetActive(false);
  auto* pill = object.AddComponent<kiln::Image>();
  pill->SetSprite(kiln::Sprite::Create("coins_pill", kSpriteSide, kSpriteSide));
  pill->SetColor(kPill);
  auto* button = object.AddComponent<kiln::Button>();

  kiln::RectTransform* coin = kiln::CreateAnchoredUIObject("Coin", rect, {0, 0.5f}, {kCoinSide, kCoinSide}, {Height / 2, 0});
  auto* coinImage = coin->GetGameObject().AddComponent<kiln::Image>();
  coinImage->SetSprite(kiln::Sprite::Create("coin_disc", kSpriteSide, kSpriteSide));
  coinImage->SetColor(kCoin);
  // The coin and the label take no raycasts, so a tap on them reaches the pill's button.
  coinImage->raycastTarget = false;
  auto* shine = coin->GetGameObject().AddComponent<kiln::ShineEffect>();
  // Starts off to match the element's initial Enabled() of false; the view's first refresh decides
  // whether it runs.
  shine->SetEnabled(false);
  auto* shineElement = coin->GetGameObject().AddComponent<AdditionalViewElements::CoinShineAdditionalViewElement>();
  shineElement->shineEffect = shine;

  kiln::RectTransform* count = kiln::CreateStretchedUIObject("Count", rect);
  // Leaves the left 110 units to the coin and 24 at the right, so the text gets 300 - 110 - 24 =
  // 166 units.
  count->SetOffsetMin({Height, 0});
  count->SetOffsetMax({-24, 0});
  auto* label = count->GetGameObject().AddComponent<kiln::RichTextLabel>();
  label->raycastTarget = false;
  label->SetAlignment(kiln::TextAlignment::Center);
  label->SetFontSize(kFontSize);
  label->SetFontStyle(kiln::FontStyles::Bold);
  label->SetColor(kCount);

  auto* view = object.AddComponent<CoinsView>();
  view->coinsCountText = label;
  view->viewElements = {shineElement};
  auto* landing = coin->GetGameObject().AddComponent<Corvane::Views::VFX::Common::CollectItems::CollectItemVfxAnchor>();
  landing->items = {Corvane::Models::PlayerItem::Coins};
  landing->priority = priority;
  landing->collectItemVfxTarget = view;
  kiln::Ref<CoinsView> self = view;
  // The view holds the subscription, so the click handler lasts as long as the view does.
  view->KeepBinding(button->OnClick.Add([self] {
    if (auto* v = self.Get()) v->OnClick();
  }));
  object.SetActive(true);
  return view;
}

}  // namespace Corvane::Views::UI
