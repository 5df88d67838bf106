#pragma once
// The player-attribute store: attributes by name, typed by their kind.
//
// Least form: an attribute is created on its first Get and kept for the run; the
// game's attribute container, storage, segment computation and conditions come with
// segmentation.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "analytics/attribution/BooleanAttribute.h"
#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "foundation/Singleton.h"

namespace Corvane::Modules::Segmentation {

class Segment : public Corvane::Utils::Singletons::Singleton<Segment> {
 public:
  // The attribute of that name (compared in lower case) and kind. A name asked for
  // with two kinds is a fault of the caller and throws std::logic_error.
  template <class T>
  T& Get(const std::string& name);

  // Starts the segmentation; the game calls it once, without a callback, on the main
  // thread after the first remote-config synchronisation has ended.
  // Least form: counts the start and runs the callback, when given, at once; filling
  // the purchase attributes and subscribing to the registry's updates and to sale
  // offers come with segmentation.
  void Initialize(std::function<void()> callback = nullptr);
  // How many times Initialize ran in this run.
  int InitializeCalls() const { return initializeCalls_; }
  // Recomputes the player's segments; the start step calls it once per run.
  // Least form: logs and counts the request.
  void UpdateSegments();
  int UpdateSegmentsCalls() const { return updateSegmentsCalls_; }

 private:
  friend class Corvane::Utils::Singletons::Singleton<Segment>;
  Segment() = default;

  struct Holder {
    virtual ~Holder() = default;
  };
  template <class T>
  struct TypedHolder : Holder {
    explicit TypedHolder(std::string key) : attribute(std::move(key)) {}
    T attribute;
  };

  static std::string LowerKey(const std::string& name);
  [[noreturn]] static void KindMismatch(const std::string& name);

  std::map<std::string, std::unique_ptr<Holder>> attributes_;
  int initializeCalls_ = 0;
  int updateSegmentsCalls_ = 0;
};

template <class T>
T& Segment::Get(const std::string& name) {
  std::string key = LowerKey(name);
  auto& slot = attributes_[key];
  if (!slot) slot = std::make_unique<TypedHolder<T>>(key);
  auto* typed = dynamic_cast<TypedHolder<T>*>(slot.get());
  if (!typed) KindMismatch(name);
  return typed->attribute;
}

}  // namespace Corvane::Modules::Segmentation
