#pragma once
// A localized field that writes its text to a rich-text label: the one assigned,
// else the one on its own object. Does not keep the label alive.
#include <string>

#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/localization/ILocalizedComponent.h"
#include "foundation/localization/LocalizedField.h"

namespace Extensions::Localization {

class LocalizedScrivel : public LocalizedField, public ILocalizedComponent {
 public:
  // Scene fields.
  kiln::Ref<kiln::RichTextLabel> label_;
  // Empties the label while the component is off.
  bool clearOnEnableDisable = false;

  void Set(std::string text) override;
  void SetKey(std::string key) override;
  void SetKeyFormat(std::string key, std::vector<FormatArg> args) override;
  void SetFormat(std::vector<FormatArg> args) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLanguageChange() override;
  void OnValueChange() override;

 private:
  void WriteLabel(const std::string& text);
};

}  // namespace Extensions::Localization
