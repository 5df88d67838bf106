/*
 * Runs HTTP requests on a background thread and hands their outcomes back on the main thread. Send
 * gives the request to the current engine's WebService, which copies its settings into a Transfer
 * and queues it for the worker. The worker drives transfers through curl's multi interface and
 * queues an Outcome for each one it ends; Deliver, called in the WebRequests phase, completes the
 * matching request. One mutex guards the queues between the threads, and shutdown joins the worker
 * before completing what is left as aborted.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/web/WebUrl.h"

namespace kiln {

namespace {

constexpr const char* kUserAgent = "Runeleaf-kiln/1";
// Loopback traffic never goes through a proxy from the environment.
constexpr const char* kNoProxy = "127.0.0.1,localhost,::1";

void GlobalInit() {
  // Global curl setup has to come before the first handle and happen once per process, however
  // many engines make a service.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Seconds(double s) {
  char buf[32];
  // %g drops trailing zeros, so 30.0 reads "30" and 1.5 reads "1.5".
  std::snprintf(buf, sizeof buf, "%g", s);
  return buf;
}

std::string Describe(const WebRequest& r) { return r.Method() + " " + RedactUrl(r.Url()); }

}  // namespace

namespace detail {

// One per engine: a worker thread driving a curl multi handle, and the main-thread
// side that hands finished transfers back in the WebRequests phase. It lives as long
// as its phase hook, which the engine owns, so it goes away with the engine.
class WebService {
 public:
  explicit WebService(Engine& engine);
  ~WebService();
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  // The current engine's service, made on first use.
  static std::shared_ptr<WebService> ForCurrentEngine();

  void Start(const std::shared_ptr<WebRequest>& request);
  void Abort(std::uint64_t id);
  // Main thread: the transfer thread is through with request `id` (its outcome waits
  // for the frame's delivery, or was delivered).
  bool HasFinished(std::uint64_t id);
  std::string defaultCaFile;

 private:
  // Worker-owned state of one transfer.
  struct Transfer {
    std::uint64_t id = 0;
    std::string method, url, body, contentType, caFile;
    std::vector<std::pair<std::string, std::string>> headers;
    long timeoutMs = 0;
    std::size_t cap = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string received;
    bool tooLarge = false;
    // curl writes here through a raw pointer, so a Transfer must keep its address while its handle
    // lives; the unique_ptr that owns it sees to that.
    char errorText[CURL_ERROR_SIZE] = {};
    // Run takes the easy handle off the multi handle before it destroys a Transfer, as curl
    // requires that order.
    ~Transfer() {
      if (headerList) curl_slist_free_all(headerList);
      if (easy) curl_easy_cleanup(easy);
    }
  };
  struct Finished {
    std::uint64_t id;
    WebRequest::Outcome outcome;
  };
  // Keeps the request alive until delivery even if the caller drops it, and remembers the frame it
  // was sent in so Deliver can hold back an early outcome.
  struct Inflight {
    std::shared_ptr<WebRequest> request;
    long long sentFrame;
  };

  void Deliver();
  void Run();
  bool Attach(Transfer& t);
  static size_t OnData(char* data, size_t size, size_t count, void* user);
  static WebRequest::Outcome Conclude(Transfer& t, CURLcode code);

  Engine& engine_;
  Subscription hook_;
  std::unordered_map<std::uint64_t, Inflight> inflight_;  // main thread
  std::vector<Finished> ready_;                           // main thread

  // Guards the three queues and the flag below. The main thread fills incoming_ and cancels_, the
  // worker fills finished_, and each side empties what the other filled.
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> incoming_;
  std::vector<std::uint64_t> cancels_;
  std::vector<Finished> finished_;
  bool stopping_ = false;

  // Used by the worker while it runs; the main thread may only call curl_multi_wakeup on it until
  // the worker is joined.
  CURLM* multi_ = nullptr;
  std::thread worker_;
};

namespace {
// The weak pointer keeps the registry from holding a service alive after its engine's hook is
// gone.
struct ServiceSlot {
  Engine* engine;
  std::weak_ptr<WebService> service;
};
std::vector<ServiceSlot>& Registry() {
  static std::vector<ServiceSlot> slots;
  return slots;
}
// Shared by all engines, so ids are unique in the process; the first one handed out is 1.
std::atomic<std::uint64_t> g_nextId{0};
}  // namespace

WebService::WebService(Engine& engine) : engine_(engine) {
  GlobalInit();
  multi_ = curl_multi_init();
  if (!multi_) throw std::runtime_error("libcurl could not make a multi handle");
  // Started last because Run uses multi_ straight away.
  worker_ = std::thread([this] { Run(); });
}

WebService::~WebService() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Without the wake-up the join could wait for the worker's poll to run out, up to a second.
  curl_multi_wakeup(multi_);
  if (worker_.joinable()) worker_.join();
  curl_multi_cleanup(multi_);
  WebRequest::Outcome aborted;
  aborted.result = WebResult::ConnectionError;
  aborted.failure = WebFailure::Aborted;
  aborted.error = "aborted: the engine shut down";
  // No lock is needed once the worker has joined. This also covers requests whose transfer ended
  // but was not delivered yet: they complete as aborted too, without calling listeners.
  for (auto& [id, entry] : inflight_) entry.request->Complete(aborted, /*raise=*/false);
  inflight_.clear();
}

