#pragma once
// One star of the daily level's header: its ingredient threshold as a label until
// the count reaches it, then the star picture.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Screens::Game::Views {

class DailyLevelHeaderStarView : public kiln::Component {
 public:
  // Scene values.
  kiln::Ref<kiln::Image> starImage;
  kiln::Ref<kiln::RichTextLabel> ingredientsCountText;

  // The label shows the threshold (unless the daily-level settings hide counts); the
  // star is hidden.
  void SetupView(int threshold);
  // The star shows and the label hides; an animated show plays the star's landing sound.
  void ShowStar(bool animated);

  kiln::RectTransform& RectTransform();

 private:
  kiln::Ref<kiln::RectTransform> rectTransform_;
};

}  // namespace Corvane::Screens::Game::Views
