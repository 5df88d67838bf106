#pragma once
// A picture a settings record names by URL, loaded when the record is collected and
// read as its default until it has arrived. What a load answers lands in state the
// file shares with its response, so a record replaced (and destroyed) before its
// download ends is never written to.
#include <array>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

namespace Corvane::Modules::WebFileLoader {

class WebFile {
 public:
  virtual ~WebFile() = default;
  bool FileLoadDisabled = false;

  virtual bool IsLoaded() const = 0;
  virtual void LoadFile() = 0;
  void Load() {
    if (!FileLoadDisabled) LoadFile();
  }
};

template <class T>
class WebFileOf : public WebFile {
 public:
  std::string Source;

  bool IsLoaded() const override { return FileLoadDisabled || state_->loaded != nullptr; }
  std::shared_ptr<T> LoadedFile() const { return state_->loaded; }
  std::shared_ptr<T> Value() const { return FileLoadDisabled || !IsLoaded() ? GetDefault() : state_->loaded; }
  virtual std::shared_ptr<T> GetDefault() const { return nullptr; }

 protected:
  struct State {
    std::shared_ptr<T> loaded;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class SpriteWebFile : public WebFileOf<kiln::Sprite> {
 public:
  using Border = std::array<float, 4>;  // left, bottom, right, top

  SpriteWebFile() = default;
  explicit SpriteWebFile(std::string defaultSource) : DefaultSource(std::move(defaultSource)) {}
  explicit SpriteWebFile(Border border) : BorderForSlice(border) {}
  SpriteWebFile(std::string defaultSource, Border border) : DefaultSource(std::move(defaultSource)), BorderForSlice(border) {}

  std::string DefaultSource;
  Border BorderForSlice{0, 0, 0, 0};

  void LoadFile() override;
  kiln::SpritePtr GetDefault() const override;
  bool HasBorder() const;
  // A sprite over the whole texture, pivot (0, 0), 100 pixels per unit and the
  // border; not cached by the loader.
  kiln::SpritePtr CreateSlicedSprite(const kiln::Texture2DPtr& texture) const;
};

}  // namespace Corvane::Modules::WebFileLoader
