/*
 * Checks typed getters and setters on top of PlayerPrefs: booleans as integers, and doubles, dates
 * and enums as text. Most tests write through a setter, compare the raw stored form, and read it
 * back through the matching getter. The raw form matters as much as the round trip, since saved
 * values must stay readable later. The fixture supplies the store, a clock with an adjustable zone
 * offset and a log capture.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/PrefsDataService.h"
#include "support/PrefsFixture.h"

namespace prefsext {
// The gap before Gold makes its name and number easy to tell apart, and leaves 7 free as a value
// without a name.
KILN_ENUM(Tier, int, Bronze = 0, Silver = 1, Gold = 5)
}  // namespace prefsext

namespace {

using Corvane::Utils::PlayerPrefsExtensions;
using kiln::DateTime;
using kiln::DateTimeKind;
using kiln::PlayerPrefs;
using kiln::TimeSpan;
using prefsext::Tier;

class PlayerPrefsExtensionsTest : public kiln::testing::PrefsFixture {
 protected:
  // What a fresh start would read from the file.
  kiln::PrefsStore Reopened() const { return kiln::PrefsStore(File()); }
};

TEST_F(PlayerPrefsExtensionsTest, EverySetterIsOnDiskBeforeItReturns) {
  PlayerPrefsExtensions::SetBool("b", true);
  PlayerPrefsExtensions::SetDouble("d", 0.1);
  PlayerPrefsExtensions::SetDateTime("t", DateTime(2024, 1, 1, DateTimeKind::Utc));
  PlayerPrefsExtensions::SetEnum("e", Tier::Gold);
  // One save per setter: four calls, four writes.
  EXPECT_EQ(store_.SaveCount(), 4u);
  // Opens a second store on the same file, so values that live just in memory would be missing.
  auto disk = Reopened();
  EXPECT_EQ(disk.GetInt("b", -1), 1);
  EXPECT_EQ(disk.GetString("d"), "0.1");
  EXPECT_EQ(disk.GetString("e"), "Gold");
  EXPECT_TRUE(disk.HasKey("t"));
}

TEST_F(PlayerPrefsExtensionsTest, BoolIsTheIntegerOneOrZero) {
  PlayerPrefsExtensions::SetBool("on", true);
  PlayerPrefsExtensions::SetBool("off", false);
  EXPECT_EQ(PlayerPrefs::GetInt("on", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("off", -1), 0);
  EXPECT_TRUE(PlayerPrefsExtensions::GetBool("on"));
  // The stored 0 wins over the default of true; the default is for a key that holds no integer.
  EXPECT_FALSE(PlayerPrefsExtensions::GetBool("off", true));
  PlayerPrefs::SetInt("two", 2);
  EXPECT_FALSE(PlayerPrefsExtensions::GetBool("two", true));  // only 1 is true
  EXPECT_TRUE(PlayerPrefsExtensions::GetBool("absent", true));

  // The data service keeps "1" as text; the store has no integer under the key.
  Quorvex::DataServices::Implementation::PrefsDataService service;
  service.SetBool("service", true);
  EXPECT_FALSE(PlayerPrefsExtensions::GetBool("service", false));
}

TEST_F(PlayerPrefsExtensionsTest, DoubleIsInvariantTextThatReadsBackExactly) {
  const char* chosen = nullptr;
  // setlocale returns null for a locale that is not installed, so the loop takes the first
  // spelling that works. German writes a decimal comma, which would turn 0.1 into "0,1" if the
  // conversion followed the locale.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
    if ((chosen = std::setlocale(LC_ALL, name))) break;
  // Columns: value, stored text.
  const std::pair<double, const char*> table[] = {
      {0.1, "0.1"}, {-1234.5, "-1234.5"}, {1e16, "1E+16"}, {1.0 / 3, "0.3333333333333333"}, {0, "0"}};
  for (auto [value, text] : table) {
    PlayerPrefsExtensions::SetDouble("d", value);
    EXPECT_EQ(PlayerPrefs::GetString("d"), text);
    // Exact comparison is intended: the stored text must carry enough digits to give the same
    // double, as the sixteen digits of one third do.
    EXPECT_EQ(PlayerPrefsExtensions::GetDouble("d", -1), value);
  }
  // The locale belongs to the whole process, so it is put back before other tests run.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(PlayerPrefsExtensions::GetDouble("absent", 4.5), 4.5);
}

TEST_F(PlayerPrefsExtensionsTest, UtcDateComesBackUtcWithTheSameTicks) {
  DateTime utc(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc);
  PlayerPrefsExtensions::SetDateTime("t", utc);
  // The number is the tick count with the UTC mark in bit 62: 638448111301230000 +
  // 4611686018427387904.
  EXPECT_EQ(PlayerPrefs::GetString("t"), "5250134129728617904");
  DateTime back = PlayerPrefsExtensions::GetDateTime("t", DateTime());
  EXPECT_EQ(back.Ticks(), utc.Ticks());
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
}

TEST_F(PlayerPrefsExtensionsTest, LocalDateIsStoredNegativeAndComesBackLocalAtTheSameInstant) {
  clock_.SetUtcOffset(TimeSpan(2, 0, 0));
  DateTime local(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Local);
  PlayerPrefsExtensions::SetDateTime("t", local);
  // A local date is stored as its UTC ticks with the top bit set, which makes it negative. Adding
  // 2^63 gives 638448039301230000, which is two hours less than the UTC number in the test above,
  // matching the offset of +2.
  EXPECT_EQ(PlayerPrefs::GetString("t"), "-8584923997553545808");
  DateTime back = PlayerPrefsExtensions::GetDateTime("t", DateTime());
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back.Ticks(), local.Ticks());

  clock_.SetUtcOffset(TimeSpan(-3, 0, 0));  // the device moved zone
  // 13:45 at offset +2 is 11:45 UTC, and that instant holds although the date is now read at
  // offset -3.
  EXPECT_EQ(PlayerPrefsExtensions::GetDateTime("t", DateTime()).ToUniversalTime(), local.AddHours(-2));
}

TEST_F(PlayerPrefsExtensionsTest, EnumIsItsMemberNameOrItsNumber) {
  PlayerPrefsExtensions::SetEnum("e", Tier::Gold);
  EXPECT_EQ(PlayerPrefs::GetString("e"), "Gold");
  EXPECT_EQ(PlayerPrefsExtensions::GetEnum("e", Tier::Bronze), Tier::Gold);
  // 7 matches no member, so the number itself is stored and is accepted again on reading.
  PlayerPrefsExtensions::SetEnum("e", static_cast<Tier>(7));
  EXPECT_EQ(PlayerPrefs::GetString("e"), "7");
  EXPECT_EQ(PlayerPrefsExtensions::GetEnum("e", Tier::Bronze), static_cast<Tier>(7));
  EXPECT_EQ(PlayerPrefsExtensions::GetEnum("absent", Tier::Silver), Tier::Silver);
}

// Damaged stored text gives the default with an error naming the key, never a throw.
TEST_F(PlayerPrefsExtensionsTest, DamagedTextReadsAsTheDefault) {
  const DateTime fallback(2000, 1, 1);
  // Each text is damaged as a date and as an enum, and all but the large number as a double.
  for (const char* text : {"abc", "", "0,5", "9223372036854775807", "gold", "1e"}) {
    PlayerPrefs::SetString("k", text);
    // Cleared for each text, so the error found below belongs to this round.
    log_.Clear();
    if (std::string(text) != "9223372036854775807") {
      EXPECT_EQ(PlayerPrefsExtensions::GetDouble("k", 7.0), 7.0) << text;
    }
    EXPECT_EQ(PlayerPrefsExtensions::GetDateTime("k", fallback), fallback) << text;
    EXPECT_EQ(PlayerPrefsExtensions::GetEnum("k", Tier::Silver), Tier::Silver) << text;
    EXPECT_TRUE(log_.ContainsError("\"k\"")) << text;
  }
  PlayerPrefs::SetInt("int", 3);  // a key of another kind holds no text
  EXPECT_EQ(PlayerPrefsExtensions::GetDouble("int", 7.0), 7.0);
}

}  // namespace
