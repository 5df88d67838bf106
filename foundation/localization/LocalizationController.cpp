#include "foundation/localization/LocalizationController.h"

#include "engine/Log.h"

namespace Extensions::Localization {

LocalizationController::LocalizationController(std::shared_ptr<const ILocalizationProvider> provider,
                                               Interfaces::IActualLanguageProvider& actualLanguageProvider)
    : _localizationProvider(std::move(provider)) {
  _defaultLanguage = _localizationProvider->GetDefaultLanguage();
  _actualLanguage =
      _localizationProvider->SupportedLanguage(actualLanguageProvider.GetActualLanguage(), _defaultLanguage);
  actualLanguage = _localizationProvider->GetLocalization(_actualLanguage);
  defaultLanguage = _localizationProvider->GetLocalization(_defaultLanguage);
  actualLanguageProvider.SetActualLanguage(_actualLanguage);
}

kiln::Subscription LocalizationController::AddOnLanguageChange(std::function<void()> handler) {
  return _onLanguageChange.Add(std::move(handler));
}

void LocalizationController::RemoveOnLanguageChange(kiln::Subscription& subscription) {
  _onLanguageChange.Remove(subscription);
}

std::vector<SystemLanguage> LocalizationController::GetLanguagesList() const {
  return _localizationProvider->GetLanguagesList();
}

SystemLanguage LocalizationController::GetDefault() const { return _localizationProvider->GetDefaultLanguage(); }

bool LocalizationController::IsExist(SystemLanguage language) const {
  return _localizationProvider->IsExist(language);
}

void LocalizationController::SetLanguage(SystemLanguage language) {
  if (!IsExist(language)) return;
  actualLanguage = _localizationProvider->GetLocalization(language);
  _actualLanguage = language;
  _onLanguageChange.Raise();
}

void LocalizationController::ResetLanguage() {
  _actualLanguage = _defaultLanguage;
  actualLanguage = defaultLanguage;
  _onLanguageChange.Raise();
}

std::string LocalizationController::Get(std::string_view key) const {
  return GetFormatted(key, std::span<const FormatArg>());
}

std::string LocalizationController::GetFormatted(std::string_view key, std::span<const FormatArg> args) const {
  if (key.empty()) return {};
  const BaseStringData* entry = actualLanguage->Find(key);
  std::string text = entry ? entry->GetView(args) : actualLanguage->GetRaw(key);
  if (text.empty() && _localizationProvider->LogIfValueIsNull())
    kiln::Log::Warning("[LocalizationController] Error for key : " + std::string(key) +
                       ", language : " + kiln::EnumName(_actualLanguage));
  return text;
}

bool LocalizationController::Has(std::string_view key) const { return actualLanguage->Has(key); }

std::string LocalizationController::GetRaw(std::string_view key) const {
  if (key.empty()) return {};
  return actualLanguage->GetRaw(key);
}

}  // namespace Extensions::Localization
