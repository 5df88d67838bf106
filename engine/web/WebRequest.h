#pragma once
// Asynchronous HTTP on libcurl.
//
//   auto request = kiln::WebRequest::Get(url);
//   request->SetTimeout(10).SetMaxResponseBytes(1 << 20);
//   request->Send();
//   co_await kiln::WaitAsync(request);          // in a routine, or OnCompleted
//   if (request->Result() == kiln::WebResult::Success) Use(request->Text());
//
// The transfer runs on the current engine's web worker thread; the result is handed
// over on the main thread in the frame's WebRequests phase (after the dispatcher,
// before destroys), never earlier than the frame after Send. OnCompleted is raised
// there. A sent request is kept alive by the engine until it is delivered, so a
// caller may drop its handle and rely on OnCompleted alone.
//
// Every request has a time-out (whole transfer, connecting included) and a response
// size cap; going over the cap is an error and the partial body is dropped. TLS is
// always verified, peer and host name; a CA file only changes which authority is
// trusted, never whether verification happens. Redirects are followed a few times,
// and from an https address only to https addresses.
//
// When the engine goes away, requests still running are aborted: they read as done
// with WebFailure::Aborted, and OnCompleted is not raised (their listeners belong to
// a world that is gone).
//
// All members are for the main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/EnumNames.h"

namespace kiln {

namespace detail {
class WebService;
}

// How a request ended, in the broad kinds callers branch on.
KILN_ENUM(WebResult, int, InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3,
          DataProcessingError = 4)

// Why a request failed, finer than WebResult, for logs and tests.
//   CannotConnect: refused, unreachable or unresolved host.
//   Tls: the handshake failed or the certificate was not trusted or not for the host.
//   HttpStatus: the server answered with a status of 400 or more (body kept).
//   TooLarge: the response went over the size cap.
KILN_ENUM(WebFailure, int, None = 0, CannotConnect = 1, Timeout = 2, Tls = 3, HttpStatus = 4, TooLarge = 5,
          Aborted = 6, Other = 7)

struct FormField {
  std::string name;
  std::string value;
};

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
  struct PassKey {};

 public:
  static constexpr double kDefaultTimeoutSeconds = 30.0;
  static constexpr std::size_t kDefaultMaxResponseBytes = 32u * 1024u * 1024u;
  static constexpr int kMaxRedirects = 5;

  static std::shared_ptr<WebRequest> Get(std::string url);
  // An "application/x-www-form-urlencoded" POST of the fields, in order.
  static std::shared_ptr<WebRequest> Post(std::string url, std::vector<FormField> fields);
  static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);

  WebRequest(PassKey, std::string method, std::string url);
  ~WebRequest() override;

  // Settings, read when the request is sent. Seconds; a time-out of zero or less
  // takes the default rather than waiting forever.
  WebRequest& SetTimeout(double seconds);
  WebRequest& SetMaxResponseBytes(std::size_t bytes);
  // A PEM file of the authorities to trust instead of the system's; empty means the
  // engine's default (see SetDefaultCaFile), else the system's.
  WebRequest& SetCaFile(std::string path);
  // Throws std::invalid_argument for a name or value holding CR, LF or NUL, or an
  // empty or colon-bearing name.
  WebRequest& SetHeader(std::string name, std::string value);

  // Starts the transfer; a second call does nothing. Returns this request, so a
  // routine can write `co_await WaitAsync(WebRequest::Get(url)->Send())`.
  std::shared_ptr<WebRequest> Send();
  // Stops a running transfer; it is delivered as a ConnectionError with
  // WebFailure::Aborted in a later WebRequests phase, like any other ending.
  void Abort();

  // The CA file used by the current engine's requests that set none; it lasts as
  // long as that engine. Tests point it at their server's certificate.
  static void SetDefaultCaFile(std::string path);

  const std::string& Method() const { return method_; }
  const std::string& Url() const { return url_; }
  double Timeout() const { return timeoutSeconds_; }
  std::size_t MaxResponseBytes() const { return maxResponseBytes_; }
  bool IsSent() const { return sent_; }
  // Whether the transfer is over on the transfer thread, delivered or not yet: the
  // outcome reaches the request (IsDone) only in a later frame's delivery.
  bool TransferFinished() const;

  // Outcome, valid once IsDone().
  WebResult Result() const { return result_; }
  WebFailure Failure() const { return failure_; }
  // The HTTP status, 0 when no response came.
  long ResponseCode() const { return responseCode_; }
  // The body as received (bytes; text for text responses).
  const std::string& Text() const { return body_; }
  std::span<const std::uint8_t> Data() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }
  // Empty on success; a short description otherwise.
  const std::string& Error() const { return error_; }

  // "a=1&b=two%20words": unreserved characters kept, every other byte %XX.
  static std::string FormEncode(const std::vector<FormField>& fields);

  // Internal: what the worker hands over, applied on the main thread.
  struct Outcome {
    WebResult result = WebResult::InProgress;
    WebFailure failure = WebFailure::None;
    long responseCode = 0;
    std::string body;
    std::string error;
  };
  void Complete(Outcome outcome, bool raise);
  const std::string& Body() const { return requestBody_; }
  const std::string& ContentType() const { return contentType_; }
  const std::vector<std::pair<std::string, std::string>>& Headers() const { return headers_; }
  const std::string& CaFile() const { return caFile_; }
  std::uint64_t Id() const { return id_; }

 private:
  std::string method_;
  std::string url_;
  std::string requestBody_;
  std::string contentType_;
  std::vector<std::pair<std::string, std::string>> headers_;
  std::string caFile_;
  double timeoutSeconds_ = kDefaultTimeoutSeconds;
  std::size_t maxResponseBytes_ = kDefaultMaxResponseBytes;
  bool sent_ = false;
  std::uint64_t id_ = 0;
  std::weak_ptr<detail::WebService> service_;

  WebResult result_ = WebResult::InProgress;
  WebFailure failure_ = WebFailure::None;
  long responseCode_ = 0;
  std::string body_;
  std::string error_;
};

}  // namespace kiln
