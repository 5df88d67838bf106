/*
 * Carries the text of LocalizedField on to a label. Both language changes and setter calls end in
 * OnLanguageChange, which lets the base produce value and then writes it out. The setters need no
 * label write of their own, because the base calls the virtual OnValueChange.
 */
#include "foundation/localization/LocalizedScrivel.h"

#include "engine/GameObject.h"

namespace Extensions::Localization {

void LocalizedScrivel::Awake() {
  // A label assigned in the scene takes precedence over the one found on the object.
  if (!label_) label_ = GetComponent<kiln::RichTextLabel>();
  LocalizedField::Awake();
}

void LocalizedScrivel::OnEnable() {
  // Clears before the base writes the new text; the other order would wipe it.
  if (clearOnEnableDisable) WriteLabel({});
  LocalizedField::OnEnable();
}

void LocalizedScrivel::OnDisable() {
  LocalizedField::OnDisable();
  if (clearOnEnableDisable) WriteLabel({});
}

void LocalizedScrivel::OnDestroy() {
  LocalizedField::OnDestroy();
  label_.Reset();
}

void LocalizedScrivel::OnLanguageChange() {
  LocalizedField::OnLanguageChange();
  WriteLabel(value);
}

void LocalizedScrivel::OnValueChange() {
  OnLanguageChange();
}

// Bypasses the key, which stays set, so the next language change replaces this text if a key is
// present.
void LocalizedScrivel::Set(std::string text) {
  value = std::move(text);
  WriteLabel(value);
}

void LocalizedScrivel::SetKey(std::string newKey) {
  key = std::move(newKey);
  OnValueChange();
}

void LocalizedScrivel::SetKeyFormat(std::string newKey, std::vector<FormatArg> args) {
  LocalizedField::SetKeyFormat(std::move(newKey), std::move(args));
}

void LocalizedScrivel::SetFormat(std::vector<FormatArg> args) { LocalizedField::SetFormat(std::move(args)); }

void LocalizedScrivel::WriteLabel(const std::string& text) {
  // Without a live label the write is skipped, though value is still kept.
  if (kiln::RichTextLabel* label = label_.Get()) label->SetText(text);
}

}  // namespace Extensions::Localization
