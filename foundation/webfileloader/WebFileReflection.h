#pragma once
// Finds the web files of a settings record and starts their loads. C++ has no
// reflection, so a record lists its fields to a visitor instead:
//
//   template <class Visitor> void VisitWebFiles(Visitor& v) {
//     v.File(Background);          // a SpriteWebFile field
//     v.Nested(Reward);            // a field holding web files of its own
//     v.Nested(Offers);            //   ... also a list of such records
//     v.Container(Files);          // the record's WebFilesContainer
//   }
//
// In field order: files are collected, nested records (and list elements) are
// collected on their own first, and a record that names a container receives one
// over all of its files, nested ones included. The files of a record are also part
// of every record above it.
#include <vector>

#include "foundation/webfileloader/WebFile.h"
#include "foundation/webfileloader/WebFilesContainer.h"

namespace Corvane::Modules::WebFileLoader {

class WebFilesCollector {
 public:
  void File(WebFile& file) { result_.push_back(&file); }
  template <class T>
  void Nested(T& record) {
    WebFilesCollector inner;
    record.VisitWebFiles(inner);
    inner.Finish();
    result_.insert(result_.end(), inner.result_.begin(), inner.result_.end());
  }
  template <class T>
  void Nested(std::vector<T>& records) {
    for (T& record : records) Nested(record);
  }
  // The last container named wins.
  void Container(WebFilesContainer& container) { container_ = &container; }

  void Finish() {
    if (container_) *container_ = WebFilesContainer(result_);
  }
  const std::vector<WebFile*>& Result() const { return result_; }

 private:
  std::vector<WebFile*> result_;
  WebFilesContainer* container_ = nullptr;
};

class WebFileReflection {
 public:
  template <class T>
  static std::vector<WebFile*> CollectWebFiles(T& objectWithData) {
    WebFilesCollector collector;
    objectWithData.VisitWebFiles(collector);
    collector.Finish();
    return collector.Result();
  }

  // Collects, then loads every file whose load is not disabled.
  template <class T>
  static std::vector<WebFile*> CollectWebFilesAndStartLoad(T& objectWithData) {
    std::vector<WebFile*> files = CollectWebFiles(objectWithData);
    for (WebFile* file : files)
      if (!file->FileLoadDisabled) file->LoadFile();
    return files;
  }
};

}  // namespace Corvane::Modules::WebFileLoader