std::shared_ptr<WebService> WebService::ForCurrentEngine() {
  Engine& engine = Engine::Current();
  auto& slots = Registry();
  // Drops the slots of engines that are gone, so only live services are matched by address below.
  std::erase_if(slots, [](const ServiceSlot& s) { return s.service.expired(); });
  for (auto& s : slots)
    if (s.engine == &engine)
      if (auto live = s.service.lock()) return live;
  auto service = std::make_shared<WebService>(engine);
  // The hook holds the service; the engine holds the hook. When the engine goes,
  // the hook goes, and the service stops its worker and aborts what is left.
  service->hook_ = engine.AddPhaseHook(FramePhase::WebRequests, [service] { service->Deliver(); });
  slots.push_back({&engine, service});
  return service;
}

// Copies every setting, so the worker never touches the WebRequest and later setter calls do not
// affect a transfer already queued.
void WebService::Start(const std::shared_ptr<WebRequest>& request) {
  auto t = std::make_unique<Transfer>();
  t->id = request->Id();
  t->method = request->Method();
  t->url = request->Url();
  t->body = request->Body();
  t->contentType = request->ContentType();
  t->headers = request->Headers();
  t->caFile = request->CaFile().empty() ? defaultCaFile : request->CaFile();
  // Rounds up to at least 1 ms, because curl takes 0 as no time limit: 0.0004 s becomes 1 ms.
  t->timeoutMs = std::max(1L, static_cast<long>(std::ceil(request->Timeout() * 1000.0)));
  t->cap = request->MaxResponseBytes();
  inflight_[t->id] = {request, engine_.frameCount};
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(t));
  }
  curl_multi_wakeup(multi_);
}

// Only queues the cancel; the request completes in a later Deliver. If the transfer ended first,
// the worker ignores the cancel and the real outcome stands.
void WebService::Abort(std::uint64_t id) {
  if (!inflight_.contains(id)) return;
  {
    std::lock_guard lock(mutex_);
    cancels_.push_back(id);
  }
  curl_multi_wakeup(multi_);
}

bool WebService::HasFinished(std::uint64_t id) {
  // An id missing from the map counts as delivered. Outcomes move from finished_ to ready_ only in
  // Deliver, on this same thread, so none can slip between the two checks below.
  if (!inflight_.contains(id)) return true;
  auto named = [id](const Finished& f) { return f.id == id; };
  if (std::any_of(ready_.begin(), ready_.end(), named)) return true;
  std::lock_guard lock(mutex_);
  return std::any_of(finished_.begin(), finished_.end(), named);
}

void WebService::Deliver() {
  {
    std::lock_guard lock(mutex_);
    for (auto& f : finished_) ready_.push_back(std::move(f));
    finished_.clear();
  }
  if (ready_.empty()) return;
  // A request is never handed back in the frame that sent it; those wait a frame.
  std::vector<std::pair<std::shared_ptr<WebRequest>, WebRequest::Outcome>> due;
  std::vector<Finished> later;
  for (auto& f : ready_) {
    auto it = inflight_.find(f.id);
    if (it == inflight_.end()) continue;
    // A request sent in frame 10 whose transfer ends during frame 10 stays in ready_ and is
    // delivered in frame 11 at the earliest.
    if (it->second.sentFrame >= engine_.frameCount) {
      later.push_back(std::move(f));
      continue;
    }
    due.emplace_back(std::move(it->second.request), std::move(f.outcome));
    inflight_.erase(it);
  }
  ready_ = std::move(later);
  // Listeners may send new requests; the maps are settled before any of them runs.
  for (auto& [request, outcome] : due) {
    if (outcome.result != WebResult::Success)
      Log::Warning("[WebRequest] " + Describe(*request) + " failed: " + outcome.error);
    request->Complete(std::move(outcome), /*raise=*/true);
  }
}

size_t WebService::OnData(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  size_t n = size * count;
  // The inner min keeps the unsigned subtraction from wrapping. With a cap of 100 and 90 bytes
  // received, 10 more bytes fit and 11 stop the transfer.
  if (n > t.cap - std::min(t.cap, t.received.size())) {
    t.tooLarge = true;
    return 0;  // any count other than n stops the transfer
  }
  t.received.append(data, n);
  return n;
}

