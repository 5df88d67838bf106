#pragma once
// Pictures from the web: fetched once, kept in memory for the run, stored under
// "<data>/Cache/<32 upper-case hex digits of the URL's MD5>" (the PNG bytes, no
// extension) and served from there on later runs, also offline. A built-in resource
// "Cache/<name>" stands in for a picture given by name; names are looked up only
// inside the resources (no "..", no absolute path, no backslash, no scheme).
//
// Only https addresses are fetched (others are logged "Incorrect url [...]" and
// answer null). A download has a time-out and a byte cap, and the picture's size is
// checked before it is decoded; a download that fails or does not decode caches
// nothing. A disk file that does not decode is deleted and fetched again. Files are
// written beside and renamed into place. Sequential loads queue on the job list
// "kWebFileLoads" and run one at a time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "foundation/KilnSingleton.h"

namespace Corvane::Modules::WebFileLoader {

class WebFileLoader : public Corvane::Utils::Singletons::KilnSingleton<WebFileLoader> {
 public:
  using Folders = std::vector<std::string>;
  using TextureResponse = std::function<void(kiln::Texture2DPtr)>;
  using SpriteResponse = std::function<void(kiln::SpritePtr)>;

  static constexpr const char* kCacheFolder = "Cache";
  static constexpr double kTimeoutSeconds = 30;
  static constexpr std::size_t MaxResponseBytes = 8u * 1024u * 1024u;
  static constexpr int kMaxPictureSide = 4096;

  // The download limits (the defaults above; tests shorten them).
  double timeoutSeconds = kTimeoutSeconds;
  std::size_t maxResponseBytes = MaxResponseBytes;

  void GetSprite(const std::string& url, bool loadSequentially, SpriteResponse response, const Folders& folders = {});
  void GetTexture(const std::string& url, bool loadSequentially, TextureResponse response, const Folders& folders = {});
  kiln::Texture2DPtr TryGetLocalTexture(const std::string& url, const Folders& folders = {});
  kiln::SpritePtr TryGetLocalSprite(const std::string& url, const Folders& folders = {});

  // A sprite over the whole texture, pivot at its centre.
  static kiln::SpritePtr CreateSprite(const kiln::Texture2DPtr& texture);
  // The text after the last "/".
  static std::string GetNameFromUrl(const std::string& url);
  // The cache file's name of the URL.
  static std::string FileName(const std::string& url);
  // "<data>/Cache[/folders...]/<name>"; empty for a folder name that is not plain.
  static std::string CacheFilePath(const std::string& url, const Folders& folders);

  // The download: answers the decoded picture, or null (logged) for a malformed or
  // non-https address, a failed request or bytes that are not an acceptable PNG.
  kiln::Routine LoadTexture(std::string url, TextureResponse response);

 private:
  kiln::Routine TextureRoutine(std::string url, TextureResponse response, Folders folders);
  kiln::Routine SpriteRoutine(std::string url, SpriteResponse response, Folders folders);
  void Start(kiln::Routine routine, bool loadSequentially);
  static kiln::Texture2DPtr BuiltIn(const std::string& url, const Folders& folders);

  std::map<std::string, kiln::Texture2DPtr> loadedTextures_;
  std::map<std::string, kiln::SpritePtr> loadedSprites_;
};

}  // namespace Corvane::Modules::WebFileLoader
