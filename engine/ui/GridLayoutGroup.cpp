/*
 * Works out how much room a grid of equal cells asks for, then places the children in it. The two
 * Calculate methods turn column and row counts into sizes. SetCellsAlongAxis only sets anchors and
 * sizes for axis 0 and does the placing on both axes for axis 1. The vertical steps read the
 * rect's width, so the horizontal layout has to be applied before them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace kiln {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(children_.size());
  int count = std::max(1, constraintCount);
  int minColumns = 0, preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = count;
  } else if (constraint == Constraint::FixedRowCount) {
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    minColumns = preferredColumns = (n + count - 1) / count;
  } else {
    minColumns = 1;
    // Aims for a roughly square grid: 10 children prefer 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  float pad = static_cast<float>(padding.Horizontal());
  // Every column brings one spacing, one more than there are gaps, so the last is taken off.
  SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(children_.size());
  int count = std::max(1, constraintCount);
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = (n + count - 1) / count;
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = count;
  } else {
    float width = RectSize(0);
    float step = cellSize.x + spacing.x;
    // A row of k cells has k - 1 gaps, hence the added spacing: a width of 320 without padding
    // fits (320 + 10) / 110 = 3 cells of 100 spaced 10 apart. The 0.001 keeps an exact fit from
    // rounding down to one fewer.
    int across = step <= 0 ? INT_MAX
                           : std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / step)));
    minRows = (n + across - 1) / across;
  }
  float space = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int n = static_cast<int>(children_.size());
  if (axis == 0) {
    // Sizes first; positions follow with the vertical pass, once both are known.
    for (RectTransform* child : children_) {
      child->SetAnchorMin({0, 1});
      child->SetAnchorMax({0, 1});
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  if (n == 0) return;
  float width = RectSize(0), height = RectSize(1);
  int count = std::max(1, constraintCount);
  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = count;
    if (n > cellsX) cellsY = (n + cellsX - 1) / cellsX;
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = count;
    if (n > cellsY) cellsX = (n + cellsY - 1) / cellsY;
  } else {
    float sx = cellSize.x + spacing.x, sy = cellSize.y + spacing.y;
    cellsX = sx <= 0 ? INT_MAX : std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / sx)));
    cellsY = sy <= 0 ? INT_MAX : std::max(1, static_cast<int>(std::floor((height - padding.Vertical() + spacing.y + 0.001f) / sy)));
  }
  // Relies on the order of the enum: the remainder is 1 for the right corners, the quotient is 1
  // for the lower ones.
  int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    // Only cells in use count for alignment and mirroring: 2 children with room for 5 columns
    // occupy 2.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
  }
  Vector2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (startAxis == Axis::Horizontal) {
      x = i % perMain;
      y = i / perMain;
    } else {
      x = i / perMain;
      y = i % perMain;
    }
    // Mirrors within the used columns, so with 3 of them column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children_[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(*children_[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace kiln