// Returns false when the handle cannot be made or added. In the second case t.easy is set but not
// part of multi_, which Run has to clean up itself.
bool WebService::Attach(Transfer& t) {
  CURL* e = curl_easy_init();
  if (!e) return false;
  t.easy = e;
  const bool https = IsHttpsUrl(t.url);
  curl_easy_setopt(e, CURLOPT_URL, t.url.c_str());
  // Lets Run get from a finished easy handle back to its Transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
  // Keeps curl from using signals for time-outs, which do not mix with a worker thread.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(WebRequest::kMaxRedirects));
  // A request that starts on https may not be redirected down to http; one that starts on http may
  // go to either.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!t.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, t.caFile.c_str());
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t.timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, t.timeoutMs);
  // Refuses a response whose announced length is over the cap; OnData catches those that announce
  // none.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebService::OnData);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(e, CURLOPT_NOPROXY, kNoProxy);
  if (t.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The explicit size lets the body hold NUL bytes. curl does not copy the data set below, so
    // t.body must stay unchanged until the transfer ends.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.body.data());
    t.headerList = curl_slist_append(t.headerList, ("Content-Type: " + t.contentType).c_str());
    // A header name with nothing after the colon removes curl's own Expect header, and with it the
    // wait for a 100 Continue reply before a larger body.
    t.headerList = curl_slist_append(t.headerList, "Expect:");
  }
  for (auto& [name, value] : t.headers)
    t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
  if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
  return curl_multi_add_handle(multi_, e) == CURLM_OK;
}

WebRequest::Outcome WebService::Conclude(Transfer& t, CURLcode code) {
  WebRequest::Outcome o;
  long status = 0;
  if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  o.responseCode = status;
  // Checked first because a stop from OnData reaches here as a write error, which the switch below
  // would file under Other.
  if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    o.result = WebResult::DataProcessingError;
    o.failure = WebFailure::TooLarge;
    o.error = "the response is larger than the cap of " + std::to_string(t.cap) + " bytes";
    return o;
  }
  if (code == CURLE_OK) {
    // The body is kept for HTTP errors too, so callers can read what the server said with a 404.
    o.body = std::move(t.received);
    if (status >= 400) {
      o.result = WebResult::ProtocolError;
      o.failure = WebFailure::HttpStatus;
      o.error = "HTTP " + std::to_string(status);
    } else {
      o.result = WebResult::Success;
    }
    return o;
  }
  o.result = WebResult::ConnectionError;
  switch (code) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      o.failure = WebFailure::CannotConnect;
      break;
    case CURLE_OPERATION_TIMEDOUT:
      o.failure = WebFailure::Timeout;
      break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
      o.failure = WebFailure::Tls;
      break;
    default:
      o.failure = WebFailure::Other;
      break;
  }
  // curl may leave the buffer empty; the generic text for the code then stands in.
  std::string detail = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
  if (o.failure == WebFailure::Timeout)
    o.error = "timed out after " + Seconds(static_cast<double>(t.timeoutMs) / 1000.0) + " s (" + detail + ")";
  else
    o.error = detail;
  return o;
}

// Worker loop: take over the queued work under the lock, start and cancel transfers, let curl move
// data, report finished ones, then sleep until curl, a socket or a wake-up needs attention. The
// lock is never held during a transfer step or the poll.
void WebService::Run() {
  std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> active;
  // Ends a transfer: detaches its handle, destroys the Transfer, then queues the outcome for the
  // main thread. References to the Transfer are dead afterwards.
  auto finish = [&](std::uint64_t id, WebRequest::Outcome outcome) {
    auto it = active.find(id);
    if (it != active.end()) {
      if (it->second->easy) curl_multi_remove_handle(multi_, it->second->easy);
      active.erase(it);
    }
    std::lock_guard lock(mutex_);
    finished_.push_back({id, std::move(outcome)});
  };
  for (;;) {
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<std::uint64_t> cancels;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      incoming.swap(incoming_);
      cancels.swap(cancels_);
    }
    for (auto& t : incoming) {
      std::uint64_t id = t->id;
      Transfer& ref = *t;
      active[id] = std::move(t);
      if (!Attach(ref)) {
        WebRequest::Outcome o;
        o.result = WebResult::ConnectionError;
        o.failure = WebFailure::Other;
        o.error = "the transfer could not be set up";
        // This handle never joined multi_, so it is freed and cleared here to keep finish from
        // removing it.
        if (ref.easy) {
          curl_easy_cleanup(ref.easy);
          ref.easy = nullptr;
        }
        finish(id, std::move(o));
      }
    }
    // Runs after the incoming loop, so a request sent and aborted before the same pass is already
    // in active and its cancel is not lost.
    for (std::uint64_t id : cancels) {
      if (!active.contains(id)) continue;
      WebRequest::Outcome o;
      o.result = WebResult::ConnectionError;
      o.failure = WebFailure::Aborted;
      o.error = "aborted";
      finish(id, std::move(o));
    }
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      if (!t) continue;
      CURLcode code = msg->data.result;  // read before the handle is removed
      // Conclude builds the outcome and the id is copied before finish runs, which then destroys
      // *t.
      finish(t->id, Conclude(*t, code));
    }
    // Wake for curl's own timers (time-outs) as well as for sockets and wake-ups.
    long wait = 1000;
    curl_multi_timeout(multi_, &wait);
    // A negative wait means curl has no timer set. A wait of 0 skips the poll, since curl wants to
    // run again at once.
    if (wait < 0 || wait > 1000) wait = 1000;
    if (wait > 0) curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait), nullptr);
  }
  // Reached on shutdown. These transfers report nothing here; the service's destructor completes
  // their requests.
  for (auto& [id, t] : active)
    if (t->easy) curl_multi_remove_handle(multi_, t->easy);
  active.clear();
}

}  // namespace detail

