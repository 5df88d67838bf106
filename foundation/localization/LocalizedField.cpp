/*
 * Turns a key and its arguments into text, again on each language change while enabled. Awake
 * fetches the controller, OnEnable subscribes and produces the first text, and the setters produce
 * it anew. Each use goes through LiveController, so a controller that has gone is not called.
 */
#include "foundation/localization/LocalizedField.h"

#include <exception>

#include "engine/Log.h"
#include "foundation/localization/CompositeFormatter.h"

namespace Extensions::Localization {

void LocalizedField::Awake() { localizationController_ = GetController(); }

void LocalizedField::OnEnable() {
  Subscribe();
  OnValueChange();
}

void LocalizedField::OnDisable() {
  // Emptied so that Value() shows nothing while disabled; key and params_ stay, and OnEnable
  // rebuilds the text from them.
  value.clear();
  languageChange_.Reset();
}

void LocalizedField::OnDestroy() {
  languageChange_.Reset();
  localizationController_ = nullptr;
}

void LocalizedField::Subscribe() {
  // Drops any earlier subscription first, so one change never runs the handler twice.
  languageChange_.Reset();
  if (ILocalizationController* controller = LiveController())
    languageChange_ = controller->AddOnLanguageChange([this] { OnLanguageChange(); });
}

void LocalizedField::OnLanguageChange() {
  ILocalizationController* controller = LiveController();
  // Leaves value as it was, so a text set by other means survives when there is no key.
  if (key.empty() || !controller) return;
  try {
    value = controller->GetFormatted(key, params_);
  } catch (const std::exception& e) {
    kiln::Log::Error("[LocalizedField] Can't show key : " + key + ", " + e.what());
    value = controller->GetRaw(key);
  }
}

void LocalizedField::OnValueChange() { OnLanguageChange(); }

void LocalizedField::SetKeyFormat(std::string newKey, std::vector<FormatArg> args) {
  // The key is set before SetFormat, so the text is produced once, from the new key and new
  // arguments together.
  key = std::move(newKey);
  SetFormat(std::move(args));
}

void LocalizedField::SetFormat(std::vector<FormatArg> args) {
  formatParams.clear();
  // Must run before args is moved into params_ below.
  for (const auto& arg : args) formatParams.push_back(CompositeFormatter::ToText(arg));
  params_ = std::move(args);
  OnValueChange();
}

}  // namespace Extensions::Localization
