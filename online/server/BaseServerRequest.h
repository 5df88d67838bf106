#pragma once
// One request to the maker's account server.
#include <string>

namespace Corvane::Modules::Online::Server {

class BaseServerRequest {
 public:
  virtual ~BaseServerRequest() = default;
  // The request's name in logs.
  virtual std::string Name() const = 0;
};

}  // namespace Corvane::Modules::Online::Server
