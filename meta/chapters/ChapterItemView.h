#pragma once
// One chapter row: its number, name, level range and picture, greyed out under a lock
// while the chapter is locked.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/localization/LocalizedComponent.h"
#include "foundation/GrayscaleImage.h"
#include "foundation/GrayscaleText.h"
#include "foundation/chapters/ChapterSettings.h"
#include "meta/chapters/ChapterListItemModel.h"

namespace Corvane::Dialogs::Chapters {

class ChapterItemView : public kiln::Component {
 public:
  // Template fields.
  kiln::Ref<Extensions::Localization::LocalizedComponent> chapterIndexText;
  kiln::Ref<Extensions::Localization::LocalizedComponent> titleText;
  kiln::Ref<Extensions::Localization::LocalizedComponent> levelText;
  kiln::Ref<kiln::Image> chapterImage;
  kiln::Ref<kiln::CanvasGroup> lockIcon;
  std::vector<kiln::Ref<Corvane::Utils::GrayscaleImage>> lockableImages;
  std::vector<kiln::Ref<Corvane::Utils::GrayscaleText>> lockableLabels;
  std::shared_ptr<const Corvane::Modules::Chapters::ChapterSettings> chapterSettings;

  void UpdateView(const ChapterListItemModel& model);
  // Fades the lock out, plays the unlock effect on the row, grows the lock and brings
  // the colours back.
  kiln::Tween Unlock();

 private:
  void SetGrayscale(bool on);
};

}  // namespace Corvane::Dialogs::Chapters
