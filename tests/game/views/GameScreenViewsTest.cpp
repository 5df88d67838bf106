/*
 * Checks the widgets of the game screen on small UI trees built by hand: the daily-level header,
 * the statistics label, the screen lock, the extra-words cauldron and the choice of header and
 * background. A view is added to a fresh object and its public fields are wired, then the test
 * calls it and lets time pass with Tick until a fade or slide is over. Views that react to being
 * enabled sit on an inactive object until the wiring is done. Player progress and inventory are
 * shared singletons, so the tests set the values they depend on before enabling the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationFixtures.h"
#include "game/views/DailyLevelHeaderView.h"
#include "game/views/ExtraWordsCauldronView.h"
#include "game/views/GameScreenLocker.h"
#include "game/views/GameScreenView.h"
#include "game/views/LevelStatisticsView.h"
#include "online/server/ScoreCountRequest.h"
#include "online/server/ServerRequestManager.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Screens::Game::Views::DailyLevelHeaderStarView;
using Corvane::Screens::Game::Views::DailyLevelHeaderView;
using Corvane::Screens::Game::Views::GameScreenLocker;
using Corvane::Screens::Game::Views::GameScreenView;
using Corvane::Screens::Game::Views::LevelStatisticsView;
using LevelType = Corvane::Models::Data::LevelInfo::LevelType;

// Returns the rect rather than the object, so the result can serve directly as the parent of the
// next call.
kiln::RectTransform* Ui(const std::string& name, kiln::Transform* parent = nullptr) {
  return kiln::CreateUIObject(name, parent);
}

// ---- Daily-level header ------------------------------------------------------

class DailyLevelHeaderTest : public testing_support::EngineTest {
 protected:
  // The fill is 300 units wide, and star positions are measured along it: a star belongs at 300 *
  // threshold / total.
  DailyLevelHeaderTest() {
    auto* root = Ui("Header");
    header = root->GetGameObject().AddComponent<DailyLevelHeaderView>();
    auto* fill = Ui("Fill", root);
    fill->SetSizeDelta({300, 20});
    header->sliderFillRect = fill;
    header->sliderProgress = Ui("Slider", root)->GetGameObject().AddComponent<kiln::Slider>();
    header->currentIngredientsCountText = Ui("Count", root)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  }
  // Stars pair with thresholds by their order in starViews, so the first call makes the star of
  // the first threshold. The height of 7 is there to show that Setup moves a star along x only.
  DailyLevelHeaderStarView* AddStar() {
    auto* rect = Ui("Star", &header->GetTransform());
    rect->SetAnchoredPosition({0, 7});
    auto* star = rect->GetGameObject().AddComponent<DailyLevelHeaderStarView>();
    star->starImage = Ui("Image", rect)->GetGameObject().AddComponent<kiln::Image>();
    star->ingredientsCountText = Ui("Label", rect)->GetGameObject().AddComponent<kiln::RichTextLabel>();
    header->starViews.emplace_back(star);
    return star;
  }
  // Reads the image's own active flag: an unreached star keeps its object and label, and just the
  // picture is off.
  static bool Shown(DailyLevelHeaderStarView* star) { return star->starImage->GetGameObject().ActiveSelf(); }
  DailyLevelHeaderView* header = nullptr;
};

// With thresholds 3, 6 and 12 the total is 12, the last one. The first star lands at 300 * 3 / 12
// = 75 and the third at the end of the fill, 300. A count of 5 passes 3 but not 6, so one star
// shows.
TEST_F(DailyLevelHeaderTest, SetupShowsReachedStarsPlacesThemByThresholdAndMovesTheSlider) {
  auto* first = AddStar();
  auto* second = AddStar();
  auto* third = AddStar();
  header->Setup(5, {3, 6, 12});
  EXPECT_EQ(header->TotalIngredientsCount(), 12);
  EXPECT_TRUE(Shown(first));
  EXPECT_FALSE(Shown(second));
  EXPECT_FALSE(Shown(third));
  EXPECT_EQ(second->ingredientsCountText->GetText(), "6");
  EXPECT_EQ(header->currentIngredientsCountText->GetText(), "5");
  EXPECT_FLOAT_EQ(first->RectTransform().AnchoredPosition().x, 75);
  EXPECT_FLOAT_EQ(third->RectTransform().AnchoredPosition().x, 300);
  EXPECT_FLOAT_EQ(third->RectTransform().AnchoredPosition().y, 7);
  // The slider glides to its value, so it is read after the move has had time to end.
  Tick(0.2f);
  EXPECT_NEAR(header->sliderProgress->Value(), 5.0f / 12, 1e-5);

  // Seven passes the second threshold of 6: that star's picture comes on and its count label goes
  // away.
  header->UpdateIngredientCount(7, true);
  EXPECT_TRUE(Shown(second));
  EXPECT_FALSE(second->ingredientsCountText->GetGameObject().ActiveSelf());
}

// Columns: thresholds, star views, current count.
struct BrokenHeaderCase {
  std::vector<int> thresholds;
  int stars;
  int count;
};
// Inherits the header fixture, so every case begins with a header that has no stars and adds its
// own number of them.
class DailyLevelHeaderBrokenTest : public DailyLevelHeaderTest,
                                   public testing::WithParamInterface<BrokenHeaderCase> {};

// The thresholds and the star views may differ in number, and the total may be zero. Neither may
// cause a division by zero or an access past the shorter list.
TEST_P(DailyLevelHeaderBrokenTest, ShowsProgressZeroOrPlacesOnlyTheStarsItHas) {
  const auto& c = GetParam();
  for (int i = 0; i < c.stars; ++i) AddStar();
  header->Setup(c.count, c.thresholds);
  // The update raises the count by one after Setup, so the slider is expected at count + 1, while
  // ProgressFillAmount below is asked about the original count.
  header->UpdateIngredientCount(c.count + 1, true);
  Tick(0.2f);
  int total = header->TotalIngredientsCount();
  float expected = total > 0 ? static_cast<float>(c.count + 1) / static_cast<float>(total) : 0.0f;
  // The expected value is capped at 1, as a count above the total cannot push the slider past its
  // end.
  EXPECT_NEAR(header->sliderProgress->Value(), std::min(expected, 1.0f), 1e-5);
  EXPECT_FLOAT_EQ(header->ProgressFillAmount(c.count), total > 0 ? static_cast<float>(c.count) / total : 0.0f);
  for (size_t i = 0; i < header->starViews.size(); ++i) {
    float x = header->starViews[i]->RectTransform().AnchoredPosition().x;
    // A star without a threshold, or any star when the total is zero, stays at x = 0 where AddStar
    // put it.
    if (i >= c.thresholds.size() || total <= 0)
      EXPECT_FLOAT_EQ(x, 0) << "star " << i;
    else
      EXPECT_FLOAT_EQ(x, 300.0f * c.thresholds[i] / total) << "star " << i;
  }
}

// In order: thresholds that are all zero, no thresholds at all, fewer stars than thresholds, and
// more stars than thresholds. In the last case the only threshold, 4, is also the total, so its
// star sits at 300 and the other two stay at 0.
INSTANTIATE_TEST_SUITE_P(Cases, DailyLevelHeaderBrokenTest,
                         testing::Values(BrokenHeaderCase{{0, 0}, 2, 0}, BrokenHeaderCase{{}, 1, 0},
                                         BrokenHeaderCase{{4, 8, 12}, 2, 5}, BrokenHeaderCase{{4}, 3, 2}));

// ---- Level statistics --------------------------------------------------------

class LevelStatisticsTest : public testing_support::EngineTest {
 protected:
  // The localization gets its settings in code and a stored language of English. The rules text
  // holds two patterns, one matching exactly "1" and one matching anything else; the statistics
  // text has a single form with the count in place of {0}.
  void SetUp() override {
    using namespace Extensions::Localization;
    kiln::GameObject::Create("Localization")
        ->AddComponent<Localization>(
            localization_testing::Settings({{SystemLanguage::English,
                                             true,
                                             {{localization_testing::kRulesKey, "^1$;^(?!1$)"},
                                              {LevelStatisticsView::kStatisticKey, "{0} players got here"}}}}),
            std::make_shared<localization_testing::StoredLanguage>(SystemLanguage::English));
  }
};

TEST_F(LevelStatisticsTest, CountsAboveNineGetThousandsSeparators) {
  // Columns: count, shown text.
  const std::pair<int, std::string> cases[] = {
      {7, "7 players got here"}, {10, "10 players got here"}, {12345, "12,345 players got here"},
      {1234567, "1,234,567 players got here"}};
  // 7 and 10 lie on both sides of the limit and are too short for a separator; the grouping by
  // thousands shows from 12,345 on.
  for (const auto& [count, text] : cases) EXPECT_EQ(LevelStatisticsView::StatisticText(count), text) << count;
}

// The whole exchange runs without a server: enabling the view queues a request, the test finds it
// among the sent ones and calls its success handler itself.
TEST_F(LevelStatisticsTest, EnablingHidesTheLabelAsksForTheUnlockedLevelAndShowsTheAnswer) {
  Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(4);
  kiln::GameObject& object = Ui("Statistics")->GetGameObject();
  // Enabling is what hides the label and sends the request, so the label has to be assigned while
  // the object is still inactive.
  object.SetActive(false);
  auto* view = object.AddComponent<LevelStatisticsView>();
  view->statisticsText = Ui("Label", &object.GetTransform())->GetGameObject().AddComponent<kiln::RichTextLabel>();
  object.SetActive(true);
  EXPECT_FALSE(view->statisticsText->GetGameObject().ActiveSelf());
  auto& sent = Corvane::Modules::Online::Server::ServerRequestManager::Instance().SentRequests();
  ASSERT_EQ(sent.size(), 1u);
  // The queue holds requests by their base type; the cast also proves that the right kind was
  // sent.
  auto* request = dynamic_cast<Corvane::Modules::Online::Server::ScoreCountRequest*>(sent.back().get());
  ASSERT_NE(request, nullptr);
  // The minimum score asked for is the unlocked level id set above, 4.
  EXPECT_EQ(request->MinScore, 4);
  // No failure handler is set, so a failed request has nothing to call and the label stays hidden.
  EXPECT_FALSE(request->OnFailure);

  request->OnSuccess(12345);
  EXPECT_TRUE(view->statisticsText->GetGameObject().ActiveSelf());
  EXPECT_EQ(view->statisticsText->GetText(), "12,345 players got here");
  // The label is switched on fully transparent and then fades in, so text and activity are right
  // before the alpha is.
  EXPECT_FLOAT_EQ(view->statisticsText->GetColor().a, 0);
  Tick(0.35f);
  EXPECT_FLOAT_EQ(view->statisticsText->GetColor().a, 1);
}

// ---- Screen lock ---------------------------------------------------------------

class GameScreenLockerTest : public testing_support::EngineTest {
 protected:
  // The lock panel is never handed to the locker, which has to find it in the screen by itself.
  // The panel therefore must be a child of the screen, carry a CanvasGroup for the fade, and start
  // inactive.
  GameScreenLockerTest() {
    auto* root = Ui("Screen");
    root->GetGameObject().AddComponent<kiln::Canvas>();
    locker = root->GetGameObject().AddComponent<GameScreenLocker>();
    auto* panel = Ui("LockPanel", root);
    panel->GetGameObject().AddComponent<kiln::CanvasGroup>();
    panel->GetGameObject().SetActive(false);
    board = &Ui("Board", root)->GetGameObject();
  }
  GameScreenLocker* locker = nullptr;
  kiln::GameObject* board = nullptr;
};

// Objects passed to LockScreen stay above the lock panel: each gets a canvas of its own with a
// higher sorting order, and a raycaster so that it still takes touches. A null entry in the list
// is skipped.
TEST_F(GameScreenLockerTest, LockLiftsTheKeptObjectsFadesInThenUnlockRemovesWhatItAdded) {
  bool locked = false;
  locker->LockScreen([&] { locked = true; }, {nullptr, board});
  EXPECT_TRUE(locker->IsScreenLocked());
  auto* canvas = board->GetComponent<kiln::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 1);
  EXPECT_NE(board->GetComponent<kiln::GraphicRaycaster>(), nullptr);
  // The screen counts as locked from the call on, but the callback waits for the end of the fade.
  EXPECT_FALSE(locked);
  Tick(0.35f);
  EXPECT_TRUE(locked);
  EXPECT_FLOAT_EQ(locker->lockPanel_->alpha, 1);

  int cancels = 0;
  auto token = locker->Cancel.Add([&] { ++cancels; });
  // OnCancel both tells the subscribers and starts unlocking, with a fade as long as the first.
  locker->OnCancel();
  EXPECT_EQ(cancels, 1);
  Tick(0.35f);
  // One more frame after the fade lets the removal of the added components take effect before they
  // are looked up.
  Frames(1);
  EXPECT_FALSE(locker->IsScreenLocked());
  EXPECT_EQ(board->GetComponent<kiln::Canvas>(), nullptr);
  EXPECT_EQ(board->GetComponent<kiln::GraphicRaycaster>(), nullptr);
}

// Unlocking does its work only on a locked screen. Called too early it must leave the Cancel
// subscribers alone, or the next lock would lose them.
TEST_F(GameScreenLockerTest, UnlockingAnUnlockedScreenRunsNoCallbackAndKeepsCancelSubscribers) {
  int cancels = 0;
  auto token = locker->Cancel.Add([&] { ++cancels; });
  bool unlocked = false;
  locker->UnlockScreen([&] { unlocked = true; }, false);
  EXPECT_FALSE(unlocked);
  locker->Cancel.Raise();
  EXPECT_EQ(cancels, 1);

  // A null callback and an empty list are both accepted.
  locker->LockScreen(nullptr, {});
  // With false as the second argument the unlock completes inside the call, so the callback has
  // run without a Tick.
  locker->UnlockScreen([&] { unlocked = true; }, false);
  EXPECT_TRUE(unlocked);
  EXPECT_FALSE(locker->IsScreenLocked());
  // A real unlock drops the subscribers, which is why the counter stays at 1.
  locker->Cancel.Raise();
  EXPECT_EQ(cancels, 1);
}

// ---- Extra-words cauldron ---------------------------------------------------------

class ExtraWordsCauldronTest : public testing_support::EngineTest {};

// The peak comes about 0.3 s after the start. The first pulse is replaced after 0.15 s; had it
// gone on, the count would have changed 0.15 s into the second one, yet it still reads 2 at 0.29 s
// and turns to 3 by 0.31 s.
TEST_F(ExtraWordsCauldronTest, PulseScalesUpRefreshesTheCountAtItsPeakAndScalesBack) {
  using Corvane::Screens::Game::Views::ExtraWordsCauldronView;
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  inventory.ExtraWordsCount(2);
  kiln::GameObject& object = Ui("Cauldron")->GetGameObject();
  object.SetActive(false);
  auto* cauldron = object.AddComponent<ExtraWordsCauldronView>();
  cauldron->extraWordsCountText = Ui("Count", &object.GetTransform())->GetGameObject().AddComponent<kiln::RichTextLabel>();
  object.SetActive(true);
  EXPECT_EQ(cauldron->extraWordsCountText->GetText(), "2");

  // A new count in the inventory does not reach the label by itself; the pulse brings it in at its
  // peak.
  inventory.ExtraWordsCount(3);
  cauldron->PlayPulseAnimation();
  Tick(0.15f);
  cauldron->PlayPulseAnimation();  // starts over from where the first one was
  Tick(0.29f);
  EXPECT_EQ(cauldron->extraWordsCountText->GetText(), "2");
  Tick(0.02f);
  EXPECT_NEAR(object.GetTransform().LocalScale().x, ExtraWordsCauldronView::kPulseScale, 0.02f);
  EXPECT_EQ(cauldron->extraWordsCountText->GetText(), "3");
  Tick(0.35f);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1);
  // Both calls are counted, including the pulse that was cut short.
  EXPECT_EQ(cauldron->PulseCount(), 2);
}

// ---- Header widgets and background ---------------------------------------------

class GameScreenViewTest : public testing_support::EngineTest {
 protected:
  // Only the fields that the header and background choices use are wired.
  GameScreenViewTest() {
    auto* root = Ui("Views");
    view = root->GetGameObject().AddComponent<GameScreenView>();
    view->dailyLevelHeaderView = Ui("Daily", root)->GetGameObject().AddComponent<DailyLevelHeaderView>();
    auto* roulette = Ui("Roulette", root);
    view->zavaruZuvudView = roulette->GetGameObject().AddComponent<Corvane::Screens::Game::Views::ZavaruZuvudView>();
    view->backgroundImage = Ui("Background", root)->GetGameObject().AddComponent<kiln::Image>();
    view->dailyLevelBackgroundSprite = std::make_shared<kiln::Sprite>();
  }
  GameScreenView* view = nullptr;
};

TEST_F(GameScreenViewTest, DailyLevelShowsItsHeaderAndPictureAndHidesTheRoulette) {
  // The header and the background are updated by separate calls, so both are needed before the
  // checks.
  Corvane::Models::Data::LevelInfo daily(0, LevelType::DailyLevel);
  daily.Type = LevelType::DailyLevel;
  view->UpdateHeaderViews(daily);
  view->UpdateGameViews(daily);
  EXPECT_TRUE(view->dailyLevelHeaderView->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view->zavaruZuvudView->GetGameObject().ActiveSelf());
  EXPECT_EQ(view->backgroundImage->GetSprite(), view->dailyLevelBackgroundSprite);

  Corvane::Models::Data::LevelInfo simple(0, LevelType::Simple);
  simple.Type = LevelType::Simple;
  view->UpdateHeaderViews(simple);
  EXPECT_FALSE(view->dailyLevelHeaderView->GetGameObject().ActiveSelf());

  // There is no background for this type, and the lookup throws instead of returning an empty
  // sprite, so callers must pass a type that has one.
  simple.Type = LevelType::SeparatedWord;
  EXPECT_THROW(view->GetGameBackgroundSprite(simple), std::out_of_range);
}

}  // namespace
