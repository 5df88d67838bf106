/*
 * Loads a record's sprite through the shared loader, by one of two ways: without a border it takes
 * the loader's cached sprite, with one it takes the texture and cuts a sprite of its own.
 */
#include "foundation/webfileloader/WebFile.h"

#include "foundation/webfileloader/WebFileLoader.h"

namespace Corvane::Modules::WebFileLoader {

bool SpriteWebFile::HasBorder() const {
  // Summing squares lets negative sides count too; a single side of 1 gives 1, far above the
  // limit.
  float squared = 0;
  for (float side : BorderForSlice) squared += side * side;
  return squared >= 1e-10f;
}

kiln::SpritePtr SpriteWebFile::CreateSlicedSprite(const kiln::Texture2DPtr& texture) const {
  kiln::SpritePtr sprite = WebFileLoader::CreateSprite(texture);
  if (!sprite) return nullptr;
  sprite->pivot = {0, 0};
  sprite->pixelsPerUnit = 100;
  sprite->border = {BorderForSlice[0], BorderForSlice[1], BorderForSlice[2], BorderForSlice[3]};
  return sprite;
}

void SpriteWebFile::LoadFile() {
  if (Source.empty()) {
    // The default counts as the loaded file here, so IsLoaded() turns true at once if it can be
    // found.
    state_->loaded = GetDefault();
    return;
  }
  std::weak_ptr<State> state = state_;
  WebFileLoader* loader = WebFileLoader::Instance();
  if (!HasBorder()) {
    loader->GetSprite(Source, true, [state](kiln::SpritePtr sprite) {
      if (auto s = state.lock()) s->loaded = std::move(sprite);
    });
    return;
  }
  const Border border = BorderForSlice;
  loader->GetTexture(Source, true, [state, border](kiln::Texture2DPtr texture) {
    auto s = state.lock();
    if (!s) return;
    // The file itself may be gone by now, so a temporary one carries the copied border into
    // CreateSlicedSprite.
    SpriteWebFile slicer(border);
    s->loaded = slicer.CreateSlicedSprite(texture);
  });
}

kiln::SpritePtr SpriteWebFile::GetDefault() const {
  WebFileLoader* loader = WebFileLoader::Instance();
  if (!HasBorder()) return loader->TryGetLocalSprite(DefaultSource);
  return CreateSlicedSprite(loader->TryGetLocalTexture(DefaultSource));
}

}  // namespace Corvane::Modules::WebFileLoader
