/*
 * Answers HTTP requests on a loopback port with replies that a test sets by path. Every request
 * goes through State::Serve on a server thread: it is noted, waits while its path is held, and is
 * answered from the handler table. The constructor's lambda then turns the reply into a whole,
 * slow or broken-off response. One mutex guards the tables that the test's thread and the server's
 * threads share.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

struct LoopbackServer::State {
    // Notes the request before waiting, so that Requests also shows one that is still held. The
    // handler is looked up after the wait, so an answer set in the meantime counts. It runs with
    // the mutex locked, and so must not call a method that locks it again, such as Hold or
    // Requests.
    Reply Serve(const Request& request) {
        std::unique_lock lock(mutex);
        requests[request.path].push_back(request);
        released.wait(lock, [&] { return isStopping || !held.contains(request.path); });
        const auto handler = handlers.find(request.path);
        return handler != handlers.end() ? handler->second(request) : Reply{"", 404};
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::map<std::string, std::vector<Request>> requests;
    std::set<std::string> held;
    bool isStopping = false;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const auto serve = [this](const httplib::Request& in, httplib::Response& out) {
        const Reply reply = _state->Serve({in.method,
                                           in.path,
                                           in.target,
                                           in.body,
                                           in.get_header_value("Content-Type"),
                                           {in.params.begin(), in.params.end()}});
        out.status = reply.status;
        if (!reply.location.empty()) out.set_header("Location", reply.location);
        if (reply.bytesPerSecond > 0) {
            // At 4 bytes a second, each byte waits 1,000,000 / 4 = 250,000 microseconds.
            const auto pause = std::chrono::microseconds(1'000'000 / reply.bytesPerSecond);
            // Runs after the request handler has returned, so it keeps its own copy of the body.
            // The offset wraps round: with the body "abc", offset 4 sends "b".
            const auto drip = [body = reply.body, pause](std::size_t offset, httplib::DataSink& sink) {
                std::this_thread::sleep_for(pause);
                return sink.write(body.data() + offset % body.size(), 1);
            };
            const std::size_t size = reply.announcedSize.value_or(reply.body.size());
            // Nothing here calls the sink's done, so the chunked stream has no end of its own.
            if (size == 0) {
                out.set_chunked_content_provider("application/octet-stream", drip);
            } else {
                out.set_content_provider(size, "application/octet-stream",
                                         [drip](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             return drip(offset, sink);
                                         });
            }
            return;
        }
        if (!reply.isCutOff) {
            out.set_content(reply.body, "application/octet-stream");
            return;
        }
        // The full length is announced, but of 10 bytes 5 are written, and returning false breaks
        // the transfer off.
        out.set_content_provider(reply.body.size(), "application/octet-stream",
                                 [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), body.size() / 2);
                                     return false;
                                 });
    };
    _state->server.Get(".*", serve).Post(".*", serve);
    // An idle connection would hold up the server's shutdown.
    _state->server.set_keep_alive_max_count(1);
    // Bound before the thread starts, so that Url has its port as soon as the constructor returns.
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

// Held requests are let go first: a thread still waiting in Serve would keep the server from
// finishing, and the join would not return.
LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_state->mutex);
        _state->isStopping = true;
    }
    _state->released.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::RefusedUrl() {
    return "http://127.0.0.1:1";
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    AnswerWith(path, [reply = Reply{std::move(body), status}](const Request&) { return reply; });
}

void LoopbackServer::AnswerWith(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::lock_guard lock(_state->mutex);
    _state->handlers[path] = std::move(handler);
}

void LoopbackServer::Hold(const std::string& path) {
    const std::lock_guard lock(_state->mutex);
    _state->held.insert(path);
}

void LoopbackServer::Release(const std::string& path) {
    const std::lock_guard lock(_state->mutex);
    _state->held.erase(path);
    // All paths share one condition variable, so every waiting request wakes and checks its own
    // path again.
    _state->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(_state->mutex);
    // A copy, taken under the lock. A path that was not requested gives an empty list.
    return _state->requests[path];
}
