#pragma once
// The player-data tests' fixture: a fresh engine and store, the language "en", a
// fresh settings registry, and short reads of what the data classes report to their
// neighbours (cloud-save requests, user properties, player attributes).
#include <stdexcept>
#include <string>

#include "analytics/AnalyticsController.h"
#include "analytics/segmentation/Segment.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "online/CloudSaveManager.h"
#include "support/EngineFixture.h"

namespace data_tests {

class DataTest : public testing_support::EngineTest {
 protected:
  DataTest() { Corvane::Models::Data::Settings::PlayerSystemSettings::SetLocalName("en"); }
  ~DataTest() override { Corvane::Models::Data::Settings::GameSettings::ReleaseInstance(); }

  static Corvane::Models::Data::Settings::GameSettings& Registry() {
    return Corvane::Models::Data::Settings::GameSettings::Instance();
  }
  static size_t CloudSaves() { return Corvane::Modules::CloudSave::CloudSaveManager::Instance().SaveRequestCount(); }
  // The last value of a user property; "<unset>" when never set.
  static std::string UserProperty(const std::string& name) {
    const auto& all = Corvane::Modules::Analytics::AnalyticsController::Instance()->UserProperties();
    auto it = all.find(name);
    return it == all.end() ? "<unset>" : it->second;
  }
  // The attribute of that name and kind; fails the test when there is none.
  template <class T>
  static T& Attribute(const std::string& name) {
    T* attribute = Corvane::Modules::Segmentation::Segment::Instance().Get<T>(name);
    if (!attribute) throw std::runtime_error("no attribute " + name);
    return *attribute;
  }
};

}  // namespace data_tests
