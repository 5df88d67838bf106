#pragma once
// A value that belongs to one engine: made on first use for the current engine and
// gone with it. The value rides on a phase hook the engine owns, so when the engine
// goes the value goes too, and an engine made later at the same address cannot see a
// stale one. Main thread only.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace LocalSdk {

template <class T>
class EngineBinding {
 public:
  // The current engine's slot; empty until someone fills it.
  static std::shared_ptr<T>& Current() { return SlotOf(kiln::Engine::Current()).value; }

 private:
  struct Holder {
    std::shared_ptr<T> value;
    kiln::Subscription hook;
  };
  struct Row {
    const kiln::Engine* engine;
    std::weak_ptr<Holder> holder;
  };

  static Holder& SlotOf(kiln::Engine& engine) {
    static std::vector<Row> rows;
    std::erase_if(rows, [](const Row& r) { return r.holder.expired(); });
    for (auto& r : rows)
      if (r.engine == &engine)
        if (auto live = r.holder.lock()) return *live;
    auto holder = std::make_shared<Holder>();
    holder->hook = engine.AddPhaseHook(kiln::FramePhase::Render, [holder] {});
    rows.push_back({&engine, holder});
    return *holder;
  }
};

}  // namespace LocalSdk
