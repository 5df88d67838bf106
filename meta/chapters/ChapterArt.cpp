/*
 * Builds the table of chapter pictures, making one sprite per chapter and filing it under the
 * chapter's 0-based index.
 */
#include "meta/chapters/ChapterArt.h"

#include <string>

#include "engine/ui/Sprite.h"

namespace Corvane::Dialogs::Chapters {

namespace {
// The gradients' own size (tools/make_sprites.py).
constexpr float kWidth = 8;
constexpr float kHeight = 256;
}  // namespace

std::shared_ptr<const Corvane::Modules::Chapters::ChapterSettings> ChapterArt::Shared() {
  auto art = std::make_shared<Corvane::Modules::Chapters::ChapterSettings>();
  for (int i = 0; i < kChaptersWithArt; ++i) {
    auto sprite = kiln::Sprite::Create("Sprites/UI/bg_chapter_" + std::to_string(i), kWidth, kHeight);
    // One sprite fills both slots; chapter 3, for example, gets Sprites/UI/bg_chapter_3 in each.
    art->chapterResources_[i] = {sprite, sprite};
  }
  return art;
}

}  // namespace Corvane::Dialogs::Chapters
