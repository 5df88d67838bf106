/*
 * Answers text requests from one current table and swaps that table on a language change.
 * actualLanguage is the table and actualLanguage_ its language; both are replaced before the
 * change handlers run, so a handler already reads the new texts. The default table is held from
 * construction on, so a reset needs no lookup.
 */
#include "foundation/localization/LocalizationController.h"

#include "engine/Log.h"

namespace Extensions::Localization {

LocalizationController::LocalizationController(std::shared_ptr<const ILocalizationProvider> provider,
                                               Interfaces::IActualLanguageProvider& actualLanguageProvider)
    : localizationProvider_(std::move(provider)) {
  defaultLanguage_ = localizationProvider_->GetDefaultLanguage();
  // A stored language that no source in use has becomes the default: stored French with just
  // English in use starts in English.
  actualLanguage_ =
      localizationProvider_->SupportedLanguage(actualLanguageProvider.GetActualLanguage(), defaultLanguage_);
  actualLanguage = localizationProvider_->GetLocalization(actualLanguage_);
  defaultLanguage = localizationProvider_->GetLocalization(defaultLanguage_);
  // Written back last, so the store matches the language in use, and a table that throws above
  // leaves it unchanged.
  actualLanguageProvider.SetActualLanguage(actualLanguage_);
}

kiln::Subscription LocalizationController::AddOnLanguageChange(std::function<void()> handler) {
  return onLanguageChange_.Add(std::move(handler));
}

void LocalizationController::RemoveOnLanguageChange(kiln::Subscription& subscription) {
  onLanguageChange_.Remove(subscription);
}

std::vector<SystemLanguage> LocalizationController::GetLanguagesList() const {
  return localizationProvider_->GetLanguagesList();
}

SystemLanguage LocalizationController::GetDefault() const { return localizationProvider_->GetDefaultLanguage(); }

bool LocalizationController::IsExist(SystemLanguage language) const {
  return localizationProvider_->IsExist(language);
}

void LocalizationController::SetLanguage(SystemLanguage language) {
  if (!IsExist(language)) return;
  // Fetched before anything changes, so a throw here keeps the old language and raises no event.
  actualLanguage = localizationProvider_->GetLocalization(language);
  actualLanguage_ = language;
  onLanguageChange_.Raise();
}

void LocalizationController::ResetLanguage() {
  actualLanguage_ = defaultLanguage_;
  actualLanguage = defaultLanguage;
  onLanguageChange_.Raise();
}

std::string LocalizationController::Get(std::string_view key) const {
  return GetFormatted(key, std::span<const FormatArg>());
}

std::string LocalizationController::GetFormatted(std::string_view key, std::span<const FormatArg> args) const {
  // Tested first, as the table's GetRaw would turn an empty key into "[]".
  if (key.empty()) return {};
  const BaseStringData* entry = actualLanguage->Find(key);
  std::string text = entry ? entry->GetView(args) : actualLanguage->GetRaw(key);
  // A missing key gives "[key]", which is not empty, so the warning concerns an entry whose shown
  // text came out empty.
  if (text.empty() && localizationProvider_->LogIfValueIsNull())
    kiln::Log::Warning("[LocalizationController] Error for key : " + std::string(key) +
                       ", language : " + kiln::EnumName(actualLanguage_));
  return text;
}

bool LocalizationController::Has(std::string_view key) const { return actualLanguage->Has(key); }

std::string LocalizationController::GetRaw(std::string_view key) const {
  if (key.empty()) return {};
  return actualLanguage->GetRaw(key);
}

}  // namespace Extensions::Localization
