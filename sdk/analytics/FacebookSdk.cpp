/*
 * Records Init and app events in the journal and tracks initialization per engine. Init moves the
 * state from idle to initializing, and a queued task completes it.
 */
#include "sdk/analytics/FacebookSdk.h"

#include "engine/Dispatcher.h"
#include "sdk/EngineBinding.h"
#include "sdk/analytics/AnalyticsJournal.h"

namespace Facebook::Unity {

using LocalAnalytics::AnalyticsJournal;

namespace {
struct State {
  bool initialized = false;
  bool initializing = false;
};
// Returns the shared pointer, not the object, so that Init can take a weak reference.
std::shared_ptr<State>& CurrentState() {
  auto& slot = LocalSdk::EngineBinding<State>::Current();
  if (!slot) slot = std::make_shared<State>();
  return slot;
}
}  // namespace

bool FB::IsInitialized() { return CurrentState()->initialized; }

void FB::Init() {
  auto state = CurrentState();
  AnalyticsJournal::Current().Record(AnalyticsJournal::kFacebook, "Init", "", kiln::Json::object());
  // Repeated calls are still recorded above, but queue no second task.
  if (state->initialized || state->initializing) return;
  state->initializing = true;
  // The queued task must not keep the state alive; if it is gone by then, nothing happens.
  std::weak_ptr<State> weak = state;
  kiln::Dispatcher::EnqueueOnMain([weak] {
    if (auto s = weak.lock()) {
      s->initializing = false;
      s->initialized = true;
    }
  });
}

void FB::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const kiln::Json& parameters) {
  kiln::Json extra = {{"value_to_sum", valueToSum ? kiln::Json(*valueToSum) : kiln::Json(nullptr)}};
  AnalyticsJournal::Current().Record(AnalyticsJournal::kFacebook, "LogAppEvent", name,
                                     parameters.is_null() ? kiln::Json::object() : parameters, std::move(extra));
}

}  // namespace Facebook::Unity
