/*
 * Builds the effect templates in code and gathers them into the scene's effect pool. Register ties
 * each builder function to its path; BuildPool makes sure the templates are registered, loads them
 * by path and hands them to a new pool object, followed by the caller's own templates.
 */
#include "shell/effects/VfxTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/media/SpriteRenderer.h"
#include "foundation/effects/VfxPool.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/effects/SimpleVfx.h"
#include "shell/effects/collect/itemstype/CollectPlayerItemsVfx.h"
#include "shell/effects/collect/itemstype/CollectQuestItemsVfx.h"

namespace Corvane::Views::VFX {

namespace {
// Seconds a flying icon stays out of the pool at most; a flight is over well before.
constexpr float kCollectLifeTime = 5;
// The screens are canvases of 1080 x 1920 units: a flight across one takes about a
// second.
constexpr float kCollectSpeed = 2000;

// "Coin" hangs under "Icon" and so moves with it, while "Arrival" hangs under the root and does
// not follow the icon. vfxType is not assigned here, so it keeps the component's initial value.
void BuildCollectItems(kiln::GameObject& root) {
  auto* vfx = root.AddComponent<Common::CollectItems::ItemsType::CollectPlayerItemsVfx>();
  vfx->lifeTime = kCollectLifeTime;
  vfx->itemSpeed = kCollectSpeed;
  kiln::GameObject* view = kiln::GameObject::Create("Icon", &root.GetTransform());
  vfx->itemView = &view->GetTransform();
  vfx->itemIconImage = view->AddComponent<kiln::SpriteRenderer>();
  vfx->coinIconImage = kiln::GameObject::Create("Coin", &view->GetTransform())->AddComponent<kiln::SpriteRenderer>();
  vfx->flyFinishEffects = &kiln::GameObject::Create("Arrival", &root.GetTransform())->GetTransform();
}
// A quest step flying from the Play button to the quest widget.
void BuildCollectQuestItems(kiln::GameObject& root) {
  auto* vfx = root.AddComponent<Common::CollectItems::ItemsType::CollectQuestItemsVfx>();
  vfx->vfxType = VfxType::QuestCollectTaskProgress;
  // A generous limit: at 2000 units a second, 5 seconds would cover 10000 units, over five screen
  // heights.
  vfx->lifeTime = kCollectLifeTime;
  vfx->itemSpeed = kCollectSpeed;
  kiln::GameObject* view = kiln::GameObject::Create("Icon", &root.GetTransform());
  vfx->itemView = &view->GetTransform();
  vfx->itemIconImage = view->AddComponent<kiln::SpriteRenderer>();
  // Placed under the icon, so the letter travels with it.
  vfx->letter = kiln::GameObject::Create("Letter", &view->GetTransform())->AddComponent<kiln::RichTextLabel>();
  vfx->flyFinishEffects = &kiln::GameObject::Create("Arrival", &root.GetTransform())->GetTransform();
}

// The puff where the quest bird was tapped.
void BuildQuestActivation(kiln::GameObject& root) {
  auto* vfx = root.AddComponent<SimpleVfx>();
  vfx->vfxType = VfxType::QuestActivation;
  vfx->lifeTime = 0.4f;
}
}  // namespace

void VfxTemplates::Register(kiln::PrefabRegistry& registry) {
  registry.Register(kCollectItemsPath, BuildCollectItems);
  registry.Register(kCollectQuestItemsPath, BuildCollectQuestItems);
  registry.Register(kQuestActivationPath, BuildQuestActivation);
}

void VfxTemplates::BuildPool(kiln::Scene& scene, const std::vector<const char*>& otherPaths) {
  kiln::PrefabRegistry& registry = kiln::Engine::Current().Prefabs();
  // One call to Register covers all three templates, not just the path tested here.
  if (!registry.Contains(kCollectItemsPath)) Register(registry);
  kiln::GameObject* object = scene.CreateObject("VfxPool");
  // Kept inactive until the list is complete, so the pool is not active with missing templates.
  object->SetActive(false);
  auto* pool = object->AddComponent<VfxPool>();
  if (!registry.Contains(kCollectQuestItemsPath)) Register(registry);
  pool->vfxPoolItems = {registry.Load(kCollectItemsPath), registry.Load(kCollectQuestItemsPath),
                        registry.Load(kQuestActivationPath)};
  // Added after the built-in three, in the caller's order; a path that loads no prefab is skipped.
  for (const char* path : otherPaths)
    if (kiln::Prefab* prefab = registry.Load(path)) pool->vfxPoolItems.push_back(prefab);
  object->SetActive(true);
}

}  // namespace Corvane::Views::VFX
