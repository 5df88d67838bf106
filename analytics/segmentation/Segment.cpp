#include "analytics/segmentation/Segment.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/Text.h"

namespace Corvane::Modules::Segmentation {

std::string Segment::LowerKey(const std::string& name) { return kiln::Text::ToLower(name); }

void Segment::UpdateSegments() {
  ++updateSegmentsCalls_;
  kiln::Log::Info("[Segment] UpdateSegments");
}

void Segment::Initialize(std::function<void()> callback) {
  ++initializeCalls_;
  if (callback) callback();
}

void Segment::KindMismatch(const std::string& name) {
  std::string message = "[Segment] attribute " + name + " asked for with another kind than it has";
  kiln::Log::Error(message);
  throw std::logic_error(message);
}

}  // namespace Corvane::Modules::Segmentation
