#include "support/TestHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>

// The server is compiled in when the build brings cpp-httplib with TLS (its
// pkg-config flags define this); the library part of it must be linked as well.
#if defined(CPPHTTPLIB_OPENSSL_SUPPORT)
#include <httplib.h>
#define RUNELEAF_TEST_HTTPS 1
#else
#define RUNELEAF_TEST_HTTPS 0
#endif

namespace testing_support {

namespace {

struct PkeyFree {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct X509Free {
  void operator()(X509* p) const { X509_free(p); }
};
// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileClose {
  void operator()(FILE* f) const { std::fclose(f); }
};

bool IsIpv4(const std::string& host) {
  in_addr addr{};
  return inet_pton(AF_INET, host.c_str(), &addr) == 1;
}

// The certificate is both issuer and subject in the context because it signs itself. The "hash"
// key identifier is computed from its public key, so the key must be set before this is called.
// X509_add_ext stores a copy, which is why the extension is freed here.
void AddExtension(X509* cert, int nid, const std::string& value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
  if (!ext) throw std::runtime_error("test certificate: bad extension " + value);
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

void MakeSelfSignedCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile,
                               const std::vector<std::string>& hosts) {
  std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_EC_gen("P-256"));
  if (!key) throw std::runtime_error("test certificate: no key");
  std::unique_ptr<X509, X509Free> cert(X509_new());
  if (!cert) throw std::runtime_error("test certificate: no certificate");
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  unsigned char serial[8];
  RAND_bytes(serial, sizeof serial);
  // With the top bit clear, the serial's DER form needs no leading zero byte; a first byte of 0xFF
  // becomes 0x7F.
  serial[0] &= 0x7F;
  BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
  BN_free(bn);
  // Valid from an hour ago, which tolerates small clock differences, until two days from now.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2 * 86400);
  X509_set_pubkey(cert.get(), key.get());
  // This points into the certificate, so the entry added below edits the subject in place. The
  // issuer is copied from it afterwards and must follow that edit, or the two names would differ.
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(hosts.empty() ? "test" : hosts[0].c_str()), -1,
                             -1, 0);
  X509_set_issuer_name(cert.get(), name);
  AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
  AddExtension(cert.get(), NID_subject_key_identifier, "hash");
  std::string san;
  for (auto& h : hosts) {
    if (!san.empty()) san += ",";
    san += (IsIpv4(h) ? "IP:" : "DNS:") + h;
  }
  if (!san.empty()) AddExtension(cert.get(), NID_subject_alt_name, san);
  // The signature covers everything set above, so signing comes last.
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("test certificate: sign failed");

  std::unique_ptr<FILE, FileClose> c(std::fopen(certFile.c_str(), "wb"));
  std::unique_ptr<FILE, FileClose> k(std::fopen(keyFile.c_str(), "wb"));
  if (!c || !k) throw std::runtime_error("test certificate: cannot write " + certFile.string());
  if (PEM_write_X509(c.get(), cert.get()) != 1 ||
      PEM_write_PrivateKey(k.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
    throw std::runtime_error("test certificate: PEM write failed");
}

std::string TestHttpsServer::ClosedPortUrl(std::string_view path) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose; getsockname then writes the chosen port back into addr.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    throw std::runtime_error("cannot bind a loopback port");
  }
  int port = ntohs(addr.sin_port);
  ::close(fd);  // bound but never listening, then released: connections are refused
  return "https://127.0.0.1:" + std::to_string(port) + std::string(path);
}

#if RUNELEAF_TEST_HTTPS

// The mutex guards stopping, routes and requests. The port and file names are set before the
// thread starts and not changed afterwards, so they are read without it.
struct TestHttpsServer::Impl {
  std::string certFile, keyFile;
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  int port = 0;

  mutable std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::map<std::string, TestRoute> routes;
  std::vector<RecordedRequest> requests;

