#pragma once
// A local HTTPS server for tests, on 127.0.0.1 with a port the system picks, serving
// routes the test sets. Its certificate is self-signed, made at run time and written
// beside its key under the directory the test gives; trust it by pointing a request
// (or WebRequest::SetDefaultCaFile) at CaFile(). The server stops when the object
// goes away, waking any delayed answer, so it never outlives its test.
//
//   testing_support::TestHttpsServer server(dataDir.Path());
//   server.Route("/config.json", TestRoute(R"({"a":"1"})"));
//   auto request = kiln::WebRequest::Get(server.Url("/config.json"));
//   request->SetCaFile(server.CaFile()).Send();
//
// It is built on cpp-httplib, which must be compiled in (Available()); tests that
// need it skip themselves otherwise.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/EngineFixture.h"

namespace testing_support {

// What a path answers, to GET and POST alike:
//   TestRoute("body")                      200 with the body
//   TestRoute("gone", 404)                 404 with the body
//   TestRoute("late").Delay(5)             held back 5 s
//   TestRoute("partial").Drop()            headers, then the connection closes
struct TestRoute {
  explicit TestRoute(std::string body = {}, int status = 200) : status(status), body(std::move(body)) {}

  // Seconds the answer is held back (cut short when the server stops).
  TestRoute& Delay(double seconds) {
    delaySeconds = seconds;
    return *this;
  }
  // Sends the headers, announcing a longer body, then closes the connection.
  TestRoute& Drop() {
    dropConnection = true;
    return *this;
  }
  // Sends the body in chunks without announcing its length.
  TestRoute& Chunked() {
    chunked = true;
    return *this;
  }
  TestRoute& ContentType(std::string type) {
    contentType = std::move(type);
    return *this;
  }
  // Answers 302 with this Location instead.
  TestRoute& RedirectTo(std::string location) {
    redirectTo = std::move(location);
    return *this;
  }

  int status;
  std::string body;
  std::string contentType = "text/plain";
  double delaySeconds = 0;
  bool dropConnection = false;
  bool chunked = false;
  std::string redirectTo;
};

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string contentType;
  std::string body;
  // Form fields of a urlencoded POST, and query parameters.
  std::multimap<std::string, std::string> params;
};

// Writes a self-signed certificate (PEM) for the hosts, each an IPv4 address or a DNS
// name, and its private key. The certificate may sign, so it is its own authority.
// Throws std::runtime_error when OpenSSL refuses.
void MakeSelfSignedCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile,
                               const std::vector<std::string>& hosts);

class TestHttpsServer {
 public:
  struct Options {
    // The names the certificate is made for.
    std::vector<std::string> certificateHosts = {"127.0.0.1", "localhost"};
  };
  // Options whose certificate names only these hosts.
  static Options ForHosts(std::vector<std::string> hosts) {
    Options o;
    o.certificateHosts = std::move(hosts);
    return o;
  }

  // Whether the server is compiled in.
  static bool Available();

  // Starts at once; throws std::runtime_error when it cannot start.
  explicit TestHttpsServer(const std::filesystem::path& dir);
  TestHttpsServer(const std::filesystem::path& dir, Options options);
  ~TestHttpsServer();
  TestHttpsServer(const TestHttpsServer&) = delete;
  TestHttpsServer& operator=(const TestHttpsServer&) = delete;

  // Sets or replaces what `path` answers; paths without a route answer 404.
  void Route(const std::string& path, TestRoute route);

  // "https://127.0.0.1:<port><path>".
  std::string Url(std::string_view path) const;
  int Port() const;
  // The certificate to trust.
  std::string CaFile() const;

  std::vector<RecordedRequest> Requests() const;
  size_t RequestCount(std::string_view path) const;

  // Stops now; the destructor does it otherwise.
  void Stop();

  // An https address on 127.0.0.1 where nothing listens (a port taken and let go).
  static std::string ClosedPortUrl(std::string_view path = "/");

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// An engine test with a server of its own under the scratch data directory,
// stopped in TearDown; the test skips itself when the server is not built in.
class HttpsEngineTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::optional<TestHttpsServer> server;
};

}  // namespace testing_support
