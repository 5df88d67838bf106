/*
 * Checks how the coin counter picks which of its extra elements to show, what a click on it
 * reports, and how the real sale and prediction elements behave. The counter tests write the
 * shared shop button settings, then build a counter with fake elements on an inactive object and
 * activate it. The sale and prediction tests have no counter: they call Initialize and Enabled
 * themselves and move time with fixed ticks. Settings, inventory and sent events are shared
 * between objects, so a test clears the events just before the click it measures.
 */
#include <gtest/gtest.h>

#include <optional>

#include "analytics/AnalyticsHelper.h"
#include "commerce/OffersSettings.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/media/SkeletonDataAsset.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ui/CoinsView.h"
#include "shell/ui/additionalviewelements/PredictionAdditionalViewElement.h"
#include "shell/ui/additionalviewelements/ShopSaleAdditionalViewElement.h"
#include "online/GameStateDataSynchronizer.h"
#include "support/EngineFixture.h"

using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Store::ButtonElementType;
using Corvane::Models::Data::Settings::Store::OffersSettings;
using Corvane::Models::Data::Settings::Store::ShopButtonElementInfo;
using Corvane::Modules::Analytics::AnalyticsHelper;
using Corvane::Views::UI::CoinsView;
using Corvane::Views::UI::AdditionalViewElements::PredictionAdditionalViewElement;
using Corvane::Views::UI::AdditionalViewElements::ShopSaleAdditionalViewElement;
using Corvane::Views::UI::AdditionalViewElements::Abstracts::AdditionalViewElementBase;

namespace {

// An element whose type and own rule the test sets.
class FakeElement : public AdditionalViewElementBase {
 public:
  ButtonElementType type = ButtonElementType::CoinShine;
  bool rule = true;
  // Enable also runs when a shown element is refreshed, so the count reveals a refresh that the
  // shown state alone would not.
  int enables = 0, clicks = 0;

  ButtonElementType GetElementType() const override { return type; }
  void UpdateView(const ShopButtonElementInfo&) override {}
  bool CanBeEnabledByOwnRule() override { return rule; }
  void OnClick() override { ++clicks; }

 protected:
  void Enable() override { ++enables; }
  void Disable() override {}
};

// One element of a case. View turns the first three fields into settings and a fake element, while
// shown is only the expected outcome and is not read there.
struct ElementSpec {
  ButtonElementType type;
  std::optional<int> priority;  // no entry in the settings when empty
  bool rule;
  bool shown;
};

class CoinCounter : public testing_support::EngineTest {
 protected:
  // The counter is built inactive so that its elements are in place at its creation.
  CoinsView* View(const std::vector<ElementSpec>& specs, bool enabled = true) {
    auto& settings = GameSettings::Instance().ShopButtonSettings;
    settings.Enabled = enabled;
    // The settings are one shared instance, so a second View call in the same test replaces the
    // entries of the first for both counters.
    settings.ButtonElements.clear();
    for (const auto& s : specs)
      if (s.priority) settings.ButtonElements.push_back({std::string(kiln::EnumName(s.type)), *s.priority});
    // Comes after the loop so that the map is built from the complete list.
    settings.RebuildButtonElementsMap();

    auto* object = kiln::GameObject::Create("coins");
    object->SetActive(false);
    auto* view = object->AddComponent<CoinsView>();
    // The label and the elements are assigned while the object is still inactive, since activation
    // is when the counter starts to use them.
    view->coinsCountText = kiln::GameObject::Create("label", &object->GetTransform())->AddComponent<kiln::RichTextLabel>();
    for (const auto& s : specs) {
      auto* e = kiln::GameObject::Create("element", &object->GetTransform())->AddComponent<FakeElement>();
      e->type = s.type;
      e->rule = s.rule;
      view->viewElements.push_back(e);
      elements.push_back(e);
    }
    object->SetActive(true);
    return view;
  }

  // Results follow the order of creation, which is the order of the specs, so they compare
  // directly with the expected flags.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (auto* e : elements) out.push_back(e->Enabled());
    return out;
  }

  // Grows across View calls: after a first counter with two elements, the second counter's first
  // element is at index 2. The pointers are not owned here; the objects belong to the engine.
  std::vector<FakeElement*> elements;
};

using CS = ButtonElementType;
// Each case: the elements (type, priority or none, own rule, expected shown).
class ElementChoice : public CoinCounter, public ::testing::WithParamInterface<std::vector<ElementSpec>> {};

// The frame lets the counter make its choice before the flags are read. With priorities 1, 1 and 2
// the smallest is 1, so the result is true, true, false.
TEST_P(ElementChoice, TheSmallestPriorityAndAlwaysActiveElementsShow) {
  auto* view = View(GetParam());
  Frames(1);
  std::vector<bool> expected;
  for (const auto& s : GetParam()) expected.push_back(s.shown);
  EXPECT_EQ(Shown(), expected);
  (void)view;
}