  // Records the request before looking for a route, so unrouted ones are kept too. The route is
  // copied out so the lock is not held while answering. A delay combines with any answer; after
  // it, a redirect wins over a drop, and a drop over chunking.
  void Handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest record{req.method, req.path, req.get_header_value("Content-Type"), req.body, {}};
    for (auto& [k, v] : req.params) record.params.emplace(k, v);
    TestRoute route;
    bool found = false;
    {
      std::lock_guard lock(mutex);
      requests.push_back(std::move(record));
      auto it = routes.find(req.path);
      if (it != routes.end()) {
        route = it->second;
        found = true;
      }
    }
    if (!found) {
      res.status = 404;
      res.set_content("no route", "text/plain");
      return;
    }
    // Waiting releases the mutex, so other requests proceed meanwhile. The predicate handles
    // spurious wake-ups and a stop that came before the wait began.
    if (route.delaySeconds > 0) {
      std::unique_lock lock(mutex);
      wake.wait_for(lock, std::chrono::duration<double>(route.delaySeconds), [this] { return stopping; });
      if (stopping) return;
    }
    if (!route.redirectTo.empty()) {
      res.set_redirect(route.redirectTo, 302);
      return;
    }
    res.status = route.status;
    // For the body "partial", 7 bytes, the announced length is 4103, and none of the body is sent.
    if (route.dropConnection) {
      // A provider that gives nothing makes the server close the connection after
      // the headers, short of the length it announced.
      res.set_content_provider(route.body.size() + 4096, route.contentType,
                               [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    if (route.chunked) {
      // The provider runs after Handle has returned, so the body needs an owner that outlives the
      // local route.
      auto body = std::make_shared<std::string>(std::move(route.body));
      res.set_chunked_content_provider(route.contentType, [body](size_t offset, httplib::DataSink& sink) {
        // A 40000-byte body goes out as 16384, 16384 and 7232 bytes; the next call, at offset
        // 40000, ends the stream. An empty body ends at once.
        if (offset >= body->size()) {
          sink.done();
          return true;
        }
        size_t n = std::min<size_t>(16384, body->size() - offset);
        return sink.write(body->data() + offset, n);
      });
      return;
    }
    res.set_content(route.body, route.contentType);
  }
};

bool TestHttpsServer::Available() { return true; }

TestHttpsServer::TestHttpsServer(const std::filesystem::path& dir) : TestHttpsServer(dir, Options{}) {}

TestHttpsServer::TestHttpsServer(const std::filesystem::path& dir, Options options) : impl_(std::make_unique<Impl>()) {
  // Numbers the file names so that servers of one process can share a directory.
  static std::atomic<int> serial{0};
  std::string stem = "test-server-" + std::to_string(serial++);
  std::filesystem::create_directories(dir);
  impl_->certFile = (dir / (stem + ".crt")).string();
  impl_->keyFile = (dir / (stem + ".key")).string();
  MakeSelfSignedCertificate(impl_->certFile, impl_->keyFile, options.certificateHosts);
  impl_->server = std::make_unique<httplib::SSLServer>(impl_->certFile.c_str(), impl_->keyFile.c_str());
  if (!impl_->server->is_valid()) throw std::runtime_error("test server: TLS set-up failed");
  // The handlers hold a plain pointer to the heap-allocated Impl, which stays valid because Stop()
  // joins the thread before Impl is destroyed.
  Impl* impl = impl_.get();
  auto handler = [impl](const httplib::Request& req, httplib::Response& res) { impl->Handle(req, res); };
  impl_->server->Get(".*", handler);
  impl_->server->Post(".*", handler);
  impl_->server->set_read_timeout(5, 0);
  impl_->server->set_write_timeout(5, 0);
  // One request per connection: a connection the client keeps open would otherwise
  // hold a server worker, and so Stop(), until the keep-alive time ran out.
  impl_->server->set_keep_alive_max_count(1);
  // Binding on the caller's thread makes the port known before the constructor returns and lets a
  // failure be thrown to the test.
  impl_->port = impl_->server->bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("test server: cannot bind 127.0.0.1");
  impl_->thread = std::thread([impl] { impl->server->listen_after_bind(); });
  // The socket already accepts connections (the kernel queues them); this only
  // waits for the accept loop so that Stop() finds it running.
  for (int i = 0; i < 500 && !impl_->server->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TestHttpsServer::~TestHttpsServer() { Stop(); }

// The flag and the wake-up come before the join, or a delayed handler would hold it for the rest
// of its delay. Resetting the server turns a second call into a no-op, while Impl remains, so the
// recorded requests can still be read.
void TestHttpsServer::Stop() {
  if (!impl_ || !impl_->server) return;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->wake.notify_all();
  impl_->server->stop();
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->server.reset();
}

// A request that has already copied its route keeps the old answer.
void TestHttpsServer::Route(const std::string& path, TestRoute route) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[path] = std::move(route);
}

std::string TestHttpsServer::Url(std::string_view path) const {
  return "https://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

int TestHttpsServer::Port() const { return impl_->port; }
std::string TestHttpsServer::CaFile() const { return impl_->certFile; }

std::vector<RecordedRequest> TestHttpsServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

// Counts a request once it is recorded, even if its answer is still delayed.
size_t TestHttpsServer::RequestCount(std::string_view path) const {
  std::lock_guard lock(impl_->mutex);
  size_t n = 0;
  for (auto& r : impl_->requests)
    if (r.path == path) ++n;
  return n;
}

#else  // without cpp-httplib

// The type must be complete where the destructor is defined, since unique_ptr deletes it there.
struct TestHttpsServer::Impl {};

bool TestHttpsServer::Available() { return false; }
TestHttpsServer::TestHttpsServer(const std::filesystem::path& dir) : TestHttpsServer(dir, Options{}) {}
TestHttpsServer::TestHttpsServer(const std::filesystem::path&, Options) {
  throw std::runtime_error("the test HTTPS server is not built in (cpp-httplib with TLS is missing)");
}
TestHttpsServer::~TestHttpsServer() = default;
void TestHttpsServer::Stop() {}
void TestHttpsServer::Route(const std::string&, TestRoute) {}
std::string TestHttpsServer::Url(std::string_view) const { return {}; }
int TestHttpsServer::Port() const { return 0; }
std::string TestHttpsServer::CaFile() const { return {}; }
std::vector<RecordedRequest> TestHttpsServer::Requests() const { return {}; }
size_t TestHttpsServer::RequestCount(std::string_view) const { return 0; }

#endif

// GTEST_SKIP returns from here, leaving the server empty.
void HttpsEngineTest::SetUp() {
  if (!TestHttpsServer::Available()) GTEST_SKIP() << "the test HTTPS server is not built in";
  server.emplace(dataDir.Path() / "tls");
}

// Also runs after a skip, hence the check. The server keeps answering while the base class tears
// down.
void HttpsEngineTest::TearDown() {
  EngineTest::TearDown();
  if (server) server->Stop();
}

}  // namespace testing_support
