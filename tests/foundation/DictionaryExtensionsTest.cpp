/*
 * Checks SetActiveOnly, which takes a map of components and a key and leaves just that key's game
 * object active. The fixture creates three objects and keeps raw pointers to their panels by name.
 * Tests switch by key and read the active flags back through the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Engine.h"
#include "foundation/DictionaryExtensions.h"
#include "support/EngineFixture.h"

using Corvane::Utils::DictionaryExtensions;

namespace {

class Panel : public kiln::Component {};

class SetActiveOnlyTest : public testing_support::EngineTest {
 protected:
  SetActiveOnlyTest() {
    for (const char* name : {"shop", "quests", "settings"})
      panels[name] = kiln::GameObject::Create(name)->AddComponent<Panel>();
  }
  // Pass one of the three names from the constructor: operator[] inserts a null pointer for any
  // other name.
  bool Active(const char* name) { return panels[name]->GetGameObject().ActiveSelf(); }
  std::map<std::string, Panel*> panels;
};

TEST_F(SetActiveOnlyTest, OnlyTheChosenValueStaysActive) {
  DictionaryExtensions::SetActiveOnly(panels, "quests");
  EXPECT_FALSE(Active("shop"));
  EXPECT_TRUE(Active("quests"));
  EXPECT_FALSE(Active("settings"));
  DictionaryExtensions::SetActiveOnly(panels, "shop");
  EXPECT_TRUE(Active("shop"));
  EXPECT_FALSE(Active("quests"));
}

TEST_F(SetActiveOnlyTest, MissingKeyLogsAndChangesNothing) {
  DictionaryExtensions::SetActiveOnly(panels, "quests");
  DictionaryExtensions::SetActiveOnly(panels, "missing");
  EXPECT_TRUE(log.ContainsError("no entry for key missing"));
  EXPECT_FALSE(Active("shop"));
  EXPECT_TRUE(Active("quests"));  // still shown
}

TEST_F(SetActiveOnlyTest, WorksWithHandlesAndSkipsDestroyedValues) {
  std::map<int, kiln::Ref<Panel>> handles{{1, panels["shop"]}, {2, panels["quests"]}, {3, panels["settings"]}};
  // The handle under 3 stays in the map after its object is gone. The raw pointer in panels is
  // stale from then on, so just shop and quests are read below.
  kiln::Destroy(&panels["settings"]->GetGameObject());
  Frames(1);
  DictionaryExtensions::SetActiveOnly(handles, 1);
  EXPECT_TRUE(Active("shop"));
  EXPECT_FALSE(Active("quests"));
}

}  // namespace
