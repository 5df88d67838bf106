#pragma once
// The prediction of the day, a receive-items dialog: a crystal ball the player taps
// three times (a hint asks for the taps and comes back after a 2 s pause), then the
// items of the drawn container and a quote with its author. The close button reads
// "Prediction.Button.Get" when the reward holds anything besides the quote, else
// "Prediction.Button.Continue". Taking the reward starts the cooldown.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/rewards/ReceiveItemsDialogController.h"

namespace Corvane::Dialogs {

class PredictionDialogController : public ReceiveItemsDialogController {
 public:
  static constexpr int kClicksCountForRewardOpen = 3;
  static constexpr const char* kGetKey = "Prediction.Button.Get";
  static constexpr const char* kContinueKey = "Prediction.Button.Continue";
  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kHintReturnSeconds = 2.0f;

  // Template fields.
  kiln::Ref<kiln::RichTextLabel> QuoteMessage;
  kiln::Ref<kiln::RichTextLabel> QuoteAuthor;
  kiln::Ref<kiln::RichTextLabel> CloseButtonText;
  kiln::Ref<kiln::CanvasGroup> PredictionMessageHint;
  kiln::Ref<kiln::CanvasGroup> CloseButtonCanvasGroup;
  // Optional backdrop of the quote, shown with it.
  kiln::Ref<kiln::GameObject> quoteCard;

  DialogType GetDialogType() const override { return DialogType::Prediction; }

  void InitializeDialog(kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
                        std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems, bool isStoreItems,
                        const Corvane::Modules::Shop::StoreBundleItem* purchaseInformation) override;
  // Bindable on the template.
  void PlayHideHintAnimation();

  int TapCount() const { return taps_; }
  const std::string& CloseButtonKey() const { return closeKey_; }

 protected:
  void OnOpenAnimationComplete() override;
  void OnOpenContainer() override;
  kiln::Sequence ShowReceiveItem(const Corvane::Modules::Rewards::ReceiveItemInfo& item,
                                 bool& skipBaseSetupForItemShow) override;
  void UpdateControlButtons() override;
  ResourceId AnalyticResourceId() const override { return ResourceId::Prediction; }
  void OnReleasePoolItem() override;

 private:
  void FadeHint(float alpha);

  int taps_ = 0;
  std::string closeKey_;
  kiln::Sequence quoteAnimation_;
  kiln::Tween hintTimer_;
  kiln::Tween openSound_;
};

}  // namespace Corvane::Dialogs
