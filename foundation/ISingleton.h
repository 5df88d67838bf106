#pragma once

namespace Corvane::Utils::Singletons {

// What the singleton registry can do with any singleton: release it.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void Release() = 0;
};

}  // namespace Corvane::Utils::Singletons
