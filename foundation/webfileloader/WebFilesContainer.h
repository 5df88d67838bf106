#pragma once
// The web files of one settings record: all loaded when every one is (an empty
// container is). It points into its record, so it lives inside it.
#include <vector>

#include "foundation/webfileloader/WebFile.h"

namespace Corvane::Modules::WebFileLoader {

class WebFilesContainer {
 public:
  WebFilesContainer() = default;
  explicit WebFilesContainer(std::vector<WebFile*> files) : _files(std::move(files)) {}

  bool AllDataLoaded() const {
    for (const WebFile* file : _files)
      if (file && !file->IsLoaded()) return false;
    return true;
  }
  size_t Count() const { return _files.size(); }

 private:
  std::vector<WebFile*> _files;
};

}  // namespace Corvane::Modules::WebFileLoader
