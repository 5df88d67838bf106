/*
 * Draws single shapes into small black buffers and samples a few pixels inside and outside each
 * one. Rows count downwards from the top, so a smaller y is higher up. The sample points keep
 * clear of smoothed edges, where a pixel is partly covered.
 */
#include "engine/render/Rasterizer.h"

#include <gtest/gtest.h>

namespace {

using kiln::Color;
using kiln::PixelBuffer;
using kiln::Rasterizer;

constexpr Color kRed{1, 0, 0, 1};

bool Painted(const PixelBuffer& b, int x, int y) { return b.At(x, y).r > 0.5f; }

TEST(RasterizerTest, ARoundedRectangleFillsItsBodyButNotItsCorners) {
  PixelBuffer b(100, 100);
  b.Clear(Color::Black());
  // Position, then size: the shape spans x 10 to 90 and y 10 to 70. Pixel (11, 11) is about 27
  // from the corner's centre at (30, 30), beyond the radius of 20.
  Rasterizer(b).FillRoundedRect({10, 10, 80, 60}, 20, kRed);
  EXPECT_TRUE(Painted(b, 50, 40));
  EXPECT_TRUE(Painted(b, 11, 40));   // straight edge reaches the side
  EXPECT_FALSE(Painted(b, 11, 11));  // the corner is cut away
  EXPECT_FALSE(Painted(b, 50, 80));  // below the rectangle
}

TEST(RasterizerTest, AnEllipseLeavesTheCornersOfItsBoundsEmpty) {
  PixelBuffer b(60, 60);
  b.Clear(Color::Black());
  Rasterizer(b).FillEllipse({0, 0, 60, 60}, kRed);
  EXPECT_TRUE(Painted(b, 30, 30));
  EXPECT_FALSE(Painted(b, 2, 2));
  EXPECT_FALSE(Painted(b, 57, 57));
}

TEST(RasterizerTest, APieOfAQuarterFillsTheUpperRightOnly) {
  PixelBuffer b(60, 60);
  b.Clear(Color::Black());
  Rasterizer(b).FillPie({0, 0, 60, 60}, 0, 90, kRed);
  EXPECT_TRUE(Painted(b, 40, 20));
  EXPECT_FALSE(Painted(b, 20, 20));
  EXPECT_FALSE(Painted(b, 40, 40));
}

TEST(RasterizerTest, APolylineCoversItsPathAndBlendsItsColours) {
  PixelBuffer b(100, 100);
  b.Clear(Color::Black());
  Rasterizer(b).StrokePolyline({{10, 50}, {90, 50}, {90, 90}}, 6, kRed, Color{0, 0, 1, 1});
  EXPECT_TRUE(Painted(b, 12, 50));
  // About 118 of the path's 120 pixels lie behind this point, so the blend is almost wholly blue.
  EXPECT_GT(b.At(90, 88).b, 0.5f);  // the end takes the end colour
  EXPECT_EQ(b.At(50, 20), Color::Black());
}

TEST(RasterizerTest, NothingIsDrawnOutsideTheClip) {
  PixelBuffer b(50, 50);
  b.Clear(Color::Black());
  b.SetClip({0, 0, 25, 50});
  Rasterizer(b).FillRoundedRect({0, 0, 50, 50}, 0, kRed);
  EXPECT_TRUE(Painted(b, 10, 10));
  EXPECT_FALSE(Painted(b, 40, 10));
}

TEST(RasterizerTest, HalfAlphaBlendsHalfway) {
  PixelBuffer b(4, 4);
  b.Clear(Color::Black());
  Rasterizer(b).FillRoundedRect({0, 0, 4, 4}, 0, Color{1, 1, 1, 0.5f});
  // Half of white over half of black gives 0.5, while alpha adds up to 0.5 + 1 x 0.5 = 1.
  EXPECT_NEAR(b.At(1, 1).r, 0.5f, 0.01f);
  EXPECT_NEAR(b.At(1, 1).a, 1.0f, 0.01f);
}

}  // namespace
