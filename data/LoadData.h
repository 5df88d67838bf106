#pragma once
// One pending config download: the remote key it is for, the address to fetch, and
// the version to remember for the key once the downloaded file has been stored.
#include <string>

namespace Corvane::Modules::FirebaseServices {

struct LoadData {
  std::string key;
  std::string url;
  int version = 0;
};

}  // namespace Corvane::Modules::FirebaseServices
