/*
 * Drives a frame: Tick advances the clocks, then runs hooks, component walks, routines, queued
 * jobs and destroys in a fixed order. Game code may change these collections while they are being
 * walked, so removal is deferred: component slots are nulled and compacted after the walk, ended
 * routines are erased after their pass, and destroys wait in a queue. A waiting coroutine records
 * its wait in its RoutineContext, which WaitIsOver tests in later frames before ResumeContext
 * continues it. The free functions and the wait setters reach all this through the current engine,
 * so one must exist first.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <filesystem>
#include <cassert>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"

namespace kiln {

namespace detail {

// The engine's two routine lists share ownership of a context, while handles and waiting routines
// hold weak pointers and so never keep an ended routine alive.
struct RoutineContext {
  Routine root;                  // owns the outermost coroutine frame
  std::coroutine_handle<> leaf;  // the innermost routine, resumed when the wait is over
  WaitKind wait = WaitKind::None;
  long long waitFrame = 0;
  double until = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> op;
  std::weak_ptr<RoutineContext> other;
  Component* host = nullptr;
  bool done = false;
  // Set without done while a routine stops itself in mid-run: its frame must survive until
  // ResumeContext has control back.
  bool stopped = false;
  bool running = false;
  std::exception_ptr error;
};

Routine RoutinePromise::get_return_object() { return Routine(RoutineHandleT::from_promise(*this)); }

// A nested routine passes control straight to its continuation. The outermost has none, so it
// reports its end and its error to the context and returns to whoever resumed it.
std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept {
  auto& p = h.promise();
  if (p.continuation) return p.continuation;
  if (p.context) {
    p.context->done = true;
    p.context->error = p.error;
  }
  return std::noop_coroutine();
}

namespace {
RoutineContext& ContextOf(RoutineHandleT h) {
  RoutineContext* c = h.promise().context;
  if (!c) throw std::logic_error("a routine waited before it was started");
  return *c;
}
void Mark(RoutineHandleT h, WaitKind kind) {
  auto& c = ContextOf(h);
  // The waiting routine may be a nested one, and the next resume has to enter it rather than the
  // root.
  c.leaf = h;
  c.wait = kind;
  c.waitFrame = Engine::Current().frameCount;
}
}  // namespace

void SetWait(RoutineHandleT h, WaitKind kind) { Mark(h, kind); }

void SetWaitTime(RoutineHandleT h, WaitKind kind, double seconds) {
  Mark(h, kind);
  auto& e = Engine::Current();
  // At time 10 a wait of 0.5 seconds ends at 10.5. Scaled waits follow timeScale and stand still
  // when it is 0.
  ContextOf(h).until = (kind == WaitKind::Seconds ? e.time : e.unscaledTime) + seconds;
}

void SetWaitPredicate(RoutineHandleT h, WaitKind kind, std::function<bool()> predicate) {
  Mark(h, kind);
  ContextOf(h).predicate = std::move(predicate);
}

void SetWaitAsync(RoutineHandleT h, std::shared_ptr<AsyncOperation> op) {
  Mark(h, WaitKind::Async);
  ContextOf(h).op = std::move(op);
}

void SetWaitOther(RoutineHandleT h, std::weak_ptr<RoutineContext> other) {
  Mark(h, WaitKind::Other);
  ContextOf(h).other = std::move(other);
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
  auto c = context_.lock();
  return c && !c->done && !c->stopped;
}

void RoutineHandle::Stop() {
  if (auto c = context_.lock())
    if (Engine::HasCurrent()) Engine::Current().StopRoutine(c);
  context_.reset();
}

namespace {
Engine* g_current = nullptr;
}

// Engines stack: the newest is current and its destructor restores the one before, so they must be
// destroyed in reverse order of creation.
Engine::Engine() : scenes_(std::make_unique<SceneManager>()), previous_(g_current) {
  static long long runs = 0;
  runId_ = ++runs;
  g_current = this;
}

Engine::~Engine() {
  // Objects go while this engine is still current, because code run by their destruction may call
  // Engine::Current.
  scenes_->UnloadAll();
  FlushDestroys();
  for (auto& c : routines_) c->root.Reset();
  routines_.clear();
  routinesByHost_.clear();
  if (prefs_) {
    // Unbound before the store is freed, so PlayerPrefs is not left with a dangling pointer.
    PlayerPrefs::Bind(nullptr);
    prefs_.reset();
    Log::SetDirectory("");
  }
  g_current = previous_;
}

void Engine::OpenStorage(const std::string& dataDir) {
  Application::SetDataPath(dataDir);
  std::string root = Application::PersistentDataPath();
  Log::SetDirectory(root + "/logs");
  prefs_ = std::make_unique<PrefsStore>(std::filesystem::path(root) / "prefs.sqlite3");
  PlayerPrefs::Bind(prefs_.get());
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

Subscription Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  return hooks_[static_cast<size_t>(phase)].Add(std::move(hook));
}

void Engine::RunHooks(FramePhase phase) { hooks_[static_cast<size_t>(phase)].Raise(); }

void Engine::Tick(float dt) {
  if (dt < 0) dt = 0;
  ++frameCount;
  unscaledDeltaTime = dt;
  deltaTime = dt * timeScale;
  unscaledTime += dt;
  time += deltaTime;

  RunHooks(FramePhase::Input);
  fixedAccumulator_ += deltaTime;
  // With steps of 0.02, a frame of 0.05 seconds makes two steps and carries 0.01 over to the next
  // frame. The test for a positive step keeps a zero from looping forever.
  while (fixedDeltaTime > 0 && fixedAccumulator_ >= fixedDeltaTime) {
    fixedAccumulator_ -= fixedDeltaTime;
    RunStarts();  // a component's first fixed step comes after its Start
    RunUpdates(ComponentList::FixedUpdate);
  }
  // Needed again for frames without a fixed step and for components queued during the last one.
  RunStarts();
  RunUpdates(ComponentList::Update);
  RunHooks(FramePhase::Tweens);
  scenes_->StepOperations();
  RunRoutines();
  RunUpdates(ComponentList::LateUpdate);
  dispatcher_.Run();
  RunHooks(FramePhase::WebRequests);
  FlushDestroys();
  RunHooks(FramePhase::Render);
}

void Engine::RunFor(double seconds, float step) {
  double left = seconds;
  // The step must be positive, or the remainder never shrinks. One second in steps of 0.3 gives
  // three such frames and one of about 0.1.
  while (left > 1e-9) {
    float dt = static_cast<float>(std::min<double>(step, left));
    Tick(dt);
    left -= dt;
  }
}

void Engine::RunFrames(int frames, float step) {
  for (int i = 0; i < frames; ++i) Tick(step);
}

void Engine::RegisterEnabled(Component* c) {
  for (size_t h = 0; h < kComponentListCount; ++h) {
    const auto list = static_cast<ComponentList>(h);
    if (list == ComponentList::Live || c->TakesHook(list)) {
      // The stored position lets UnregisterHook clear the entry without a search. Registering
      // twice would overwrite it and leave the first entry beyond reach.
      c->slots_[h] = static_cast<int>(lists_[h].size());
      lists_[h].push_back(c);
    }
  }
}

void Engine::UnregisterHook(Component* c, ComponentList hook) {
  int& slot = c->slots_[ListIndex(hook)];
  if (slot < 0) return;
  // Nulled rather than erased, because a walk under way goes by index. The slot of -1 makes a
  // second call do nothing.
  List(hook)[static_cast<size_t>(slot)] = nullptr;
  slot = -1;
  listsDirty_ = true;
}

void Engine::UnregisterEnabled(Component* c) {
  for (size_t h = 0; h < kComponentListCount; ++h) UnregisterHook(c, static_cast<ComponentList>(h));
}

void Engine::CompactLists() {
  // Walks can nest, so only the end of the outermost one may move entries.
  if (walking_ != 0 || !listsDirty_) return;
  for (size_t h = 0; h < kComponentListCount; ++h) {
    auto& list = lists_[h];
    // Keeps the order: A, null, B becomes A, B, and B's slot changes from 2 to 1.
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r)
      if (list[r]) {
        list[r]->slots_[h] = static_cast<int>(w);
        list[w++] = list[r];
      }
    list.resize(w);
  }
  listsDirty_ = false;
}

void Engine::QueueStart(Component* c) { startQueue_.emplace_back(c); }

void Engine::RunStarts() {
  // Starts may create objects whose Start also belongs before this frame's Update.
  while (!startQueue_.empty()) {
    std::vector<Ref<Component>> batch;
    // Swapped out so that a Start which queues more does not grow the vector being iterated.
    batch.swap(startQueue_);
    for (auto& ref : batch)
      if (Component* c = ref.Get()) c->RunStart();
  }
}

void Engine::RunUpdates(ComponentList which) {
  switch (which) {
    case ComponentList::Update: WalkHook<&Component::Update>(which, "Update"); break;
    case ComponentList::LateUpdate: WalkHook<&Component::LateUpdate>(which, "LateUpdate"); break;
    case ComponentList::FixedUpdate: WalkHook<&Component::FixedUpdate>(which, "FixedUpdate"); break;
    default: break;  // the live list is walked by pause and quit
  }
}

template <void (Component::*Hook)()>
void Engine::WalkHook(ComponentList which, const char* name) {
  ++walking_;
  auto& list = List(which);
  // Components enabled during the walk join from the next walk on.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    // Read by index at each step, since an earlier hook may have nulled this entry or made the
    // vector reallocate.
    Component* c = list[i];
    if (!c) continue;
    try {
      (c->*Hook)();
    } catch (const std::exception& e) {
      Log::Error("[" + c->Name() + "] " + name + " failed: " + e.what());
    } catch (...) {
      Log::Error("[" + c->Name() + "] " + name + " failed: unknown exception");
    }
  }
  --walking_;
  CompactLists();
}

// Runs the routine at once up to its first wait, so it may already have ended when this returns.
// An invalid routine yields an empty pointer.
std::weak_ptr<detail::RoutineContext> Engine::StartRoutine(Component* host, Routine routine) {
  if (!routine.Valid()) return {};
  auto c = std::make_shared<detail::RoutineContext>();
  c->root = std::move(routine);
  // A raw pointer is enough, because the context owns the root frame that holds it.
  c->root.Handle().promise().context = c.get();
  c->leaf = c->root.Handle();
  c->host = host;
  c->waitFrame = frameCount;
  // Listed before the first resume, so that a routine stopping its host's routines also finds
  // itself.
  routines_.push_back(c);
  routinesByHost_[host].push_back(c);
  ResumeContext(c);
  return c;
}

void Engine::ResumeContext(const std::shared_ptr<detail::RoutineContext>& c) {
  // The old wait is cleared before resuming, since the resumed code records its next wait here and
  // clearing afterwards would wipe it.
  c->wait = detail::WaitKind::None;
  c->predicate = nullptr;
  c->op.reset();
  // Tells StopRoutine that the frame is executing and must not be destroyed under its own code.
  c->running = true;
  c->leaf.resume();
  c->running = false;
  if (c->done && c->error) {
    try {
      std::rethrow_exception(c->error);
    } catch (const std::exception& e) {
      Log::Error("[" + (c->host ? c->host->Name() : std::string("?")) + "] routine ended by an error: " + e.what());
    } catch (...) {
      Log::Error("[" + (c->host ? c->host->Name() : std::string("?")) + "] routine ended by an unknown error");
    }
  }
  // Also completes a stop requested during the run, now that the coroutine is suspended and its
  // frame can be released.
  if (c->done || c->stopped) {
    c->done = true;
    c->root.Reset();
  }
}

void Engine::StopRoutine(const std::shared_ptr<detail::RoutineContext>& c) {
  if (c->done) return;
  c->stopped = true;
  if (!c->running) {
    c->done = true;
    c->root.Reset();
  }
}

void Engine::StopRoutines(Component* host) {
  auto it = routinesByHost_.find(host);
  if (it == routinesByHost_.end()) return;
  // A copy: stopping runs no routine code, but the list may change under a later start.
  const auto hosted = it->second;
  for (const auto& c : hosted) StopRoutine(c);
}

void Engine::ForgetRoutine(const std::shared_ptr<detail::RoutineContext>& context) {
  auto it = routinesByHost_.find(context->host);
  if (it == routinesByHost_.end()) return;
  std::erase(it->second, context);
  // Empty entries are dropped so the map does not keep keys for hosts that are gone.
  if (it->second.empty()) routinesByHost_.erase(it);
}

size_t Engine::RunningRoutines() const {
  size_t n = 0;
  for (auto& c : routines_) n += !c->done;
  return n;
}

bool Engine::WaitIsOver(detail::RoutineContext& c) const {
  using detail::WaitKind;
  // A wait begun in frame 7 is first tested in frame 8, so even a wait of zero seconds lasts a
  // frame, and a routine started in Update is not resumed again by the same frame's pass.
  if (frameCount <= c.waitFrame) return false;
  switch (c.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return time >= c.until;
    case WaitKind::RealSeconds: return unscaledTime >= c.until;
    // The predicate is game code and may throw; RunRoutines then logs the error and stops the
    // routine.
    case WaitKind::Until: return c.predicate();
    case WaitKind::While: return !c.predicate();
    case WaitKind::Async: return !c.op || c.op->IsDone();
    case WaitKind::Other: {
      auto o = c.other.lock();
      // An expired pointer means the other routine has ended and been dropped, which also ends the
      // wait.
      return !o || o->done;
    }
  }
  return true;
}

void Engine::RunRoutines() {
  // Routines started during this pass have already run their first stretch and are left for the
  // next frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    // A copy of the pointer, because resuming may start routines and reallocate the vector.
    auto c = routines_[i];
    if (c->done) continue;
    bool over = false;
    try {
      over = WaitIsOver(*c);
    } catch (const std::exception& e) {
      Log::Error("[" + (c->host ? c->host->Name() : std::string("?")) + "] routine wait failed: " + e.what());
      StopRoutine(c);
      continue;
    }
    if (over) ResumeContext(c);
  }
  std::erase_if(routines_, [this](auto& c) {
    if (!c->done) return false;
    ForgetRoutine(c);
    return true;
  });
}

void Engine::Destroy(Object* object) {
  if (!object || !IsAlive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroyPending_) return;
    // The flag keeps an object destroyed twice in a frame from being queued twice.
    go->destroyPending_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
  }
  destroyQueue_.emplace_back(object);
}

void Engine::DestroyImmediate(Object* object) {
  if (!object || !IsAlive(object)) return;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->ActiveInHierarchy()) go->PropagateActivation(false);
    // Gathered as Refs first, since an OnDestroy may remove components or change the hierarchy;
    // those already gone then read as null.
    std::vector<Ref<Component>> all;
    go->ForEachInHierarchy([&](GameObject& o) {
      for (auto& c : o.components_) all.emplace_back(c.get());
    });
    for (auto& ref : all)
      if (Component* c = ref.Get()) c->RunDestroy();
    std::unique_ptr<GameObject> owned = go->Detach();
    if (!owned && go->asset_) return;  // prototypes are owned by their template
    // Freed only after the RunDestroy calls, so callbacks can still reach the rest of the
    // hierarchy.
    owned.reset();
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    c->RunDestroy();
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
  }
}

void Engine::FlushDestroys() {
  // OnDestroy may destroy more; those go in this same flush.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(destroyQueue_);
    // An object that went along with its parent earlier in the batch reads as null and is skipped.
    for (auto& ref : batch)
      if (Object* o = ref.Get()) DestroyImmediate(o);
  }
  scenes_->ReleaseEmptyScenes();
}

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
  // A snapshot, since callbacks may enable, disable or destroy components. Destroyed ones are
  // skipped, but one merely disabled meanwhile is still called.
  std::vector<Ref<Component>> live;
  for (Component* c : List(ComponentList::Live))
    if (c) live.emplace_back(c);
  for (auto& ref : live)
    if (Component* c = ref.Get()) fn(*c);
}

void Engine::SetApplicationPaused(bool paused) {
  // Set before the callbacks so that they read the new state.
  paused_ = paused;
  ForEachLiveComponent([&](Component& c) {
    GuardedCall("[" + c.Name() + "] OnApplicationPause", [&] { c.OnApplicationPause(paused); });
  });
  OnApplicationPause.Raise(paused);
}

void Engine::Quit() {
  if (quitRequested_) return;
  // Set first, so a Quit called from one of the callbacks returns at once instead of recursing.
  quitRequested_ = true;
  ForEachLiveComponent([&](Component& c) {
    GuardedCall("[" + c.Name() + "] OnApplicationQuit", [&] { c.OnApplicationQuit(); });
  });
  OnApplicationQuit.Raise();
  // The store is written on an orderly quit, as the engine this stands in for does.
  if (prefs_) prefs_->Save();
}

void Destroy(Object* object) { Engine::Current().Destroy(object); }
void DestroyImmediate(Object* object) { Engine::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject& object) { Engine::Current().Scenes().DontDestroyOnLoad(object); }

}  // namespace kiln
