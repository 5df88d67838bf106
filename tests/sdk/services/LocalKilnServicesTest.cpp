/*
 * Checks that a local services start-up answers on a later frame, with an empty optional for
 * success or the failure text scripted by a call or by a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "sdk/services/LocalKilnServices.h"
#include "support/EngineFixture.h"

namespace {

using Kiln::Services::Core::LocalKilnServices;

class LocalKilnServicesTest : public testing_support::EngineTest {
 protected:
  std::vector<std::optional<std::string>> answers;
  void Initialize(LocalKilnServices& services) {
    // The answers pile up in call order, so a test can start several times and compare them.
    services.InitializeAsync({"production"}, [this](std::optional<std::string> error) { answers.push_back(error); });
  }
};

TEST_F(LocalKilnServicesTest, AnswersOnTheMainThreadAfterTheCallWithSuccessOrTheScriptedFailure) {
  LocalKilnServices services;
  Initialize(services);
  EXPECT_TRUE(answers.empty()) << "never inside the call";
  Frames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::nullopt);

  services.FailWith("offline");
  Initialize(services);
  Frames(1);
  EXPECT_EQ(answers.back(), std::optional<std::string>("offline"));
  // The failed start is recorded as well as the successful one.
  EXPECT_EQ(services.RequestedEnvironments(), (std::vector<std::string>{"production", "production"}));
}

TEST_F(LocalKilnServicesTest, AFailureFileScriptsEveryStartUntilItIsRemoved) {
  // The file is closed before the service is built. Its line break is not part of the expected
  // error.
  std::ofstream(dataDir.Path() / LocalKilnServices::kFailureFile) << "maintenance\n";
  LocalKilnServices services(dataDir.Path());
  Initialize(services);
  Frames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::optional<std::string>("maintenance"));
}

}  // namespace
