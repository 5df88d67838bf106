// GetFormatted of a key with two arguments and a case form, as a counter label
// asks for it: the Russian text needs the rules of all three plural forms and a
// grouped number. The plain two-argument text shows what the case form adds.
#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/localization/Interfaces/IActualLanguageProvider.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/LocalizationController.h"
#include "foundation/localization/LocalizationProvider.h"

namespace {

using namespace Extensions::Localization;

constexpr const char* kRulesKey = "Cases.SelectionPattern";

class FixedLanguage : public Interfaces::IActualLanguageProvider {
 public:
  SystemLanguage GetActualLanguage() override { return SystemLanguage::Russian; }
  void SetActualLanguage(SystemLanguage) override {}
};

std::unique_ptr<LocalizationController> MakeController() {
  auto table = std::make_shared<LanguageData>();
  table->Init(kRulesKey, {{kRulesKey, R"(^-?(\d*[02-9])?1$;^-?(\d*[02-9])?[2-4]$;^-?(\d*1[1-4]|\d*[05-9])$)"},
                          {"Words.Found", "Найдено {0:N0} из {1} <#1:слова;слов;слов#>"},
                          {"Words.Plain", "Найдено {0:N0} из {1}"}});
  auto settings = std::make_shared<LanguageSettings>();
  settings->casesSelectionPattern = kRulesKey;
  settings->defaultLang = SystemLanguage::Russian;
  settings->languageItems.push_back({true, SystemLanguage::Russian, table});
  FixedLanguage store;
  return std::make_unique<LocalizationController>(std::make_shared<LocalizationProvider>(settings), store);
}

void BM_GetFormattedTwoArguments(benchmark::State& state, const char* key) {
  auto controller = MakeController();
  int found = 0;
  for (auto _ : state) {
    std::string text = controller->GetFormatted(key, {1234 + (found & 7), 21 + (found & 3)});
    benchmark::DoNotOptimize(text);
    ++found;
  }
}
BENCHMARK_CAPTURE(BM_GetFormattedTwoArguments, WithCaseForm, "Words.Found");
BENCHMARK_CAPTURE(BM_GetFormattedTwoArguments, Plain, "Words.Plain");

}  // namespace