// --- WebRequest ------------------------------------------------------------------

WebRequest::WebRequest(PassKey, std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)), id_(++detail::g_nextId) {}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::make_shared<WebRequest>(PassKey{}, "GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<FormField> fields) {
  return Post(std::move(url), FormEncode(fields), "application/x-www-form-urlencoded");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  auto r = std::make_shared<WebRequest>(PassKey{}, "POST", std::move(url));
  r->requestBody_ = std::move(body);
  r->contentType_ = std::move(contentType);
  return r;
}

WebRequest& WebRequest::SetTimeout(double seconds) {
  // Zero, negative, infinite and NaN values all fall back to the default, so a request cannot run
  // without a limit.
  timeoutSeconds_ = (seconds > 0 && std::isfinite(seconds)) ? seconds : kDefaultTimeoutSeconds;
  return *this;
}

WebRequest& WebRequest::SetMaxResponseBytes(std::size_t bytes) {
  maxResponseBytes_ = bytes;
  return *this;
}

WebRequest& WebRequest::SetCaFile(std::string path) {
  caFile_ = std::move(path);
  return *this;
}

WebRequest& WebRequest::SetHeader(std::string name, std::string value) {
  // A line break would start another header line, and a NUL would cut the C string given to curl.
  // The explicit length 3 keeps the NUL in the search set.
  auto bad = [](const std::string& s) { return s.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; };
  if (name.empty() || name.find(':') != std::string::npos || bad(name) || bad(value))
    throw std::invalid_argument("a request header may not hold line breaks, NUL or a colon in its name");
  headers_.emplace_back(std::move(name), std::move(value));
  return *this;
}

std::shared_ptr<WebRequest> WebRequest::Send() {
  auto self = shared_from_this();
  // A request is sent once; further calls return the same object without starting a second
  // transfer.
  if (sent_) return self;
  sent_ = true;
  auto service = detail::WebService::ForCurrentEngine();
  service_ = service;
  service->Start(self);
  return self;
}

void WebRequest::Abort() {
  if (!sent_ || IsDone()) return;
  if (auto service = service_.lock()) service->Abort(id_);
}

bool WebRequest::TransferFinished() const {
  if (IsDone()) return true;
  if (!sent_) return false;
  auto service = service_.lock();
  // A service that is gone counts as finished, since nothing is left to wait for.
  return !service || service->HasFinished(id_);
}

void WebRequest::SetDefaultCaFile(std::string path) {
  // Applies to the current engine only, starting its service if needed. Start reads the path, so
  // requests already sent keep the one they had.
  detail::WebService::ForCurrentEngine()->defaultCaFile = std::move(path);
}

void WebRequest::Complete(Outcome outcome, bool raise) {
  // The first outcome wins; later ones are ignored.
  if (IsDone()) return;
  result_ = outcome.result;
  failure_ = outcome.failure;
  responseCode_ = outcome.responseCode;
  body_ = std::move(outcome.body);
  error_ = std::move(outcome.error);
  // Dropping the listeners before Finish is what keeps a shutdown from calling back into game
  // code.
  if (!raise) OnCompleted.Clear();
  Finish();
}

std::string WebRequest::FormEncode(const std::vector<FormField>& fields) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  auto append = [](std::string& out, const std::string& text) {
    // Reading bytes as unsigned keeps c >> 4 within 0..15 for bytes above 127, so UTF-8 text is
    // escaped byte by byte. A space becomes %20: the field "a b" with value "1&2" gives
    // a%20b=1%262.
    for (unsigned char c : text) {
      bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '.' || c == '_' || c == '~';
      if (unreserved) {
        out += static_cast<char>(c);
      } else {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
      }
    }
  };
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += '&';
    append(out, fields[i].name);
    out += '=';
    append(out, fields[i].value);
  }
  return out;
}

}  // namespace kiln
