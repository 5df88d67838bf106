/*
 * Checks that CurvedScrivel bends a label's letters along an animation curve, by comparing the
 * quads of a bent label with those of a plain label holding the same text. The fixture builds both
 * labels and turns quads into a foot point and a slant, which the tests hold against the curve's
 * height and slope. Later tests cover the binding's life: it listens to the label's mesh event
 * while enabled, and a change to its curve needs a call to SetCurve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/CurvedScrivel.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Utils::CurvedScrivel;
using kiln::AnimationCurve;
using kiln::CharacterQuad;
using kiln::CurveWrapMode;
using kiln::Keyframe;
using kiln::RichTextLabel;
using kiln::Vector3;

// The curve spans twice this width: label x = -100 is curve time 0 and x = 100 is time 1. The
// label's own range of -50 to 50 therefore uses only times 0.25 to 0.75.
constexpr float kWidth = 100;
constexpr float kFontSize = 10;  // 6 units of advance, 7 of glyph height

// Zero tangents at two equal keys keep the curve at the value between them as well, so its slope
// is 0 throughout.
AnimationCurve Flat(float value) {
  AnimationCurve c;
  c.AddKey(Keyframe{0, value, 0, 0});
  c.AddKey(Keyframe{1, value, 0, 0});
  return c;
}
// y = slope * t, tangents on the line.
AnimationCurve Line(float slope) {
  AnimationCurve c;
  c.AddKey(Keyframe{0, 0, slope, slope});
  c.AddKey(Keyframe{1, slope, slope, slope});
  return c;
}

class CurvedScrivelTest : public testing_support::EngineTest {
 protected:
  RichTextLabel* MakeLabel(const std::string& text, const std::string& name = "Label") {
    auto* rect = kiln::CreateUIObject(name);
    // The width matters to the tests because it sets how label x maps to curve time.
    rect->SetSizeDelta({kWidth, 20});
    auto* label = rect->GetGameObject().AddComponent<RichTextLabel>();
    label->SetFontSize(kFontSize);
    label->SetText(text);
    return label;
  }
  // A bent label: the curve and scale are given before the binding is created.
  CurvedScrivel* Bend(RichTextLabel* label, AnimationCurve curve, float scale) {
    kiln::GameObject& object = label->GetGameObject();
    // On an active object the component would be enabled as soon as it is added, and would bend
    // the label once with its default curve. Adding it while inactive leaves a single bend, made
    // on reactivation, which the tests that count vertex updates depend on.
    object.SetActive(false);
    auto* bend = object.AddComponent<CurvedScrivel>();
    bend->VertexCurve = std::move(curve);
    bend->CurveScale = scale;
    object.SetActive(true);
    return bend;
  }
  // The quads the label lays out when nothing bends them.
  std::vector<CharacterQuad> Straight(const std::string& text) {
    // This is a second label on its own object, so reading the straight layout doesn't disturb the
    // bent one.
    RichTextLabel* plain = MakeLabel(text, "Plain");
    plain->ForceMeshUpdate();
    return plain->TextInfo();
  }
  // Middle of a letter's bottom edge: the point that sits on the curve.
  static Vector3 Foot(const CharacterQuad& q) { return (q.vertices[0] + q.vertices[3]) * 0.5f; }
  // The bottom edge's direction, in degrees.
  static double Slant(const CharacterQuad& q) {
    // Vertex 0 is the botted left corner and vertex 3 the bottom right, so an unturned letter
    // gives 0 and a counterclockwise turn is positive.
    return std::atan2(q.vertices[3].y - q.vertices[0].y, q.vertices[3].x - q.vertices[0].x) * 180 / std::numbers::pi;
  }
  // Where a letter centred at label x falls on the curve.
  static float CurveTime(float x) { return (x + kWidth) / (2 * kWidth); }
};

TEST_F(CurvedScrivelTest, AFlatCurveAtZeroChangesNothing) {
  RichTextLabel* label = MakeLabel("Word ok");
  Bend(label, Flat(0), 25);
  const auto straight = Straight("Word ok");
  ASSERT_EQ(label->TextInfo().size(), straight.size());
  // The text has seven characters but six quads, since the space produces none.
  ASSERT_EQ(straight.size(), 6u);
  for (size_t c = 0; c < straight.size(); ++c)
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(label->TextInfo()[c].vertices[i].x, straight[c].vertices[i].x, 1e-3f) << c << "/" << i;
      EXPECT_NEAR(label->TextInfo()[c].vertices[i].y, straight[c].vertices[i].y, 1e-3f) << c << "/" << i;
    }
}

TEST_F(CurvedScrivelTest, AFlatCurveAboveZeroLiftsEveryLetterWithoutTurningIt) {
  RichTextLabel* label = MakeLabel("ABC");
  // The lift is curve value times scale, 3 * 2 = 6, which is the offset expected in y below.
  Bend(label, Flat(3), 2);
  const auto straight = Straight("ABC");
  for (size_t c = 0; c < straight.size(); ++c)
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(label->TextInfo()[c].vertices[i].x, straight[c].vertices[i].x, 1e-3f);
      EXPECT_NEAR(label->TextInfo()[c].vertices[i].y, straight[c].vertices[i].y + 6, 1e-3f);
    }
}

TEST_F(CurvedScrivelTest, EachLetterIsLiftedToTheCurvesHeightAtItsPlace) {
  const std::string text = "Crosswords";
  RichTextLabel* label = MakeLabel(text);
  // Ten letters of 6 units run from x = -50 to 10, so their middles fall between curve times 0.265
  // and 0.535. That stretch goes from near the first peak down past the key at 0.5, giving the
  // letters different heights.
  AnimationCurve wave{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}};
  Bend(label, wave, 10);
  const auto straight = Straight(text);
  ASSERT_EQ(label->TextInfo().size(), straight.size());
  for (size_t c = 0; c < straight.size(); ++c) {
    // Turning happens about the foot, so a letter's foot keeps its x and the straight layout tells
    // where on the curve to look.
    const float middle = Foot(straight[c]).x;
    const Vector3 foot = Foot(label->TextInfo()[c]);
    EXPECT_NEAR(foot.x, middle, 1e-3f) << c;
    EXPECT_NEAR(foot.y, wave.Evaluate(CurveTime(middle)) * 10, 1e-3f) << c;
    // The letter keeps its size.
    const auto& v = label->TextInfo()[c].vertices;
    EXPECT_NEAR(Vector3::Distance(v[0], v[3]), kFontSize * RichTextLabel::kAdvance, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(v[0], v[1]), kFontSize * RichTextLabel::kGlyphHeight, 1e-3f);
  }
}

// Columns: slope of the line curve, curve scale -> the angle every letter is turned
// by (degrees). Label x runs over twice the width for a curve time of 1, so the
// slope in label units is slope * scale / (2 * width).
struct SlopeRow {
  float slope;
  float scale;
  double degrees;
};
// The parameter comes through WithParamInterface because the fixture already derives from the test
// base, and TestWithParam would bring in a second one.
class Slopes : public CurvedScrivelTest, public testing::WithParamInterface<SlopeRow> {};

TEST_P(Slopes, EachLetterIsTurnedAlongTheCurvesSlope) {
  RichTextLabel* label = MakeLabel("abc");
  Bend(label, Line(GetParam().slope), GetParam().scale);
  for (const CharacterQuad& q : label->TextInfo()) EXPECT_NEAR(Slant(q), GetParam().degrees, 0.05) << q.character;
}
// In the first row the slope in label units is 1 * 200 / 200 = 1, which is 45 degrees. Slope 2 at
// scale 100 gives the same angle, a factor of the square root of 3 gives 60, and a scale of 0
// flattens the line.
INSTANTIATE_TEST_SUITE_P(Lines, Slopes,
                         testing::Values(SlopeRow{1, 2 * kWidth, 45}, SlopeRow{-1, 2 * kWidth, -45},
                                         SlopeRow{1, 2 * kWidth * std::sqrt(3.0f), 60},
                                         SlopeRow{2, kWidth, 45}, SlopeRow{1, 0, 0}));

TEST_F(CurvedScrivelTest, LettersPastTheCurvesEndStayAtItsEndValueEvenIfItWasSetToLoop) {
  // 30 letters of 6 units from x = -50: the last ones lie past curve time 1.
  const std::string text(30, 'x');
  RichTextLabel* label = MakeLabel(text);
  AnimationCurve ramp = Line(1);
  ramp.postWrapMode = CurveWrapMode::Loop;
  CurvedScrivel* bend = Bend(label, ramp, 10);
  EXPECT_EQ(bend->VertexCurve.postWrapMode, CurveWrapMode::Clamp);
  // The last letter's middle is at x = -50 + 29 * 6 + 3 = 127, which is curve time 1.135. Clamped,
  // it takes the end value 1 * 10 = 10; looping would give about 1.35.
  const Vector3 last = Foot(label->TextInfo().back());
  ASSERT_GT(CurveTime(last.x), 1);
  EXPECT_NEAR(last.y, 10, 1e-3f);

  // Writing to the public field bypasses the clamping, so SetCurve has to apply it again before it
  // evaluates the curve.
  bend->VertexCurve.postWrapMode = CurveWrapMode::Loop;
  bend->VertexCurve.preWrapMode = CurveWrapMode::PingPong;
  bend->SetCurve();
  EXPECT_EQ(bend->VertexCurve.postWrapMode, CurveWrapMode::Clamp);
  EXPECT_EQ(bend->VertexCurve.preWrapMode, CurveWrapMode::Clamp);
  EXPECT_NEAR(Foot(label->TextInfo().back()).y, 10, 1e-3f);
}

TEST_F(CurvedScrivelTest, WhileEnabledATextChangeIsBentAgainAndWhileDisabledItIsNot) {
  RichTextLabel* label = MakeLabel("ab");
  CurvedScrivel* bend = Bend(label, Flat(1), 5);
  const int afterEnable = label->VertexUpdates();
  EXPECT_EQ(afterEnable, 1);

  label->SetText("abcd");
  // One text change must cause exactly one more update. If the binding reacted to its own rebuild
  // of the mesh, the count would climb further.
  EXPECT_EQ(label->VertexUpdates(), afterEnable + 1);
  ASSERT_EQ(label->TextInfo().size(), 4u);
  for (const CharacterQuad& q : label->TextInfo()) EXPECT_NEAR(q.vertices[0].y, 5, 1e-3f);

  bend->SetEnabled(false);
  label->SetText("abcdef");
  label->SetColor(kiln::Color::Black());
  EXPECT_EQ(label->VertexUpdates(), afterEnable + 1);
  // Disabling removes the handler itself, so neither the text nor the colour change reaches the
  // binding.
  EXPECT_EQ(label->OnMeshDirty.Count(), 0u);

  // Enabling again bends the text as it is now, including what changed in the meantime, and
  // subscribes once without stacking handlers.
  bend->SetEnabled(true);
  EXPECT_EQ(label->VertexUpdates(), afterEnable + 2);
  EXPECT_EQ(label->TextInfo().size(), 6u);
  EXPECT_NEAR(label->TextInfo().back().vertices[0].y, 5, 1e-3f);
  EXPECT_EQ(label->OnMeshDirty.Count(), 1u);
}

TEST_F(CurvedScrivelTest, AChangeOfCurveShowsAfterSetCurve) {
  RichTextLabel* label = MakeLabel("ab");
  CurvedScrivel* bend = Bend(label, Flat(1), 1);
  bend->VertexCurve = Flat(4);
  EXPECT_NEAR(label->TextInfo().front().vertices[0].y, 1, 1e-3f);
  bend->SetCurve();
  // The result is 4 and not 1 + 4 = 5: the bend starts from the straight layout again, so repeated
  // calls don't add up.
  EXPECT_NEAR(label->TextInfo().front().vertices[0].y, 4, 1e-3f);
  EXPECT_EQ(label->OnMeshDirty.Count(), 1u);
}

TEST_F(CurvedScrivelTest, ADestroyedBindingNoLongerListensToItsLabel) {
  RichTextLabel* label = MakeLabel("ab");
  CurvedScrivel* bend = Bend(label, Flat(1), 1);
  EXPECT_EQ(label->OnMeshDirty.Count(), 1u);
  kiln::Destroy(bend);
  // Destruction is deferred, so the flush is needed before the handler count can be checked.
  engine.FlushDestroys();
  EXPECT_EQ(label->OnMeshDirty.Count(), 0u);
  label->SetText("abc");
  EXPECT_EQ(label->VertexUpdates(), 1);
}

TEST_F(CurvedScrivelTest, ALabelWithoutWidthKeepsItsStraightLine) {
  RichTextLabel* label = MakeLabel("ab");
  // With a width of 0 the mapping from x to curve time would divide by zero. The letters must stay
  // on the line at y = 0 and not be lifted by 1 or turned into NaN.
  label->GetRectTransform()->SetSizeDelta({0, 20});
  Bend(label, Flat(1), 1);
  for (const CharacterQuad& q : label->TextInfo())
    for (const Vector3& v : q.vertices) {
      EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    }
  EXPECT_EQ(label->TextInfo().front().vertices[0].y, 0);
  EXPECT_EQ(label->VertexUpdates(), 1);
}

TEST_F(CurvedScrivelTest, WithoutALabelOnItsObjectItDoesNothing) {
  auto* object = kiln::GameObject::Create("Bare");
  auto* bend = object->AddComponent<CurvedScrivel>();
  bend->SetCurve();
  EXPECT_EQ(bend->Label(), nullptr);
}

}  // namespace
