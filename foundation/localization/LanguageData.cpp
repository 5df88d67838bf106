/*
 * Prepares key and text pairs as string entries and finds them again by key. Entries sit in
 * values_ in source order while index_ maps a key to its position there, and Put writes both so
 * that they stay in step. The case rules are themselves a text of the table, so they are looked up
 * before texts are prepared with them.
 */
#include "foundation/localization/LanguageData.h"

#include "foundation/localization/CaseSelectionRules.h"
#include "foundation/localization/CaseStringData.h"
#include "foundation/localization/SimpleStringData.h"

namespace Extensions::Localization {

namespace {

LanguageData::Entry Prepare(const std::string& text, const std::shared_ptr<const CaseSelectionRules>& rules) {
  if (rules && CaseStringData::HasCaseTag(text)) return std::make_shared<CaseStringData>(text, rules);
  return std::make_shared<SimpleStringData>(text);
}

std::shared_ptr<const CaseSelectionRules> Rules(const std::string& text) {
  if (text.empty()) return nullptr;
  return std::make_shared<const CaseSelectionRules>(text);
}

}  // namespace

void LanguageData::Init(std::string_view rulesKey, const Source& source) {
  std::string rulesText;
  // No break here: with duplicate keys the last text wins, which agrees with what Put leaves in
  // the table.
  for (const auto& [key, text] : source)
    if (key == rulesKey) rulesText = text;
  auto rules = Rules(rulesText);

  // Cleared after the rules compiled, so rules that throw leave the previous table as it was.
  values_.clear();
  index_.clear();
  for (const auto& [key, text] : source) Put(key, Prepare(text, rules));
}

void LanguageData::SetKey(std::string_view rulesKey, const std::string& key, const std::string& text) {
  // Just this key is prepared; entries already stored keep the rules they were built with.
  const BaseStringData* rulesEntry = Find(rulesKey);
  Put(key, Prepare(text, Rules(rulesEntry ? rulesEntry->GetValue() : std::string())));
}

void LanguageData::Put(const std::string& key, Entry entry) {
  auto found = index_.find(key);
  if (found != index_.end()) {
    values_[found->second].second = std::move(entry);
    return;
  }
  // The size before the append is the new entry's position. Keys a, b, a end as a at 0 with its
  // second text and b at 1.
  index_.emplace(key, values_.size());
  values_.emplace_back(key, std::move(entry));
}

const BaseStringData* LanguageData::Find(std::string_view key) const {
  auto found = index_.find(key);
  return found == index_.end() ? nullptr : values_[found->second].second.get();
}

LanguageData::Entry LanguageData::Get(std::string_view key) const {
  auto found = index_.find(key);
  if (found != index_.end()) return values_[found->second].second;
  return std::make_shared<SimpleStringData>(GetRaw(key));
}

std::string LanguageData::GetRaw(std::string_view key) const {
  if (const BaseStringData* entry = Find(key)) return entry->GetValue();
  std::string missing;
  missing.reserve(key.size() + 2);
  missing.append("[").append(key).append("]");
  return missing;
}

std::vector<std::string> LanguageData::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, entry] : values_) keys.push_back(key);
  return keys;
}

}  // namespace Extensions::Localization
