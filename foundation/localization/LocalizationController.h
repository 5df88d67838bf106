#pragma once
// The current language, its table, and the texts by key. Main thread only.
#include <memory>

#include "engine/Event.h"
#include "foundation/localization/ILocalizationController.h"
#include "foundation/localization/ILocalizationProvider.h"
#include "foundation/localization/Interfaces/IActualLanguageProvider.h"

namespace Extensions::Localization {

class LocalizationController final : public ILocalizationController {
 public:
  // Starts on the stored language when it has a table, else on the default one,
  // and stores the language it starts on (so a device language without a table
  // is replaced in storage). Throws the provider's error when the default
  // language has no table. Keeps neither provider beyond what it holds here:
  // the actual-language provider is used only during construction.
  LocalizationController(std::shared_ptr<const ILocalizationProvider> provider,
                         Interfaces::IActualLanguageProvider& actualLanguageProvider);

  kiln::Subscription AddOnLanguageChange(std::function<void()> handler) override;
  void RemoveOnLanguageChange(kiln::Subscription& subscription) override;
  // How many handlers follow language changes (a view that went away follows none).
  size_t LanguageChangeSubscribers() const { return onLanguageChange_.Count(); }
  std::vector<SystemLanguage> GetLanguagesList() const override;
  SystemLanguage GetActual() const override { return actualLanguage_; }
  SystemLanguage GetDefault() const override;
  bool IsExist(SystemLanguage language) const override;
  void SetLanguage(SystemLanguage language) override;
  void ResetLanguage() override;

  std::string Get(std::string_view key) const override;
  using ILocalizationController::GetFormatted;
  std::string GetFormatted(std::string_view key, std::span<const FormatArg> args) const override;
  bool Has(std::string_view key) const override;
  std::string GetRaw(std::string_view key) const override;

 private:
  std::shared_ptr<const ILocalizationProvider> localizationProvider_;
  kiln::Event<> onLanguageChange_;
  SystemLanguage actualLanguage_ = SystemLanguage::Unknown;
  SystemLanguage defaultLanguage_ = SystemLanguage::English;
  std::shared_ptr<const LanguageData> actualLanguage;
  std::shared_ptr<const LanguageData> defaultLanguage;
};

}  // namespace Extensions::Localization
