#pragma once
// A sound asset: a name and a length in seconds. Headless there are no samples.
#include <memory>
#include <string>

namespace kiln {

struct AudioClip {
  std::string name;
  float length = 0;

  static std::shared_ptr<AudioClip> Create(std::string name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->length = length;
    return c;
  }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace kiln
