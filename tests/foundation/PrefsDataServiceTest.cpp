/*
 * Checks a data service that keeps all its values as text in the preferences and writes the file
 * when Save is called. Simple values are formatted by the service itself, while objects go through
 * a serializer that can be exchanged at construction. Tests compare the raw text in the store as
 * well as the value read back, and feed in damaged text to see the default returned. A last test
 * covers the time service, which reads the same engine clock.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "foundation/JsonConverterSerializer.h"
#include "foundation/JsonUtilitySerializer.h"
#include "foundation/LocalTimeWatchService.h"
#include "foundation/PrefsDataService.h"
#include "support/PrefsFixture.h"

namespace dataservice {

// Sample object with a map, the part the two serializers treat differently. Equality covers all
// three fields, so a lost map entry makes a comparison fail.
struct Offer {
  std::string id;
  int price = 0;
  std::map<std::string, int> extras;
  bool operator==(const Offer&) const = default;
};
// Lists the fields for the serializers; the expected JSON below has them in this same order.
KILN_FIELDS(Offer, id, price, extras)

}  // namespace dataservice

namespace {

using dataservice::Offer;
using kiln::DateTime;
using kiln::DateTimeKind;
using kiln::PlayerPrefs;
using kiln::TimeSpan;
using Quorvex::DataServices::DataSerializers::JsonUtilitySerializer;
using Quorvex::DataServices::DataSerializers::Interfaces::IDataSerializer;
using Quorvex::DataServices::Implementation::PrefsDataService;

// Counts the calls that reach it and answers with the general serializer.
class CountingSerializer : public IDataSerializer {
 public:
  // Keeps a reference, so the counter has to outlive the service that owns this serializer. The
  // test declares the counter first for that reason.
  explicit CountingSerializer(int& calls) : calls_(calls) {}
  std::string Serialize(kiln::JsonSource value) override {
    ++calls_;
    return kiln::JsonConvert::Serialize(value);
  }
  bool Deserialize(std::string_view text, kiln::JsonSink target) override {
    ++calls_;
    return kiln::JsonConvert::Deserialize(text, target);
  }

 private:
  int& calls_;
};

class PrefsDataServiceTest : public kiln::testing::PrefsFixture {
 protected:
  // Reads the store directly, bypassing the service. The marker text sets a key without text apart
  // from one holding an empty string.
  std::string Stored(const std::string& key) const { return store_.GetString(key, "(not text)"); }

  PrefsDataService service_;
};

TEST_F(PrefsDataServiceTest, EveryValueIsInvariantText) {
  service_.SetString("s", "plain");
  service_.SetInt("i", -12);
  // Nine billion does not fit in 32 bits, so a narrowing step on the way would change it.
  service_.SetLong("l", 9'000'000'000LL);
  service_.SetDouble("d", 0.1);
  service_.SetBool("yes", true);
  service_.SetBool("no", false);
  EXPECT_EQ(Stored("s"), "plain");
  EXPECT_EQ(Stored("i"), "-12");
  EXPECT_EQ(Stored("l"), "9000000000");
  EXPECT_EQ(Stored("d"), "0.1");
  EXPECT_EQ(Stored("yes"), "1");
  EXPECT_EQ(Stored("no"), "0");
  EXPECT_EQ(service_.GetInt("i", 0), -12);
  EXPECT_EQ(service_.GetLong("l", 0), 9'000'000'000LL);
  EXPECT_EQ(service_.GetDouble("d", 0), 0.1);
  EXPECT_TRUE(service_.GetBool("yes", false));
  EXPECT_FALSE(service_.GetBool("no", true));
  service_.SetString("two", "2");
  // The text "2" is a readable number but not true, and the default is not used because the key
  // has a value.
  EXPECT_FALSE(service_.GetBool("two", true));
  EXPECT_EQ(service_.GetString("absent"), "");
  EXPECT_EQ(service_.GetString("absent", "d"), "d");
  EXPECT_EQ(service_.GetInt("absent", 5), 5);
  EXPECT_TRUE(service_.GetBool("absent", true));
}

TEST_F(PrefsDataServiceTest, NothingReachesTheFileUntilSave) {
  service_.SetInt("i", 1);
  service_.SetDateTime("t", DateTime(2024, 1, 1, DateTimeKind::Utc));
  service_.SetObject("o", Offer{"a", 1, {}});
  service_.Delete("i");
  EXPECT_EQ(store_.SaveCount(), 0u);
  // A second store on the same file sees what is on disk, while the service's own store already
  // has the key.
  EXPECT_FALSE(kiln::PrefsStore(dir_ / "prefs.sqlite3").HasKey("t"));
  service_.Save();
  EXPECT_EQ(store_.SaveCount(), 1u);
  kiln::PrefsStore disk(dir_ / "prefs.sqlite3");
  EXPECT_TRUE(disk.HasKey("t"));
  // The deletion waited for Save as well, and the key set before it did not reach the file.
  EXPECT_FALSE(disk.HasKey("i"));
}

TEST_F(PrefsDataServiceTest, DateIsItsUtcFileTime) {
  clock_.SetUtcOffset(TimeSpan(3, 0, 0));
  service_.SetDateTime("utc", DateTime(1970, 1, 1, DateTimeKind::Utc));
  service_.SetDateTime("unspecified", DateTime(1970, 1, 1));
  // 03:00 local at offset +3 is midnight UTC, the same instant as the other two. The unspecified
  // date is taken as UTC, without applying the offset.
  service_.SetDateTime("local", DateTime(1970, 1, 1, 3, 0, 0, DateTimeKind::Local));
  for (const char* key : {"utc", "unspecified", "local"}) {
    // File time counts steps of 100 nanoseconds from the start of 1601 in UTC; this is the count
    // at the start of 1970.
    EXPECT_EQ(Stored(key), "116444736000000000") << key;
    DateTime back = service_.GetDateTime(key, DateTime());
    EXPECT_EQ(back, DateTime(1970, 1, 1)) << key;
    // Checked separately because equality above ignores the kind: the expected date there is
    // unspecified.
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc) << key;
  }
  EXPECT_EQ(service_.GetDateTime("absent", DateTime(2000, 1, 1)), DateTime(2000, 1, 1));
}

TEST_F(PrefsDataServiceTest, MinimumDateIsMinusOneWhateverItsKind) {
  for (auto kind : kiln::EnumValues<DateTimeKind>()) {
    // Wipes the text of the previous kind, so a setter that stored nothing could not pass on the
    // old -1.
    service_.SetString("t", "");
    service_.SetDateTime("t", DateTime(0, kind));
    // The minimum date lies before 1601 and has no file time of its own, so -1 stands for it and
    // reads back as the minimum instead of the default.
    EXPECT_EQ(Stored("t"), "-1");
    EXPECT_EQ(service_.GetDateTime("t", DateTime(2000, 1, 1)), DateTime::MinValue());
  }
  EXPECT_EQ(log_.Count(kiln::LogLevel::Error), 0u);
}

TEST_F(PrefsDataServiceTest, DateBefore1601IsRefusedAndTheKeyKept) {
  service_.SetDateTime("t", DateTime(2024, 1, 1, DateTimeKind::Utc));
  const std::string before = Stored("t");
  // One second before the first file time. The setter logs the date and returns without throwing,
  // and the earlier text stays.
  EXPECT_NO_THROW(service_.SetDateTime("t", DateTime(1600, 12, 31, 23, 59, 59, DateTimeKind::Utc)));
  EXPECT_TRUE(log_.ContainsError("1600-12-31 23:59:59"));
  EXPECT_EQ(Stored("t"), before);
  // One day after the minimum date: the -1 form covers the minimum alone, so this is refused and
  // no key is created.
  EXPECT_NO_THROW(service_.SetDateTime("fresh", DateTime(1, 1, 2)));
  EXPECT_FALSE(service_.Has("fresh"));
}

TEST_F(PrefsDataServiceTest, DamagedTextReadsAsTheDefault) {
  // Columns: stored text, whether it is damaged as an int (it is always damaged as a
  // date: no file time is negative other than -1).
  const std::pair<const char*, bool> table[] = {
      {"abc", true}, {"1.5", true}, {"99999999999999999999", true}, {" ", true}, {"-2", false}};
  for (auto [text, badInt] : table) {
    service_.SetString("k", text);
    log_.Clear();
    // "-2" is a proper integer, so the int check is skipped for it and the logged error has to
    // come from the date read.
    if (badInt) {
      EXPECT_EQ(service_.GetInt("k", 7), 7) << text;
    }
    EXPECT_EQ(service_.GetDateTime("k", DateTime(2000, 1, 1)), DateTime(2000, 1, 1)) << text;
    EXPECT_TRUE(log_.ContainsError("\"k\"")) << text;
  }
  service_.SetString("k", "x");
  EXPECT_EQ(service_.GetLong("k", 8), 8);
  EXPECT_EQ(service_.GetDouble("k", 9.5), 9.5);
  EXPECT_TRUE(service_.GetBool("k", true));
  // JSON cut off in the middle; the whole fallback object is returned, not a partly filled one.
  service_.SetString("k", "{\"id\":");
  EXPECT_EQ(service_.GetObject<Offer>("k", Offer{"fallback", 0, {}}).id, "fallback");
  PlayerPrefs::SetInt("int", 4);  // written by the other family: no text
  EXPECT_EQ(service_.GetInt("int", 7), 7);
}

TEST_F(PrefsDataServiceTest, EmptyObjectTextGivesTheDefaultWithoutTheSerializer) {
  int calls = 0;
  // The service takes ownership of the serializer, so the test can follow it just through the
  // counter.
  PrefsDataService service(std::make_unique<CountingSerializer>(calls));
  service.SetString("o", "");
  EXPECT_EQ(service.GetObject<Offer>("o", Offer{"d", 3, {}}), (Offer{"d", 3, {}}));
  EXPECT_EQ(service.GetObject<Offer>("absent"), Offer{});
  // Neither an empty text nor a missing key reached the serializer.
  EXPECT_EQ(calls, 0);
  service.SetObject("o", Offer{"x", 2, {}});
  EXPECT_EQ(service.GetObject<Offer>("o"), (Offer{"x", 2, {}}));
  // One call for writing and one for reading.
  EXPECT_EQ(calls, 2);
}

TEST_F(PrefsDataServiceTest, SerializersDifferInMaps) {
  Offer offer{"sale", 99, {{"coins", 500}}};
  service_.SetObject("general", offer);  // the default: the general serializer
  EXPECT_EQ(Stored("general"), R"({"id":"sale","price":99,"extras":{"coins":500}})");
  EXPECT_EQ(service_.GetObject<Offer>("general"), offer);

  PrefsDataService fields(std::make_unique<JsonUtilitySerializer>());
  fields.SetObject("fields", offer);
  // This serializer leaves the map out of the text, so the object read back has empty extras.
  EXPECT_EQ(Stored("fields"), R"({"id":"sale","price":99})");
  EXPECT_EQ(fields.GetObject<Offer>("fields"), (Offer{"sale", 99, {}}));
}

TEST_F(PrefsDataServiceTest, TimeWatchReadsTheEngineClock) {
  // A fixed engine time makes an exact comparison possible; the real clock would have moved on
  // between the two reads.
  clock_.SetUtcNow(DateTime(2031, 5, 6, 7, 8, 9, DateTimeKind::Utc));
  Quorvex::TimeWatchServices::Implementation::LocalTimeWatchService watch;
  EXPECT_EQ(watch.UtcNow(), DateTime(2031, 5, 6, 7, 8, 9));
  EXPECT_EQ(watch.UtcNow().Kind(), DateTimeKind::Utc);
}

}  // namespace
