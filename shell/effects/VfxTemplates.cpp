#include "shell/effects/VfxTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/media/SpriteRenderer.h"
#include "foundation/effects/VfxPool.h"
#include "shell/effects/collect/itemstype/CollectPlayerItemsVfx.h"

namespace Corvane::Views::VFX {

namespace {
// Seconds a flying icon stays out of the pool at most; a flight is over well before.
constexpr float kCollectLifeTime = 5;
// The screens are canvases of 1080 x 1920 units: a flight across one takes about a
// second.
constexpr float kCollectSpeed = 2000;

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
}  // namespace

void VfxTemplates::Register(kiln::PrefabRegistry& registry) { registry.Register(kCollectItemsPath, BuildCollectItems); }

void VfxTemplates::BuildPool(kiln::Scene& scene, const std::vector<const char*>& otherPaths) {
  kiln::PrefabRegistry& registry = kiln::Engine::Current().Prefabs();
  if (!registry.Contains(kCollectItemsPath)) Register(registry);
  kiln::GameObject* object = scene.CreateObject("VfxPool");
  object->SetActive(false);
  auto* pool = object->AddComponent<VfxPool>();
  pool->vfxPoolItems = {registry.Load(kCollectItemsPath)};
  for (const char* path : otherPaths)
    if (kiln::Prefab* prefab = registry.Load(path)) pool->vfxPoolItems.push_back(prefab);
  object->SetActive(true);
}

}  // namespace Corvane::Views::VFX
