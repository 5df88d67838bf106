#pragma once
// The found-words dictionary: the current language's found words, newest first, one
// row each, and an info panel while there are none. Its rows are made once, when the
// dialog is created, as many as the dictionary keeps (GameDictionaryMaxWordsCount,
// held to 0..kMaxRows); each opening refills them. It counts as open when its
// skeleton's "show" animation completes and as closed when "hide" does; without a
// skeleton its element animations alone time it.
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/media/SkeletonGraphic.h"
#include "game/dialogs/DictionaryWordView.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class DictionaryDialogController : public BaseDialogController {
 public:
  static constexpr const char* ShowAnimation = "show";
  static constexpr const char* kHideAnimation = "hide";
  // The most rows a dictionary makes, whatever its setting says.
  static constexpr int kMaxRows = 500;

  // Template data.
  kiln::Ref<kiln::SkeletonGraphic> backgroundSkeletonGraphic;
  kiln::Ref<kiln::GameObject> infoMessage;
  kiln::Ref<kiln::Transform> wordsListContent;
  kiln::Prefab* dictionaryWordViewTemplate = nullptr;
  // The template's close button bound to CloseDialog.
  kiln::SubscriptionBag sceneBindings;

  DialogType GetDialogType() const override { return DialogType::Dictionary; }
  kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete) override;
  kiln::Sequence PlayCloseDialogAnimation(std::function<void()> onCloseComplete) override;

  // The setting held to 0..kMaxRows.
  static int RowsCount();
  const std::vector<kiln::Ref<DictionaryWordView>>& Rows() const { return dictionaryWordViews_; }

 protected:
  void Awake() override;

 private:
  kiln::AnimationState* SkeletonState() const;
  void Fill();

  std::vector<kiln::Ref<DictionaryWordView>> dictionaryWordViews_;
  kiln::Subscription animationComplete_;
 protected:
  void OnInitializePoolItem() override;
  void OnReleasePoolItem() override;
  // Its own open sound.
  void OnShowDialog() override;
  // Its own close sound, on every close.
  void OnDialogCloseStart() override;
};

}  // namespace Corvane::Dialogs
