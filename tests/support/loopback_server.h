#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port. Paths without an answer get 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path with its query, as sent.
        std::string target;
        std::string body;
        std::string contentType;
        /// The decoded fields of the query and of a form.
        std::map<std::string, std::string> fields;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::string location = {};
        /// Announces the whole body but hangs up half-way.
        bool isCutOff = false;
        /// Sends the body a byte at a time, this many a second. 0 for all at once.
        int bytesPerSecond = 0;
        /// With `bytesPerSecond`: the size announced, when it is not the body's, which then repeats; 0
        /// announces none.
        std::optional<std::size_t> announcedSize = {};
    };

    LoopbackServer();
    ~LoopbackServer();

    /// An address on which nothing listens.
    static std::string RefusedUrl();
    std::string Url(const std::string& path = "") const;

    void Answer(const std::string& path, std::string body, int status = 200);
    /// The handler runs on one of the server's threads.
    void AnswerWith(const std::string& path, std::function<Reply(const Request&)> handler);
    /// Requests for the path get no answer until Release.
    void Hold(const std::string& path);
    void Release(const std::string& path);

    std::vector<Request> Requests(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
