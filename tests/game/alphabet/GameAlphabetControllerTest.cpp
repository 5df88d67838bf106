/*
 * Swipes over the letter wheel with simulated pointer samples and checks the word, the sounds and
 * the path that come of it. A press or move takes the letter whose sector holds the pointer into
 * the current-word row, and a release normally offers the row to the listener and raises the
 * wheel's own word event. Wheel tests lay out their letters first, because the pointer targets are
 * the letters' places. Angles run clockwise from straight up, so place i of n lies at 360 * i / n
 * degrees. The sector table calls the hit test directly and needs no scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/UILineRenderer.h"
#include "game/GameUiFixture.h"
#include "game/alphabet/AlphabetTemplates.h"
#include "game/alphabet/CombineCharacterController.h"

namespace {

using Corvane::Screens::Game::CurrentWordController;
using Corvane::Screens::Game::SelectWordResult;
using Corvane::Screens::Game::Alphabet::BaseCharacterController;
using Corvane::Screens::Game::Alphabet::GameAlphabetCharacterController;
using Corvane::Screens::Game::Alphabet::IGameAlphabetListener;
using kiln::Vector2;
using State = GameAlphabetCharacterController::CharacterState;
using Calls = std::vector<std::string>;

// Takes every released word and lets it fade as the word check would for a wrong one.
struct WordListener : IGameAlphabetListener {
  Calls words;
  // The word is recorded before the row releases its letters, so the entry does not depend on what
  // the row still holds afterwards. The result passed to the row and the one returned to the wheel
  // have to agree.
  SelectWordResult OnWordSelected(CurrentWordController& row) override {
    words.push_back(row.SelectedWord());
    row.ReleaseCharacters(SelectWordResult::Wrong);
    return SelectWordResult::Wrong;
  }
};

class GameAlphabetControllerTest : public game_testing::GameUiTest {
 protected:
  // Letters take their places in the order given, clockwise from the top, so index i here is the i
  // that LetterPoint and SwipePlaces use. One frame runs before the first pointer sample.
  void SetUpWheel(std::vector<std::string> letters) {
    wheel->Setup(letters);
    wheel->SetGameAlphabetListener(&listener);
    Frames(1);
  }
  Vector2 Centre() const { return wheel->GetTransform().Position().XY(); }
  // A point at `radius` from the wheel's centre, `degrees` clockwise from straight up.
  Vector2 Polar(float radius, float degrees) const {
    // Sine feeds x and cosine feeds y, the reverse of the usual polar form, which turns the zero
    // angle upwards and makes angles grow clockwise: Polar(150, 90) is 150 units to the right of
    // the centre.
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return Centre() + Vector2{radius * std::sin(r), radius * std::cos(r)};
  }
  std::string Word() const { return currentWord->SelectedWord(); }

  // The wheel is given this object's address, so it has to outlive every swipe of the test.
  WordListener listener;
};

// Columns: letter count -> the wheel's scale and the first letter's height above the centre
// (the template's height for seven letters, 3 units nearer per letter fewer).
constexpr float kFirstHeight = Corvane::Screens::Game::Alphabet::AlphabetTemplates::kFirstLetterHeight;
struct LayoutCase {
  int count;
  float scale;
  float firstHeight;
};
class WheelLayoutTable : public GameAlphabetControllerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(WheelLayoutTable, LettersRunClockwiseFromTheTopAtTheCountSScale) {
  const auto& c = GetParam();
  std::vector<std::string> letters;
  // Letters are counted up from 'a', so a count of 3 gives a, b, c and a letter in the wrong place
  // shows by its name. Counts above 26 would run past 'z'.
  for (int i = 0; i < c.count; ++i) letters.push_back(std::string(1, static_cast<char>('a' + i)));
  SetUpWheel(letters);
  ASSERT_EQ(wheel->Characters().size(), static_cast<size_t>(c.count));
  EXPECT_FLOAT_EQ(wheel->Scale(), c.scale);
  for (int i = 0; i < c.count; ++i) {
    const auto* letter = wheel->Characters()[static_cast<size_t>(i)].Get();
    const Vector2 at = letter->RectTransform()->AnchoredPosition();
    // With x as the first argument atan2 measures from straight up towards the right: a letter at
    // (0, r) gives 0 and one at (r, 0) gives 90.
    const float clockwise = std::atan2(at.x, at.y) * 180 / std::numbers::pi_v<float>;
    // atan2 answers between -180 and 180, so a full turn is added before the remainder is taken.
    // Letter 2 of 3 comes out as -120 and becomes 240, which is 360 * 2 / 3.
    EXPECT_NEAR(std::fmod(clockwise + 360, 360), std::fmod(360.0f * i / c.count, 360), 0.01f) << i;
    EXPECT_NEAR(std::hypot(at.x, at.y), c.firstHeight, 0.01f) << i;
    EXPECT_FLOAT_EQ(letter->GetTransform().LocalScale().x, c.scale);
    EXPECT_EQ(letter->Character(), letters[static_cast<size_t>(i)]);
  }
}

// The scale changes by 0.075 for each letter away from seven: 1 + 0.075 * (7 - 3) = 1.3 for three
// letters and 1 - 0.075 = 0.925 for eight. The eight-letter row shows that scale and height keep
// their slope beyond the template's own count.
INSTANTIATE_TEST_SUITE_P(Counts, WheelLayoutTable,
                         ::testing::Values(LayoutCase{3, 1.3f, kFirstHeight - 12}, LayoutCase{5, 1.15f, kFirstHeight - 6},
                                           LayoutCase{7, 1.0f, kFirstHeight}, LayoutCase{8, 0.925f, kFirstHeight + 3}));

// Columns: letter count, pointer angle (degrees clockwise from up) -> the letter
// whose sector holds it with the default dead zone of 90, or -1 in a gap.
struct SectorCase {
  int count;
  float degrees;
  int expected;
};
class SectorTable : public ::testing::TestWithParam<SectorCase> {};

TEST_P(SectorTable, SectorsAreCentredOnTheirLettersAndLoseTheirDeadEdges) {
  const auto& c = GetParam();
  const float r = c.degrees * std::numbers::pi_v<float> / 180;
  const Vector2 p{150 * std::sin(r), 150 * std::cos(r)};
  int hit = -1;
  // The whole wheel is tried, not just the expected letter, so a hit in a neighbour's sector fails
  // the row too. With a count of 0 the body does not run and hit stays -1.
  for (int i = 0; i < c.count; ++i)
    if (BaseCharacterController::IsInSector(p, i, c.count, 90)) hit = i;
  EXPECT_EQ(hit, c.expected);
}

// Four letters stand 90 degrees apart, so the border between 0 and 1 is at 45 and the dead edges
// cover 33.75 to 56.25: 30 still hits letter 0, 40 and 50 hit nothing, 60 hits letter 1. Negative
// angles wrap, so one step back from the top of seven letters is letter 6.
INSTANTIATE_TEST_SUITE_P(Angles, SectorTable,
                         ::testing::Values(SectorCase{4, 0, 0}, SectorCase{4, 30, 0},
                                           SectorCase{4, 40, -1},   // 45 +- 11.25: dead edges
                                           SectorCase{4, 50, -1}, SectorCase{4, 60, 1}, SectorCase{4, 180, 2},
                                           SectorCase{4, -30, 0}, SectorCase{4, 270, 3}, SectorCase{7, 360.0f / 7, 1},
                                           SectorCase{7, -360.0f / 7, 6}, SectorCase{0, 0, -1}));

TEST_F(GameAlphabetControllerTest, AWheelOfNoLettersPlacesNothingAndHitsNothing) {
  SetUpWheel({});
  EXPECT_TRUE(wheel->Characters().empty());
  Down(Polar(150, 0));
  Move(Polar(150, 90));
  Up(Polar(150, 90));
  // A zone of -1 means no letter, which keeps the empty wheel from indexing its letter list.
  EXPECT_EQ(wheel->CharacterController()->CurrentZone(), -1);
  EXPECT_TRUE(listener.words.empty());
  EXPECT_TRUE(sounds.calls.empty());
}

TEST_F(GameAlphabetControllerTest, ASwipeGrowsOverLettersAndIsHandedOverOnceOnRelease) {
  SetUpWheel({"c", "a", "t", "s"});
  // The public word event gets a recorder of its own, so a hand-over to the listener and one to
  // the event can be told apart.
  testing_support::Recorder released;
  auto token = wheel->OnWordSelected.Add([&](std::string w) { released(w); });
  Down(LetterPoint(0));
  Move(LetterPoint(1));
  // In a wheel of four, 180 degrees is place 2, so the pointer need not touch the letter itself to
  // select it.
  Move(Polar(180, 180));  // the ring beyond letter 2
  EXPECT_EQ(Word(), "cat");
  EXPECT_EQ(wheel->Characters()[2]->State(), State::Selected);
  // The index of the sound is the letter's position in the word so far, counted from 0.
  EXPECT_EQ(sounds.calls, (Calls{"SelectCharacter:0", "SelectCharacter:1", "SelectCharacter:2"}));
  // While held, the path runs through the letters and on to the finger.
  const auto& line = *wheel->uiPathDrawer->lineRenderer;
  // Three selected letters and the finger make 3 + 1 = 4 points.
  ASSERT_EQ(line.Points().size(), 4u);
  EXPECT_TRUE(line.Enabled());
  EXPECT_TRUE(listener.words.empty());

  Up(Polar(180, 180));
  EXPECT_EQ(listener.words, Calls{"cat"});
  EXPECT_EQ(released.calls, Calls{"cat"});
  // The letters are back to their default state as soon as the release is handled, while the line
  // is checked only after two more frames.
  EXPECT_TRUE(wheel->UsedCharacters().empty());
  EXPECT_EQ(wheel->Characters()[2]->State(), State::Default);
  Frames(2);
  EXPECT_FALSE(line.Enabled());
  // The idle frames after the release must not hand the word over again.
  EXPECT_EQ(listener.words.size(), 1u);
}

TEST_F(GameAlphabetControllerTest, GoingBackOntoTheLetterBeforeTheLastTakesTheLastBack) {
  SetUpWheel({"a", "b", "c", "d"});
  Down(LetterPoint(0));
  Move(LetterPoint(1));
  Move(LetterPoint(0));
  EXPECT_EQ(Word(), "a");
  EXPECT_EQ(wheel->Characters()[1]->State(), State::Default);
  // Stepping back asks for a sound as well, with the index of the letter that is now last: b goes,
  // a remains, so the third request is 0.
  EXPECT_EQ(sounds.calls, (Calls{"SelectCharacter:0", "SelectCharacter:1", "SelectCharacter:0"}));

  // Only the record is cleared. The swipe is still held with a in the word, which is why the next
  // sounds start at 1.
  sounds.Clear();
  Move(LetterPoint(1));
  Move(LetterPoint(2));
  Move(LetterPoint(0));  // an earlier letter, not the one before the last
  // Stepping back works one letter at a time: with a, b, c selected only b would take c back, so
  // going over a changes nothing and makes no sound.
  EXPECT_EQ(Word(), "abc");
  EXPECT_EQ(sounds.calls, (Calls{"SelectCharacter:1", "SelectCharacter:2"}));
  Up(LetterPoint(0));
  EXPECT_EQ(listener.words, Calls{"abc"});
}

TEST_F(GameAlphabetControllerTest, TheGapBetweenSectorsAndTheEmptyMiddleSelectNothing) {
  SetUpWheel({"a", "b", "c", "d"});
  // A press that hits no letter still starts the swipe, and the later moves can pick letters.
  Down(Centre());
  // The direction is that of letter 0, but 60 units from the centre is too near to count.
  Move(Polar(60, 0));
  EXPECT_EQ(Word(), "");
  Move(LetterPoint(0));
  Move(Polar(180, 45));  // the dead edge between letters 0 and 1
  Move(Polar(180, 0));   // back onto letter 0's sector
  // Coming back onto the letter that is already last neither adds it twice nor removes it, so one
  // sound is all there is.
  EXPECT_EQ(Word(), "a");
  EXPECT_EQ(sounds.calls, Calls{"SelectCharacter:0"});
  Up(Polar(180, 0));
  EXPECT_EQ(listener.words, Calls{"a"});
}

TEST_F(GameAlphabetControllerTest, AForcedWordDropsEveryOtherWordAsWrongUntilItIsReleased) {
  SetUpWheel({"c", "a", "t"});
  wheel->ForceToOpenWord("cat");
  testing_support::Recorder released;
  auto token = wheel->OnWordSelected.Add([&](std::string w) { released(w); });
  SwipePlaces({2, 1});
  EXPECT_TRUE(listener.words.empty());
  // The dropped word still raises the public event. Only the listener is not asked, and the wheel
  // empties the row itself.
  EXPECT_EQ(released.calls, Calls{"ta"});
  EXPECT_TRUE(currentWord->Characters().empty());
  SwipeWord("cat");
  EXPECT_EQ(listener.words, Calls{"cat"});
  // The force ends when the forced word is handed over, even though this listener answers Wrong.
  EXPECT_EQ(wheel->ForcedTutorialWord(), "");
  SwipePlaces({2, 1});
  EXPECT_EQ(listener.words, (Calls{"cat", "ta"}));
}

TEST_F(GameAlphabetControllerTest, ShufflingSwapsLettersBetweenTheSamePlaces) {
  // Seeding before the set-up makes each draw up to the shuffle repeatable, which the pinned order
  // below depends on.
  kiln::Random::Seed(7);
  SetUpWheel({"a", "b", "c", "d", "e"});
  std::vector<Vector2> places;
  for (auto& l : wheel->Characters()) places.push_back(l->RectTransform()->AnchoredPosition());
  // This is a copy of the list, so it keeps the old order while the wheel rearranges its own.
  const auto before = wheel->Characters();
  int done = 0, ended = 0;
  auto token = wheel->OnShuffleAnimationEnd.Add([&] { ++ended; });
  wheel->ShuffleCharacters([&] { ++done; });
  EXPECT_FALSE(wheel->CharacterController()->IsInteractable());
  // Half of the 0.7 seconds must not be enough to report the end, and the wheel takes no input
  // until then.
  Tick(0.35f);
  EXPECT_EQ(done, 0);
  Tick(0.35f);
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(wheel->CharacterController()->IsInteractable());
  EXPECT_NE(wheel->Characters(), before);
  std::vector<std::string> order;
  for (auto& l : wheel->Characters()) order.push_back(l->Character());
  EXPECT_EQ(order, (std::vector<std::string>{"b", "d", "c", "e", "a"}));  // the seed pins the new order
  // The letters move but the places stay: whichever letter is now at index i stands where the old
  // letter i stood.
  for (size_t i = 0; i < places.size(); ++i) {
    const Vector2 at = wheel->Characters()[i]->RectTransform()->AnchoredPosition();
    EXPECT_NEAR(at.x, places[i].x, 1e-3f);
    EXPECT_NEAR(at.y, places[i].y, 1e-3f);
  }
  // The hit tester reads the new order: place 0 now gives its new letter.
  Down(LetterPoint(0));
  EXPECT_EQ(Word(), wheel->Characters()[0]->Character());
  Up(LetterPoint(0));
}

TEST_F(GameAlphabetControllerTest, TheTutorialCursorTracesTheLettersItFindsAndHidesOnASelection) {
  SetUpWheel({"c", "a", "t", "s"});
  // Case is ignored and a letter the wheel lacks is skipped, so "CxAT" traces c, a and t.
  auto traced = wheel->ShowTutorial("CxAT", true);
  ASSERT_TRUE(traced.has_value());
  ASSERT_EQ(traced->size(), 3u);
  EXPECT_EQ((*traced)[1]->Character(), "a");
  auto* cursor = wheel->GetTutorialCursor();
  EXPECT_TRUE(cursor->GetGameObject().ActiveSelf());
  EXPECT_TRUE(cursor->Trail()->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(cursor->GetTransform().Position().x, LetterPoint(0).x);
  Tick(2.0f);  // one loop of (3 - 1) s ends back on its start
  Frames(1);
  EXPECT_TRUE(cursor->IsRunning());

  // The s is not part of the traced word; selecting it is enough to hide the cursor.
  Down(LetterPoint(3));
  EXPECT_FALSE(cursor->GetGameObject().ActiveSelf());
  Up(LetterPoint(3));

  // Only c is found here, and a single letter leaves no path to trace, so there is no result and
  // the cursor stays hidden.
  EXPECT_FALSE(wheel->ShowTutorial("cz", false).has_value());
  EXPECT_FALSE(wheel->ShowTutorial("", false).has_value());
  EXPECT_FALSE(cursor->GetGameObject().ActiveSelf());
}

TEST_F(GameAlphabetControllerTest, UnselectingDropsTheSwipeAndItsLetters) {
  SetUpWheel({"a", "b", "c"});
  Down(LetterPoint(0));
  Move(LetterPoint(1));
  // The swipe is dropped while the pointer is still down, so the release that follows has no word
  // to hand over.
  wheel->UnselectWord();
  EXPECT_TRUE(currentWord->Characters().empty());
  EXPECT_TRUE(wheel->UsedCharacters().empty());
  Up(LetterPoint(1));
  EXPECT_TRUE(listener.words.empty());
}

}  // namespace
