#pragma once
// One language of the settings: whether it is offered, which language, its table.
// A table named by its resource is read and prepared on its first use, so a start
// reads only the language it shows; the others wait for a language change.
#include <memory>
#include <string>

#include "foundation/localization/LanguageData.h"
#include "foundation/localization/SystemLanguage.h"

namespace Extensions::Localization {

struct LanguageSource {
  bool use = false;
  SystemLanguage lang = SystemLanguage::Unknown;
  // The prepared table; for a source with a table path, null until first asked for.
  mutable std::shared_ptr<const LanguageData> language;
  // Where the table comes from (a resource path) and the key of its case rules.
  std::string tablePath, rulesKey;

  // Whether the source has a table, read or still to read.
  bool HasTable() const { return language || !tablePath.empty(); }
  // The table, read now if not yet; null (with an error log, once) when it cannot be
  // read or prepared.
  std::shared_ptr<const LanguageData> Table() const;

  // Set once the table was asked for, so a broken one is reported once.
  mutable bool tableTried = false;
};

}  // namespace Extensions::Localization