// In the third case the 0 belongs to an element whose rule fails, so 4 is the smallest priority
// left and ShopSale shows. The last case also has a -1 whose own rule fails: it stays hidden, so
// -1 bypasses the comparison of priorities but not the rule.
INSTANTIATE_TEST_SUITE_P(
    All, ElementChoice,
    ::testing::Values(
        // two tie for the smallest priority, a larger one stays hidden
        std::vector<ElementSpec>{{CS::CoinShine, 1, true, true}, {CS::ShopSale, 1, true, true},
                                 {CS::Prediction, 2, true, false}},
        // -1 shows whatever the others do, other negatives never
        std::vector<ElementSpec>{{CS::CoinShine, -1, true, true}, {CS::ShopSale, -2, true, false},
                                 {CS::Prediction, 3, true, true}},
        // an element whose rule fails neither shows nor sets the priority
        std::vector<ElementSpec>{{CS::CoinShine, 0, false, false}, {CS::ShopSale, 4, true, true}},
        // no settings entry, never shown; with no candidate only -1 can show
        std::vector<ElementSpec>{{CS::CoinShine, std::nullopt, true, false}, {CS::ShopSale, -1, true, true},
                                 {CS::Prediction, -1, false, false}}));

// Both elements would show with the record enabled, one by the smallest priority and one by -1, so
// the flag alone keeps them hidden.
TEST_F(CoinCounter, ADisabledRecordShowsNothingAndAClickReportsEmpty) {
  auto* view = View({{CS::CoinShine, 0, true, false}, {CS::Prediction, -1, true, false}}, false);
  Frames(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
  AnalyticsHelper::ClearSentEvents();
  view->OnClick();
  ASSERT_EQ(AnalyticsHelper::SentEvents().size(), 1u);
  EXPECT_EQ(AnalyticsHelper::SentEvents()[0].name, "click_on_shop");
  // With nothing shown the parameter is the plain string Empty, not an empty array.
  EXPECT_EQ(AnalyticsHelper::SentEvents()[0].parameters["with_elements"], "Empty");
}

TEST_F(CoinCounter, AClickReportsTheShownElementsClicksEveryElementAndRefreshesEveryCounter) {
  // The next View call replaces these settings before a frame runs. ShopSale stays hidden either
  // way: first because 1 is larger than 0, then because it has no entry.
  auto* view = View({{CS::CoinShine, 0, true, true}, {CS::ShopSale, 1, true, false}});
  auto* other = View({{CS::CoinShine, 0, true, true}});  // the same settings for both counters
  Frames(1);
  // Building the counter may already have enabled the element, so the click is measured against
  // this count.
  int otherEnables = elements[2]->enables;
  AnalyticsHelper::ClearSentEvents();
  view->OnClick();
  // The hidden ShopSale element receives the click too, although the event below names only
  // CoinShine.
  EXPECT_EQ(elements[0]->clicks + elements[1]->clicks, 2);
  EXPECT_EQ(elements[2]->enables, otherEnables + 1);
  ASSERT_EQ(AnalyticsHelper::SentEvents().size(), 1u);
  EXPECT_EQ(AnalyticsHelper::SentEvents()[0].parameters["with_elements"], kiln::Json::array({"CoinShine"}));
  (void)other;
}

TEST_F(CoinCounter, ALandingIconPulsesTheLabelAndShowsTheNewCount) {
  auto* view = View({});
  // The silent add changes the balance but not the label, so the text read next is still the old
  // count.
  PlayerInventory::Instance().AddCoinsSilence(25);
  std::string before = view->coinsCountText->GetText();
  view->OnItemCollected();
  Tick(0.3f);
  // The label is near its peak of 1.3 after 0.31 s in total, and the further 0.4 s below brings it
  // back to exactly 1.
  Tick(0.01f);
  EXPECT_NEAR(view->coinsCountText->GetTransform().LocalScale().x, 1.3f, 0.02f);
  EXPECT_EQ(view->coinsCountText->GetText(), std::to_string(PlayerInventory::Instance().CoinsCount()));
  EXPECT_NE(view->coinsCountText->GetText(), before);
  Tick(0.4f);
  EXPECT_FLOAT_EQ(view->coinsCountText->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(CoinCounter, ACoinWriteRefreshesEveryCounterAndAServerUpdateOnlyEnabledOnes) {
  auto* view = View({});
  PlayerInventory::Instance().CoinsCount(777);
  EXPECT_EQ(view->coinsCountText->GetText(), "777");

  // Held by reference, so each Count call sees the current subscribers.
  auto& update = Corvane::Modules::Online::GameStateDataSynchronizer::Instance()->GameStateUpdate;
  size_t subscribed = update.Count();
  view->GetGameObject().SetActive(false);
  EXPECT_EQ(update.Count(), subscribed - 1);
  // The balance goes from 777 to 782 while the counter is inactive and to 787 after it returns.
  // The second silent add does not touch the label, so it takes the raised update to show 787.
  PlayerInventory::Instance().AddCoinsSilence(5);
  view->GetGameObject().SetActive(true);
  PlayerInventory::Instance().AddCoinsSilence(5);
  update.Raise();
  EXPECT_EQ(view->coinsCountText->GetText(), "787");
}

class SaleTag : public testing_support::EngineTest {
 protected:
  // Stands in for the counter's part: both references are set before Initialize is called by hand.
  // The fading group sits on the same object that hiding deactivates.
  ShopSaleAdditionalViewElement* Tag() {
    auto* object = kiln::GameObject::Create("sale");
    auto* sale = object->AddComponent<ShopSaleAdditionalViewElement>();
    sale->saleTag = object->AddComponent<kiln::CanvasGroup>();
    sale->saleText = kiln::GameObject::Create("text", &object->GetTransform())->AddComponent<kiln::RichTextLabel>();
    sale->Initialize(nullptr);
    return sale;
  }
};

TEST_F(SaleTag, AShowRightAfterAHideEndsShownBecauseTheHideFadeIsDropped) {
  auto* sale = Tag();
  sale->Enabled(true);
  Tick(0.4f);
  sale->Enabled(false);
  // Short enough that the hide fade is still running when the element is shown again.
  Tick(0.1f);
  sale->Enabled(true);
  // The plain hide below finishes within 0.5 s, so after 0.6 s a surviving hide fade would already
  // have deactivated the object.
  for (int i = 0; i < 6; ++i) Tick(0.1f);
  EXPECT_TRUE(sale->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(sale->saleTag->alpha, 1.0f);

  sale->Enabled(false);
  for (int i = 0; i < 5; ++i) Tick(0.1f);
  EXPECT_FALSE(sale->GetGameObject().ActiveSelf());
}

TEST_F(SaleTag, ItsSubscriptionsEndWithItAndAnEmptyTextListEmptiesTheLabel) {
  // The event is static and may have other subscribers, so the test compares counts with this one
  // instead of with zero.
  size_t before = OffersSettings::OnLongTermOfferActivation.Count();
  auto* sale = Tag();
  EXPECT_EQ(OffersSettings::OnLongTermOfferActivation.Count(), before + 1);
  // A non-empty start proves that UpdateText itself clears the label.
  sale->saleText->SetText("old");
  sale->UpdateText();
  EXPECT_EQ(sale->saleText->GetText(), "");
  kiln::Destroy(&sale->GetGameObject());
  // Destruction is deferred, and the subscription is released once a frame has passed.
  Frames(1);
  EXPECT_EQ(OffersSettings::OnLongTermOfferActivation.Count(), before);
}

TEST_F(SaleTag, AClickWhileShownAcknowledgesTheFinishTimeAndAClickWhileHiddenDoesNot) {
  auto* sale = Tag();
  // A known starting value, so that an unwanted write by the hidden click would be noticed.
  ShopSaleAdditionalViewElement::LastCheckedSaleFinishDate(kiln::DateTime(12345));
  sale->OnClick();  // hidden: nothing stored
  EXPECT_EQ(ShopSaleAdditionalViewElement::LastCheckedSaleFinishDate(), kiln::DateTime(12345));
  sale->Enabled(true);
  sale->OnClick();
  EXPECT_EQ(ShopSaleAdditionalViewElement::LastCheckedSaleFinishDate(),
            GameSettings::Instance().OffersSettings.OfferSaleFinishTime());
}

TEST_F(SaleTag, ThePredictionBallKeepsOneCompletionHandlerAndCyclesOncePerClick) {
  auto data = std::make_shared<kiln::SkeletonDataAsset>("ball");
  data->AddAnimation({"1click_idle", 1.0f, {}});
  data->AddAnimation({"3click", 0.5f, {}});
  auto* object = kiln::GameObject::Create("prediction");
  auto* ball = kiln::GameObject::Create("ball", &object->GetTransform())->AddComponent<kiln::SkeletonGraphic>();
  ball->skeletonDataAsset = data;
  auto* prediction = object->AddComponent<PredictionAdditionalViewElement>();
  prediction->predictionBall = ball;
  prediction->Initialize(nullptr);
  EXPECT_FLOAT_EQ(prediction->AnimationDelay(), 5.0f);

  auto& state = ball->GetAnimationState();
  prediction->Enabled(true);
  // Enabling twice must not add a second completion handler, or each finished animation would be
  // handled twice.
  prediction->Enabled(true);
  EXPECT_EQ(state.Complete.Count(), 1u);
  int clicks = 0;
  // Adds 1 for each start of 3click and 0 for other animations.
  kiln::Subscription starts = state.Start.Add([&](kiln::TrackEntry& e) { clicks += e.AnimationName() == "3click"; });
  // A cycle is the 5 s delay plus the 0.5 s click animation, so the second click comes at 5 + 0.5
  // + 5 = 10.5 s, well after the 7 s run here.
  for (int i = 0; i < 70; ++i) Tick(0.1f);  // 7 s: one click at 5 s, the next cycle's at 10.5 s
  EXPECT_EQ(clicks, 1);
  prediction->Enabled(false);
  EXPECT_EQ(state.Complete.Count(), 0u);
}

}  // namespace
