/*
 * Tests the picture loader against a local HTTPS server, with a data folder of its own as the disk
 * cache. A request is answered from memory, from the cache file or by a download, and its callback
 * gets a null picture on failure. Downloads need frames to finish, so most tests start a request
 * and then run frames until a flag set by the callback turns true. Further tests cover limits on
 * size and time, refused addresses and names, settings records that declare files, and the image
 * view with its own cache.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/PngFile.h"
#include "engine/web/WebRequest.h"
#include "foundation/webfileloader/WebFileLoader.h"
#include "foundation/webfileloader/WebFileReflection.h"
#include "foundation/webfileloader/WebImageView.h"
#include "support/TestHttpsServer.h"

namespace {

namespace fs = std::filesystem;
using Corvane::Modules::WebFileLoader::SpriteWebFile;
using Corvane::Modules::WebFileLoader::WebFileLoader;
using Corvane::Modules::WebFileLoader::WebFileReflection;
using Corvane::Modules::WebFileLoader::WebFilesContainer;

// Gives the bytes of a real PNG by saving one and reading it back. The scratch file is overwritten
// on each call, which is harmless because the bytes are returned as a copy.
std::string Png(int width, int height, const fs::path& scratch) {
  kiln::PixelBuffer image(width, height);
  image.Clear(kiln::Color{0.2f, 0.6f, 0.3f, 1});
  std::string error;
  const fs::path path = scratch / "picture.png";
  // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
  // function that returns one.
  EXPECT_TRUE(kiln::PngFile::Save(image, path.string(), error)) << error;
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file that can't be opened gives an empty string, so a missing cache file shows up as a failed
// comparison with the picture.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The digest has the same length for every address and only hexadecimal digits, so slashes and
// query marks never reach the file system.
TEST(WebFileNames, AreTheUpperCaseMd5OfTheAddress) {
  EXPECT_EQ(WebFileLoader::FileName("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(WebFileLoader::FileName("https://x.example/a.png"), WebFileLoader::FileName("https://x.example/a.png"));
  EXPECT_EQ(WebFileLoader::GetNameFromUrl("https://x.example/img/a.png"), "a.png");
}

class WebFileLoaderTest : public testing_support::HttpsEngineTest {
 protected:
  void SetUp() override {
    HttpsEngineTest::SetUp();
    // A skip in the base set-up only returns from that function, so it has to be checked here
    // before the server is used.
    if (IsSkipped()) return;
    kiln::Application::SetDataPath(dataDir.Path().string());
    // The test server signs with its own authority; without this file the client would reject its
    // certificate.
    kiln::WebRequest::SetDefaultCaFile(server->CaFile());
    // Png saves into this folder, so it must exist before the picture is made.
    fs::create_directories(dataDir.Path() / "scratch");
    picture = Png(8, 4, dataDir.Path() / "scratch");
    server->Route("/a.png", testing_support::TestRoute(picture).ContentType("image/png"));
  }
  void TearDown() override {
    HttpsEngineTest::TearDown();
    // The data path, the reachability and the image cache are process-wide and would otherwise
    // carry over into the next test.
    kiln::Application::SetDataPath("");
    kiln::Application::SetInternetReachability(kiln::NetworkReachability::ReachableViaLocalAreaNetwork);
    Corvane::Views::UI::WebImageView::WebImageCache.clear();
  }

  // Runs frames until `done` holds (the transfers run on a worker thread).
  template <class Done>
  bool RunUntil(Done done, double seconds = 10) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds returns true without
    // running a frame. On timeout the result is false and the caller's ASSERT ends the test.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      // Leaves the worker thread some time between frames instead of spinning.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Mirrors the loader's own layout, a Cache folder under the data path with the hashed address as
  // the file name. It has to change together with the loader.
  fs::path CacheFile(const std::string& url) const { return dataDir.Path() / "Cache" / WebFileLoader::FileName(url); }

  std::string picture;
};

TEST_F(WebFileLoaderTest, APictureDownloadsOnceIsCachedByItsNameAndIsServedOfflineLater) {
  const std::string url = server->Url("/a.png");
  kiln::SpritePtr first;
  bool answered = false;
  WebFileLoader::Instance()->GetSprite(url, true, [&](kiln::SpritePtr s) {
    first = std::move(s);
    answered = true;
  });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->texture, nullptr);
  EXPECT_EQ(first->texture->width, 8);
  EXPECT_EQ(ReadFile(CacheFile(url)), picture);
  kiln::SpritePtr again;
  WebFileLoader::Instance()->GetSprite(url, false, [&](kiln::SpritePtr s) { again = std::move(s); });
  // No frame has run since the call, so a picture held in memory must be handed over before
  // GetSprite returns.
  EXPECT_EQ(again, first) << "from memory";
  EXPECT_EQ(server->RequestCount("/a.png"), 1u);

  // A second run, offline: a new loader finds the file.
  kiln::Destroy(&WebFileLoader::Instance()->GetGameObject());
  // Lets the destruction take effect. The next Instance() then starts with no pictures in memory,
  // and only the cache file can answer.
  Frames(1);
  kiln::Application::SetInternetReachability(kiln::NetworkReachability::NotReachable);
  kiln::Texture2DPtr offline;
  WebFileLoader::Instance()->GetTexture(url, true, [&](kiln::Texture2DPtr t) { offline = std::move(t); });
  // Two frames are enough because nothing is transferred; the unchanged request count below
  // confirms it.
  Frames(2);
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->height, 4);
  EXPECT_EQ(server->RequestCount("/a.png"), 1u);
}

TEST_F(WebFileLoaderTest, ACacheFileThatDoesNotDecodeIsReplaced) {
  const std::string url = server->Url("/a.png");
  fs::create_directories(CacheFile(url).parent_path());
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the loader opens it.
  std::ofstream(CacheFile(url), std::ios::binary) << "not a picture";
  EXPECT_EQ(WebFileLoader::Instance()->TryGetLocalTexture(url), nullptr);
  // Deleting the bad file matters beyond this call: if it stayed, each later lookup would find it
  // and fail in the same way.
  EXPECT_FALSE(fs::exists(CacheFile(url))) << "deleted, never shown";
  kiln::Texture2DPtr texture;
  bool answered = false;
  WebFileLoader::Instance()->GetTexture(url, true, [&](kiln::Texture2DPtr t) {
    texture = std::move(t);
    answered = true;
  });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(ReadFile(CacheFile(url)), picture);
}

// Columns: the route's answer, what the log says.
struct BadDownload {
  const char* name;
  testing_support::TestRoute route;
  const char* logged;
};

class BadDownloads : public WebFileLoaderTest, public testing::WithParamInterface<BadDownload> {};

TEST_P(BadDownloads, CacheNothingAndAnswerNull) {
  // The route must be set before the request starts. Each answer fails at a different stage: by
  // its status, by its content, or by a dropped connection.
  server->Route("/bad.png", GetParam().route);
  const std::string url = server->Url("/bad.png");
  bool answered = false;
  kiln::Texture2DPtr texture;
  WebFileLoader::Instance()->GetTexture(url, true, [&](kiln::Texture2DPtr t) {
    texture = std::move(t);
    answered = true;
  });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_EQ(texture, nullptr);
  EXPECT_FALSE(fs::exists(CacheFile(url)));
  // The message tells a failed transfer from a complete response that is no picture.
  EXPECT_TRUE(log.ContainsError(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadDownloads,
    testing::Values(BadDownload{"NotFound", testing_support::TestRoute("gone", 404), "Error request ["},
                    BadDownload{"NotAPicture", testing_support::TestRoute("<html>"), "not a PNG picture"},
                    BadDownload{"Truncated", testing_support::TestRoute("x").Drop(), "Error request ["}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebFileLoaderTest, APictureTooLargeIsRefusedBeforeDecoding) {
  // One pixel over the limit in width and a single pixel high: a valid picture, so only the check
  // of its sides can refuse it.
  server->Route("/wide.png", testing_support::TestRoute(Png(WebFileLoader::kMaxPictureSide + 1, 1, dataDir.Path() / "scratch")));
  bool answered = false;
  WebFileLoader::Instance()->GetTexture(server->Url("/wide.png"), false, [&](kiln::Texture2DPtr t) {
    EXPECT_EQ(t, nullptr);
    answered = true;
  });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_TRUE(log.ContainsError("refused"));
}

TEST_F(WebFileLoaderTest, AResponseOverTheByteCapIsDroppedUnread) {
  // One byte less than the picture needs, so the same route that works in other tests now goes
  // just over the cap.
  WebFileLoader::Instance()->maxResponseBytes = picture.size() - 1;
  bool answered = false;
  WebFileLoader::Instance()->GetTexture(server->Url("/a.png"), false, [&](kiln::Texture2DPtr t) {
    EXPECT_EQ(t, nullptr);
    answered = true;
  });
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_FALSE(fs::exists(CacheFile(server->Url("/a.png"))));
}

TEST_F(WebFileLoaderTest, AHungServerTimesOutAndTheNextPictureStillLoads) {
  server->Route("/slow.png", testing_support::TestRoute(picture).Delay(20));
  // Must be set before the requests start. The limit is far below the ten seconds RunUntil waits,
  // so the loader's own timeout has to end the slow request.
  WebFileLoader::Instance()->timeoutSeconds = 0.5;
  std::vector<bool> answers;
  WebFileLoader::Instance()->GetSprite(server->Url("/slow.png"), true, [&](kiln::SpritePtr s) { answers.push_back(s != nullptr); });
  WebFileLoader::Instance()->GetSprite(server->Url("/a.png"), true, [&](kiln::SpritePtr s) { answers.push_back(s != nullptr); });
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
  // The order counts too: the slow request answers first although the second picture would be
  // quick, so the second one waits for its turn.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(WebFileLoaderTest, OnlyHttpsAddressesAreFetched) {
  // Plain http is refused even for the local machine, as are other schemes and texts that are no
  // address at all.
  for (const char* url : {"http://127.0.0.1/a.png", "ftp://x/a.png", "file:///etc/passwd", "not a url", ""}) {
    bool answered = false;
    WebFileLoader::Instance()->GetTexture(url, false, [&](kiln::Texture2DPtr t) {
      EXPECT_EQ(t, nullptr);
      answered = true;
    });
    // No frame runs here, so a refused address has to answer before GetTexture returns. A later
    // callback would write to a variable that no longer exists.
    EXPECT_TRUE(answered) << url;
  }
  EXPECT_TRUE(log.ContainsError("Incorrect url ["));
}

TEST_F(WebFileLoaderTest, BuiltInPicturesAreLookedUpOnlyInsideTheResources) {
  const fs::path assets = dataDir.Path() / "assets";
  fs::create_directories(assets / "Cache");
  std::ofstream(assets / "Cache" / "offer.png", std::ios::binary) << picture;
  // A valid picture one level above the resource root, so a lookup that escaped the root would
  // find something it could decode.
  std::ofstream(dataDir.Path() / "outside.png", std::ios::binary) << picture;
  kiln::Resources::SetRoot(assets.string());
  WebFileLoader* loader = WebFileLoader::Instance();
  // The bare name is found in the Cache folder under the root.
  EXPECT_NE(loader->TryGetLocalTexture("offer.png"), nullptr);
  // Covers climbing with either kind of slash, climbing from inside a subfolder, an absolute path
  // and a drive letter.
  for (const char* name : {"../outside.png", "/etc/passwd", "..\\outside.png", "a/../../outside.png", "C:/x.png"})
    EXPECT_EQ(loader->TryGetLocalTexture(name), nullptr) << name;
  // The folder list is checked as well as the name: this pair would lead exactly to the picture
  // written above the root.
  EXPECT_EQ(loader->TryGetLocalTexture("outside.png", {".."}), nullptr);
  // The root is process-wide and TearDown does not reset it, so it is put back here.
  kiln::Resources::SetRoot("");
}

// A settings record as the offers declare their pictures.
struct Reward {
  SpriteWebFile Icon;
  WebFilesContainer Files;
  // Names the record's members for a visitor: files with File, lists of further records with
  // Nested, and the container to be filled with Container. A new picture member has to be added
  // here or it is neither loaded nor counted.
  template <class V>
  void VisitWebFiles(V& v) {
    v.File(Icon);
    v.Container(Files);
  }
};
struct Offer {
  SpriteWebFile Background;
  std::vector<Reward> Rewards;
  WebFilesContainer Files;
  template <class V>
  void VisitWebFiles(V& v) {
    v.File(Background);
    // Goes through the rewards, so the offer's container covers their icons as well as its own
    // background.
    v.Nested(Rewards);
    v.Container(Files);
  }
};

TEST_F(WebFileLoaderTest, RecordsGetContainersOverTheirOwnAndNestedFiles) {
  Offer offer;
  offer.Background.Source = server->Url("/a.png");
  offer.Rewards.resize(2);
  offer.Rewards[0].Icon.Source = server->Url("/a.png");
  offer.Rewards[1].Icon.FileLoadDisabled = true;
  // The address is set although loading is disabled, so the request count of zero below shows that
  // the flag decides and not a missing address.
  offer.Rewards[1].Icon.Source = server->Url("/never.png");
  auto files = WebFileReflection::CollectWebFilesAndStartLoad(offer);
  EXPECT_EQ(files.size(), 3u);
  // One background and two icons, with the disabled one included. Each reward's own container
  // counts only its single icon.
  EXPECT_EQ(offer.Files.Count(), 3u);
  EXPECT_EQ(offer.Rewards[0].Files.Count(), 1u);
  EXPECT_TRUE(offer.Rewards[1].Files.AllDataLoaded()) << "a disabled file counts as loaded";
  // No frame has run since the load began, so the two enabled files can't have arrived yet.
  EXPECT_FALSE(offer.Files.AllDataLoaded());
  ASSERT_TRUE(RunUntil([&] { return offer.Files.AllDataLoaded(); }));
  EXPECT_NE(offer.Background.Value(), nullptr);
  EXPECT_EQ(server->RequestCount("/never.png"), 0u);
  EXPECT_TRUE(WebFilesContainer().AllDataLoaded()) << "an empty container counts as loaded";
}

TEST_F(WebFileLoaderTest, AWebImageIsServedFromItsCacheTheSecondTime) {
  auto* object = kiln::GameObject::Create("Avatar");
  object->AddComponent<kiln::RectTransform>();
  auto* image = object->AddComponent<Corvane::Views::UI::WebImageView>();
  image->LoadImage(server->Url("/a.png"), "player-1");
  ASSERT_TRUE(RunUntil([&] { return image->GetSprite() != nullptr; }));
  auto* other = kiln::GameObject::Create("Avatar2")->AddComponent<Corvane::Views::UI::WebImageView>();
  other->LoadImage(server->Url("/a.png"), "player-1");
  // Read without running a frame: the second view must take the very same sprite from the cache
  // under the shared key player-1.
  EXPECT_EQ(other->GetSprite(), image->GetSprite());
  EXPECT_EQ(server->RequestCount("/a.png"), 1u);
}

TEST_F(WebFileLoaderTest, AFailedWebImageKeepsWhatItShows) {
  server->Route("/gone.png", testing_support::TestRoute("gone", 404));
  auto* object = kiln::GameObject::Create("Avatar");
  object->AddComponent<kiln::RectTransform>();
  auto* image = object->AddComponent<Corvane::Views::UI::WebImageView>();
  auto placeholder = kiln::Sprite::Create("avatar_placeholder", 64, 64);
  image->SetSprite(placeholder);
  image->LoadImage(server->Url("/gone.png"), "");
  ASSERT_TRUE(RunUntil([&] { return server->RequestCount("/gone.png") == 1; }));
  // The server counts a request before its answer has reached the view. These extra frames let the
  // failure arrive; without them the check would pass too early.
  Frames(10);
  EXPECT_EQ(image->GetSprite(), placeholder);
  // A failed load must leave no entry, or later views with the same key would be served from it.
  EXPECT_TRUE(Corvane::Views::UI::WebImageView::WebImageCache.empty());
}

}  // namespace
