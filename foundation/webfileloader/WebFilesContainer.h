#pragma once
// The web files of one settings record: all loaded when every one is (an empty
// container is). It points into its record, so it lives inside it.
#include <vector>

#include "foundation/webfileloader/WebFile.h"

namespace Corvane::Modules::WebFileLoader {

class WebFilesContainer {
 public:
  WebFilesContainer() = default;
  explicit WebFilesContainer(std::vector<WebFile*> files) : files_(std::move(files)) {}

  bool AllDataLoaded() const {
    for (const WebFile* file : files_)
      if (file && !file->IsLoaded()) return false;
    return true;
  }
  size_t Count() const { return files_.size(); }

 private:
  std::vector<WebFile*> files_;
};

}  // namespace Corvane::Modules::WebFileLoader
