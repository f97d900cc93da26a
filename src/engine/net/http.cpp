/*
 * Runs HTTP requests through curl's multi interface, a step each frame, without blocking the game.
 * Send makes a Job and either starts it or fails it on the spot; BeginFrame pumps curl, takes out
 * the jobs that no longer run and delivers them. A Job owns its easy handle and headers, and
 * shares an HttpTransfer with the caller, who may keep it after the Job is gone. All jobs share
 * the client's multi handle, so they must be destroyed before it, which the order of Http's fields
 * ensures.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 10;
constexpr long kStallSeconds = 15;
constexpr long kFirstErrorStatus = 400;
/// What a request with a pace has before its answer must be coming at that pace.
constexpr double kPaceGraceSeconds = 5;

}  // namespace

struct Http::Client {
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

class Http::Job {
public:
    explicit Job(Callback<const HttpResponse&> onDone) : _onDone(std::move(onDone)) {}
    // The easy handle must leave the multi handle before it is freed, and the header list must
    // outlive the easy handle, since curl keeps only a pointer to it. A job that failed before
    // Start has neither, and curl ignores the nulls.
    ~Job() {
        if (_easy) curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    const std::shared_ptr<HttpTransfer>& Transfer() const { return _transfer; }
    bool IsRunning() const { return _isRunning; }
    bool Drives(const CURL* easy) const { return easy == _easy; }

    void Start(CURLM* multi, const HttpRequest& request) {
        _multi = multi;
        _easy = curl_easy_init();
        _largestAnswer = request.largestAnswer;
        // Lets curl refuse an answer by its announced size, before the body comes. The limit is
        // clamped first, because a larger one would turn negative in curl's signed type.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(
                                           _largestAnswer, std::numeric_limits<curl_off_t>::max())));
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // Keeps curl from using signals for its timeouts, which do not go well with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Else giving up on a request would wait for its name lookup, and freeze the game.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // Curl takes 0 as no limit, so such a request gets stall limits instead: it fails when
        // connecting takes over 15 seconds, or when less than a byte a second arrives for that
        // long.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        if (request.timeout == 0) {
            Set(CURLOPT_CONNECTTIMEOUT, kStallSeconds);
            Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
            Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        }
        if (request.method == HttpRequest::Method::Head) Set(CURLOPT_NOBODY, 1L);
        if (request.method == HttpRequest::Method::Post) {
            // The size has to be set before the copy is made; otherwise curl measures the body up
            // to its first zero byte and cuts binary data short.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        for (const auto& [name, value] : request.headers) {
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
        Set(CURLOPT_WRITEFUNCTION, &Job::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.slowestPace > 0) {
            _slowestPace = static_cast<double>(request.slowestPace);
            _startedAt = std::chrono::steady_clock::now();
            Set(CURLOPT_XFERINFOFUNCTION, &Job::KeepPace);
            Set(CURLOPT_XFERINFODATA, this);
            // Curl calls the progress function only when this is switched off.
            Set(CURLOPT_NOPROGRESS, 0L);
        }
        // A job that could not be added counts as finished, so the next BeginFrame delivers its
        // error like any other.
        _isRunning = curl_multi_add_handle(multi, _easy) == CURLM_OK;
        if (!_isRunning) Fail("Cannot start the request");
    }

    void Finish(CURLcode result) {
        // The first two results come from the job's own callbacks as well: Receive refusing bytes
        // ends in a write error, KeepPace returning 1 in an abort.
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED)
            return Fail("The answer is too large");
        if (result == CURLE_ABORTED_BY_CALLBACK) return Fail("The answer came too slowly");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse& response = _transfer->response;
        response.status = static_cast<int>(status);
        response.contentLength = AnnouncedSize();
        // Curl reports an HTTP error as a success, so the status is checked here; the body
        // received so far stays in the response.
        if (status >= kFirstErrorStatus) response.error = "HTTP " + std::to_string(status);
        _isRunning = false;
    }

    // Replaces the whole response, so that a partly received body is dropped and the status goes
    // back to 0.
    void Fail(std::string error) {
        _transfer->response = {.error = std::move(error)};
        _isRunning = false;
    }

    // The transfer is marked as done before the callback runs, so both ways of looking agree
    // inside it.
    void Deliver() {
        _transfer->isDone = true;
        _onDone(_transfer->response);
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); }

    // Stays -1 when the server has announced no size.
    long AnnouncedSize() const {
        curl_off_t size = -1;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
        return size;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
        const Job& job = *static_cast<Job*>(receiver);
        std::string& body = job._transfer->response.body;
        // Taking fewer bytes than were offered makes curl stop the transfer. This also holds
        // answers without an announced size to the limit: with a limit of 100 and 90 bytes stored,
        // a chunk of 20 is refused whole.
        if (body.size() + count > job._largestAnswer) return 0;
        body.append(bytes, count);
        if (const long size = job.AnnouncedSize(); size > 0) {
            job._transfer->progress = static_cast<float>(body.size()) / static_cast<float>(size);
        }
        return count;
    }

    /// Gives up once the answer has taken longer than its announced size allows. No size is taken to be
    /// larger than the largest answer, whatever the server says.
    static int KeepPace(void* receiver, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
        const Job& job = *static_cast<Job*>(receiver);
        const auto largest = static_cast<double>(job._largestAnswer);
        const double size = total > 0 ? std::min(static_cast<double>(total), largest) : largest;
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - job._startedAt;
        // The limit is on the total time, not the current speed. At a pace of 100,000 bytes a
        // second, an announced 1,000,000 bytes may take 5 + 10 = 15 seconds. A nonzero result
        // tells curl to abort.
        return taken.count() > kPaceGraceSeconds + size / job._slowestPace ? 1 : 0;
    }

    Callback<const HttpResponse&> _onDone;
    std::shared_ptr<HttpTransfer> _transfer = std::make_shared<HttpTransfer>();
    CURLM* _multi = nullptr;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    std::size_t _largestAnswer = 0;
    double _slowestPace = 0;
    std::chrono::steady_clock::time_point _startedAt;
    bool _isRunning = false;
};

// Defined here, where Client and Job are complete, because the unique pointers in Http need that
// to destroy them.
Http::Http() = default;

Http::~Http() = default;

// Never calls onDone itself, not even for a bad address, so the caller can finish its own setup
// first.
std::shared_ptr<const HttpTransfer> Http::Send(const HttpRequest& request,
                                               Callback<const HttpResponse&> onDone) {
    Job& job = *_jobs.emplace_back(std::make_unique<Job>(std::move(onDone)));
    if (IsWebAddress(request.url)) {
        if (!_client) _client = std::make_unique<Client>();
        job.Start(_client->multi, request);
    } else {
        job.Fail("Not an http or https address");
    }
    return job.Transfer();
}

int Http::InFlight() const {
    return static_cast<int>(std::ranges::count_if(_jobs, &Job::IsRunning));
}

void Http::BeginFrame() {
    // A running job implies that the client exists, which Pump relies on; with none running, curl
    // is left alone.
    if (InFlight() > 0) Pump();

    // Taken out first, because a callback may send new requests.
    std::vector<std::unique_ptr<Job>> finished;
    for (auto& job : _jobs) {
        if (!job->IsRunning()) finished.push_back(std::move(job));
    }
    std::erase(_jobs, nullptr);
    // The jobs, with their curl handles, live until every callback of this round has returned.
    for (const auto& job : finished) job->Deliver();
}

void Http::Pump() {
    int count = 0;
    curl_multi_perform(_client->multi, &count);
    // Finish leaves the handle in the multi handle, so the message stays readable; the Job's
    // destructor removes it later.
    while (const CURLMsg* message = curl_multi_info_read(_client->multi, &count)) {
        for (const auto& job : _jobs) {
            if (message->msg == CURLMSG_DONE && job->Drives(message->easy_handle))
                job->Finish(message->data.result);
        }
    }
}

}  // namespace Engine
