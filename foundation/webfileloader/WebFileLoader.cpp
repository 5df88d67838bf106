/*
 * Fetches pictures by URL and hands them out as textures or sprites, asking the nearest source
 * first: memory, built-in resources, the disk cache, then the network. GetTexture and GetSprite
 * start a routine; SpriteRoutine relies on TextureRoutine, which relies on LoadTexture for the
 * download. Results are kept in loadedTextures_ and loadedSprites_, both keyed by FileName(url).
 * Failures are logged and reach the response as null.
 */
#include "foundation/webfileloader/WebFileLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebUrl.h"
#include "foundation/HashUtils.h"
#include "foundation/jobs/JobManager.h"
#include "foundation/jobs/JobPriority.h"

namespace Corvane::Modules::WebFileLoader {

namespace fs = std::filesystem;

namespace {

constexpr const char* Tag = "[WebFileLoader] ";

// A single path segment of plain characters.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

// A resource name that stays inside the resources: relative, no "..", no backslash,
// no scheme.
bool IsResourceName(const std::string& name) {
  // Refusing the colon also keeps full URLs out, so BuiltIn can only answer relative names such as
  // a default source.
  if (name.empty() || name.front() == '/' || name.find_first_of("\\:") != std::string::npos) return false;
  size_t start = 0;
  // Checks segment by segment: "a/../b" is refused at its second segment, while "a/..b" passes
  // because the segment is longer than "..".
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::vector<uint8_t>> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Serves as the key of both memory maps and as the cache file's name, so changing the digest would
// orphan the files already on disk.
std::string WebFileLoader::FileName(const std::string& url) { return Corvane::Utils::HashUtils::GetMD5(url); }

// The part after the last slash, with any query left on: "a/b.png?v=2" gives "b.png?v=2". A
// trailing slash gives an empty name.
std::string WebFileLoader::GetNameFromUrl(const std::string& url) {
  const size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

std::string WebFileLoader::CacheFilePath(const std::string& url, const Folders& folders) {
  fs::path path = fs::path(kiln::Application::PersistentDataPath()) / kCacheFolder;
  for (const std::string& folder : folders) {
    // A ".." would climb out of the cache folder, and appending an absolute path would replace
    // everything before it. The empty result tells callers that there is no cache place.
    if (!IsPlainName(folder)) {
      kiln::Log::Error(std::string(Tag) + "cache folder refused: " + folder);
      return {};
    }
    path /= folder;
  }
  return (path / FileName(url)).string();
}

// Passes null through, so callers can hand in a failed lookup directly.
kiln::SpritePtr WebFileLoader::CreateSprite(const kiln::Texture2DPtr& texture) {
  if (!texture) return nullptr;
  auto sprite = kiln::Sprite::Create("web", static_cast<float>(texture->width), static_cast<float>(texture->height));
  sprite->texture = texture;
  sprite->pivot = {0.5f, 0.5f};
  return sprite;
}

// Looks under the same folder layout as the disk cache, but by the plain name instead of the
// digest. Null sends the caller on to the disk.
kiln::Texture2DPtr WebFileLoader::BuiltIn(const std::string& url, const Folders& folders) {
  std::string name = kCacheFolder;
  for (const std::string& folder : folders) {
    if (!IsPlainName(folder)) return nullptr;
    name += "/" + folder;
  }
  if (!IsResourceName(url)) return nullptr;
  name += "/" + url;
  auto bytes = kiln::Resources::LoadBytes(name);
  if (!bytes) return nullptr;
  std::string error;
  auto texture = kiln::Texture2D::DecodePng(*bytes, kMaxPictureSide, error);
  if (!texture) kiln::Log::Error(std::string(Tag) + "built-in " + name + ": " + error);
  return texture;
}

// Never downloads: null means that the picture is not available locally.
kiln::Texture2DPtr WebFileLoader::TryGetLocalTexture(const std::string& url, const Folders& folders) {
  const std::string name = FileName(url);
  if (auto it = loadedTextures_.find(name); it != loadedTextures_.end()) return it->second;
  kiln::Texture2DPtr texture = BuiltIn(url, folders);
  if (!texture) {
    const std::string path = CacheFilePath(url, folders);
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return nullptr;
    auto bytes = ReadBytes(path);
    // This text stays in the log line when the file cannot be opened; otherwise DecodePng supplies
    // the reason.
    std::string error = "unreadable";
    if (bytes) texture = kiln::Texture2D::DecodePng(*bytes, kMaxPictureSide, error);
    if (!texture) {
      // Never shown and never kept: the next request downloads it again.
      kiln::Log::Error(std::string(Tag) + "cache file " + name + " deleted: " + error);
      fs::remove(path, ec);
      return nullptr;
    }
  }
  loadedTextures_[name] = texture;
  return texture;
}

kiln::SpritePtr WebFileLoader::TryGetLocalSprite(const std::string& url, const Folders& folders) {
  const std::string name = FileName(url);
  if (auto it = loadedSprites_.find(name); it != loadedSprites_.end()) return it->second;
  kiln::SpritePtr sprite = CreateSprite(TryGetLocalTexture(url, folders));
  // The cached sprite is shared by all who ask for this URL, so changing its pivot or border would
  // show everywhere. A miss is not stored and is looked up again next time.
  if (sprite) loadedSprites_[name] = sprite;
  return sprite;
}

void WebFileLoader::Start(kiln::Routine routine, bool loadSequentially) {
  if (loadSequentially)
    Corvane::Utils::Jobs::JobManager::Instance()->AddJob(std::move(routine), nullptr, Corvane::Utils::Jobs::JobPriority::Default,
                                                        Corvane::Utils::Jobs::JobListsNames::kWebFileLoads);
  else
    StartRoutine(std::move(routine));
}

void WebFileLoader::GetTexture(const std::string& url, bool loadSequentially, TextureResponse response, const Folders& folders) {
  Start(TextureRoutine(url, std::move(response), folders), loadSequentially);
}

void WebFileLoader::GetSprite(const std::string& url, bool loadSequentially, SpriteResponse response, const Folders& folders) {
  Start(SpriteRoutine(url, std::move(response), folders), loadSequentially);
}

// The arguments are taken by value because the coroutine outlives the GetTexture call that passed
// them. If the response is set, it is called once on either path, with null after a failed
// download.
kiln::Routine WebFileLoader::TextureRoutine(std::string url, TextureResponse response, Folders folders) {
  // Looked up when the routine runs, not when it is requested, so a request that waited behind
  // another for the same URL finds that result.
  if (kiln::Texture2DPtr local = TryGetLocalTexture(url, folders)) {
    if (response) response(local);
    co_return;
  }
  kiln::Texture2DPtr downloaded;
  // Capturing the local by reference works because this coroutine's frame stays alive while it
  // awaits the download.
  co_await LoadTexture(url, [&downloaded](kiln::Texture2DPtr texture) { downloaded = std::move(texture); });
  if (downloaded) {
    const std::string path = CacheFilePath(url, folders);
    std::string error;
    std::error_code ec;
    if (!path.empty()) fs::create_directories(fs::path(path).parent_path(), ec);
    const std::string_view bytes(reinterpret_cast<const char*>(downloaded->encoded.data()), downloaded->encoded.size());
    // A failed write costs only the disk copy: the picture still goes into memory and to the
    // response.
    if (path.empty() || !kiln::WriteFileAtomically(path, bytes, &error))
      kiln::Log::Error(std::string(Tag) + "cache file not written: " + error);
    loadedTextures_[FileName(url)] = downloaded;
  }
  if (response) response(downloaded);
}

kiln::Routine WebFileLoader::SpriteRoutine(std::string url, SpriteResponse response, Folders folders) {
  if (kiln::SpritePtr local = TryGetLocalSprite(url, folders)) {
    if (response) response(local);
    co_return;
  }
  kiln::Texture2DPtr texture;
  // Going through TextureRoutine also stores the texture in memory and on disk, so a later
  // GetTexture for this URL needs no download.
  co_await TextureRoutine(url, [&texture](kiln::Texture2DPtr t) { texture = std::move(t); }, folders);
  kiln::SpritePtr sprite = CreateSprite(texture);
  if (sprite) loadedSprites_[FileName(url)] = sprite;
  if (response) response(sprite);
}

// Only https URLs go out; a relative name that was not found locally ends here with an error.
// While the network is unreachable the routine waits frame by frame without a limit, since the
// timeout belongs to the request made afterwards.
kiln::Routine WebFileLoader::LoadTexture(std::string url, TextureResponse response) {
  if (url.empty() || !kiln::IsHttpsUrl(url)) {
    kiln::Log::Error("Incorrect url [" + kiln::RedactUrl(url) + "]");
    if (response) response(nullptr);
    co_return;
  }
  while (kiln::Application::InternetReachability() == kiln::NetworkReachability::NotReachable) co_await kiln::NextFrame{};
  auto request = kiln::WebRequest::Get(url);
  request->SetTimeout(timeoutSeconds).SetMaxResponseBytes(maxResponseBytes);
  co_await kiln::WaitAsync(request->Send());
  if (request->Result() != kiln::WebResult::Success) {
    kiln::Log::Error("Error request [" + kiln::RedactUrl(url) + ", " + request->Error() + "]");
    if (response) response(nullptr);
    co_return;
  }
  std::string error;
  // A successful answer can still fail here, if it is no readable PNG or exceeds kMaxPictureSide;
  // the response then gets null and TextureRoutine caches nothing.
  kiln::Texture2DPtr texture = kiln::Texture2D::DecodePng(request->Data(), kMaxPictureSide, error);
  if (!texture) kiln::Log::Error("Error request [" + kiln::RedactUrl(url) + ", " + error + "]");
  if (response) response(texture);
}

}  // namespace Corvane::Modules::WebFileLoader
