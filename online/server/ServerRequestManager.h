#pragma once
// The queue of requests to the maker's account server.
//
// Least form: a request is logged at info level and kept in SentRequests; none is
// sent or answered yet, so callbacks never run. The client with its retries comes
// with the account server.
#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "online/server/BaseServerRequest.h"

namespace Corvane::Modules::Online::Server {

class ServerRequestManager : public Corvane::Utils::Singletons::Singleton<ServerRequestManager> {
 public:
  void SendRequest(std::shared_ptr<BaseServerRequest> request);
  const std::vector<std::shared_ptr<BaseServerRequest>>& SentRequests() const { return sent_; }

 private:
  friend class Corvane::Utils::Singletons::Singleton<ServerRequestManager>;
  ServerRequestManager() = default;

  std::vector<std::shared_ptr<BaseServerRequest>> sent_;
};

}  // namespace Corvane::Modules::Online::Server
