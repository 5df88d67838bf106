/*
 * Logs each request and keeps it in arrival order; a null one is dropped.
 */
#include "online/server/ServerRequestManager.h"

#include "engine/Log.h"

namespace Corvane::Modules::Online::Server {

void ServerRequestManager::SendRequest(std::shared_ptr<BaseServerRequest> request) {
  if (!request) return;
  // Logged before the move below, which leaves the pointer empty.
  kiln::Log::Info("[ServerRequestManager] SendRequest " + request->Name());
  sent_.push_back(std::move(request));
}

}  // namespace Corvane::Modules::Online::Server
