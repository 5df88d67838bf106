/*
 * Ends the run in a fixed order: quit mark, tweens, the active scene's roots, then the engine
 * itself.
 */
#include "foundation/ApplicationHelper.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"

namespace Corvane::Utils {
namespace {

// Active while the engine that quit lives: the flag belongs to that run.
kiln::Subscription& QuitMark() {
  static kiln::Subscription mark;
  return mark;
}

}  // namespace

bool ApplicationHelper::IsQuitting() { return QuitMark().Active(); }

void ApplicationHelper::Quit() {
  if (!kiln::Engine::HasCurrent()) return;
  auto& engine = kiln::Engine::Current();
  // The empty hook does no work; its live subscription is the mark, and a repeated Quit keeps the
  // existing one.
  if (!QuitMark().Active()) QuitMark() = engine.AddPhaseHook(kiln::FramePhase::Render, [] {});
  CleanActiveScene();
  engine.Quit();
}

void ApplicationHelper::CleanActiveScene() {
  if (!kiln::Engine::HasCurrent()) return;
  kiln::detail::TweenManager::Current().KillAll();
  kiln::Scene* scene = kiln::Engine::Current().Scenes().ActiveScene();
  if (!scene) return;
  std::vector<kiln::Ref<kiln::GameObject>> roots;
  // Held as Refs in a separate list, since deactivating or destroying one root may remove others;
  // hence the null checks below.
  for (kiln::GameObject* root : scene->Roots()) roots.emplace_back(root);
  for (auto& r : roots)
    if (r) r->SetActive(false);
  for (auto& r : roots)
    if (r) kiln::Destroy(r.Get());
}

}  // namespace Corvane::Utils
