#pragma once
// A UI image that shows a picture from an https address (profile pictures), with a
// cache of its own shared by every such image for the run, keyed by a hash (the URL
// when none is given). A failed download leaves the image as it was. Two loads of
// one hash before the first has arrived fetch twice.
#include <map>
#include <string>

#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace Corvane::Views::UI {

class WebImageView : public kiln::Image {
 public:
  static inline std::map<std::string, kiln::SpritePtr> WebImageCache;

  void LoadImage(const std::string& url, const std::string& hash);

 private:
  kiln::Routine Fetch(std::string url, std::string hash);
};

}  // namespace Corvane::Views::UI
