/*
 * Runs HTTP requests through one curl multi handle without threads. send wraps each request in an
 * Exchange and gives the caller a Handle that owns it, while the client keeps a weak pointer, so
 * dropping the Handle cancels the request. poll lets curl move the transfers on, copies their
 * outcomes into the exchanges and then has each one tell its news. Callbacks therefore run outside
 * curl, in the order status, progress, reply. await sleeps between polls unless an outcome is
 * already waiting to be told.
 */
#include "desktop/web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>

#include "desktop/owned.h"
#include "package/url_encoding.h"

namespace vaultmere::desktop {
namespace {

constexpr long connectSeconds = 20;
constexpr long stallSeconds = 30;
constexpr long mostRedirects = 5;
// 256 shifted left by 20 bits is 268,435,456 bytes. append refuses the chunk that would pass it,
// which fails the transfer.
constexpr std::size_t largestBody = std::size_t{256} << 20;

constexpr bool successful(int status) {
    return status / 100 == 2;
}

/// Informational replies and redirects are followed by another reply.
constexpr bool conclusive(int status) {
    return successful(status) || status / 100 >= 4;
}

std::string formBody(const platform::Form& form) {
    std::string body;
    for (const auto& field : form) {
        if (!body.empty()) body += '&';
        body += urlEncoded(field.first) + '=' + urlEncoded(field.second);
    }
    return body;
}

// The event that send reports. "form" is present just when the request has fields, in which case
// the method is POST.
Json describe(const platform::Request& request) {
    Json event{{"url", request.url}, {"method", request.form.empty() ? "GET" : "POST"}};
    for (const auto& field : request.form) event["form"][field.first] = field.second;
    return event;
}

}  // namespace

/// One request. Curl's callbacks only take notes; the game hears of them in tell(), where it may do anything.
class WebClient::Exchange {
public:
    Exchange(std::shared_ptr<void> multi, platform::Request request)
        : multi_(std::move(multi)), request_(std::move(request)) {
        // Without a URL or an easy handle nothing is given to curl. The outcome is noted at once,
        // and the next poll reports the failure through onReply, so send never calls back into its
        // caller.
        if (request_.url.empty() || !easy_) {
            outcome_ = CURLE_URL_MALFORMAT;
            return;
        }
        configure();
        if (curl_multi_add_handle(multi_.get(), easy_.get()) != CURLM_OK) outcome_ = CURLE_FAILED_INIT;
    }
    // Curl holds the addresses of this object and of its reply body, so an exchange must stay
    // where it was made.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    // The handle has to leave the multi before easy_ cleans it up. multi_ is declared before
    // easy_, so it outlives it even when the client has gone first.
    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    static void finish(CURL* easy, CURLcode outcome) {
        void* exchange = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &exchange);
        static_cast<Exchange*>(exchange)->outcome_ = outcome;
    }

    bool over() const { return over_; }
    bool finished() const { return outcome_.has_value(); }
    void cancel() { over_ = true; }

    /// Any of the callbacks may cancel.
    void tell() {
        // Each callback may set over_ by dropping the Handle, so it is tested again before every
        // step. A status of 0 means that none has been told yet.
        if (!over_ && reply_.status == 0) tellStatus();
        if (!over_ && reply_.body.size() > toldBytes_) tellProgress();
        if (over_ || !outcome_) return;
        // Set before the callback, so that a request made or a busy() asked from inside onReply
        // finds this exchange done.
        over_ = true;
        reply_.ok = *outcome_ == CURLE_OK && successful(reply_.status);
        if (request_.onReply) request_.onReply(reply_);
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    // Redirects may lead from http to https but not from https down to http. A transfer that moves
    // less than one byte a second for stallSeconds is given up; there is no limit on the total
    // time, so a long download may go on while data arrives.
    void configure() {
        const std::string& url = request_.url;
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a slow name lookup.
        // A configured proxy could not reach this machine's own loopback address.
        if (url.starts_with("http://127.0.0.1:")) set(CURLOPT_NOPROXY, "127.0.0.1");
        // The copying option is needed because the encoded form is a temporary that is gone after
        // this statement. Setting it also turns the request into a POST.
        if (!request_.form.empty()) set(CURLOPT_COPYPOSTFIELDS, formBody(request_.form).c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, &reply_.body);
        set(CURLOPT_WRITEFUNCTION, &append);
    }

    static std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Returning the error value rather than count makes curl end the transfer with a write
        // error.
        if (body.size() + count > largestBody) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    void tellStatus() {
        long code = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        // A 302 is held back while curl follows it, but is told if the transfer ends there, as
        // when there are too many redirects. A connection that failed before any reply has code 0,
        // so onStatus is not called.
        if (status == 0 || !(conclusive(status) || outcome_)) return;
        reply_.status = status;
        if (request_.onStatus) request_.onStatus(status);
    }

    void tellProgress() {
        curl_off_t total = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Noted before the callback. Chunks that arrived within one poll are told as one step.
        toldBytes_ = reply_.body.size();
        // Curl gives -1 for an unknown length, which is passed on as 0.
        if (request_.onProgress) request_.onProgress(toldBytes_, total > 0 ? static_cast<std::size_t>(total) : 0);
    }

    std::shared_ptr<void> multi_;
    platform::Request request_;
    platform::Reply reply_;
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    // Empty while the transfer runs. Having an outcome is not the same as being over: that comes
    // when tell has reported it or the Handle is gone.
    std::optional<CURLcode> outcome_;
    std::size_t toldBytes_ = 0;
    bool over_ = false;
};

// The caller's end of an exchange. Cancelling in the destructor matters when poll holds the
// exchange too, as it does while a callback runs: no further callback follows.
class WebClient::Handle final : public platform::Transfer {
public:
    explicit Handle(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() override { exchange_->cancel(); }

private:
    std::shared_ptr<Exchange> exchange_;
};

// The multi is shared with the exchanges, so a Handle may outlive the client.
WebClient::WebClient(const EventSink& events) : events_(events), multi_(curl_multi_init(), curl_multi_cleanup) {}

std::unique_ptr<platform::Transfer> WebClient::send(platform::Request request) {
    if (!request.url.empty()) events_.report("request", describe(request));
    auto exchange = std::make_shared<Exchange>(multi_, std::move(request));
    exchanges_.push_back(exchange);
    return std::make_unique<Handle>(std::move(exchange));
}

bool WebClient::busy() const {
    return std::any_of(exchanges_.begin(), exchanges_.end(), [](const std::weak_ptr<Exchange>& weak) {
        const auto exchange = weak.lock();
        return exchange && !exchange->over();
    });
}

void WebClient::poll() {
    if (exchanges_.empty()) return;
    int remaining = 0;
    curl_multi_perform(multi_.get(), &remaining);
    // Outcomes are noted before anything is told, so a transfer that ended in this call is also
    // reported in it.
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &remaining)) {
        if (message->msg == CURLMSG_DONE) Exchange::finish(message->easy_handle, message->data.result);
    }
    // A copy, because callbacks send new requests.
    for (const auto& weak : std::vector(exchanges_)) {
        // The locked pointer keeps the exchange alive while its own callback destroys the Handle.
        if (const auto exchange = weak.lock()) exchange->tell();
    }
    std::erase_if(exchanges_,
                  [](const std::weak_ptr<Exchange>& weak) { return weak.expired() || weak.lock()->over(); });
}

void WebClient::await(std::chrono::milliseconds longest) {
    // An exchange that failed in its constructor has nothing for curl to wake up for, so sleeping
    // would delay its reply by the whole wait.
    const bool ready = std::any_of(exchanges_.begin(), exchanges_.end(), [](const std::weak_ptr<Exchange>& weak) {
        const auto exchange = weak.lock();
        return exchange && exchange->finished();
    });
    if (!ready) curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

}  // namespace vaultmere::desktop
