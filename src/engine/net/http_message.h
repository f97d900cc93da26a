#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

/// Whether the text is an http or https address without spaces or control characters.
bool IsWebAddress(std::string_view text);

/// Fields that are sent in the order in which they were added; serves as a query too.
class HttpForm {
public:
    HttpForm& Add(std::string_view name, std::string_view value);
    HttpForm& Add(std::string_view name, long value);
    const std::string& Encoded() const { return _encoded; }

private:
    std::string _encoded;
};

struct HttpRequest {
    enum class Method { Get, Head, Post };

    static HttpRequest Get(std::string url, float timeout);
    static HttpRequest Head(std::string url, float timeout);
    static HttpRequest Post(std::string url, const HttpForm& form, float timeout);
    static HttpRequest Post(std::string url, std::string body, std::string contentType, float timeout);

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Real seconds for the whole request. With 0 it fails only when it stalls.
    float timeout = 0;
    /// A longer answer fails the request, and so does one that announces more, as soon as it does.
    std::size_t largestAnswer = std::size_t{8} << 20;
    /// Bytes a second that the answer must average, after a few seconds' grace, or it fails: the time it may
    /// take fits the size it announces, or the largest answer when it announces none. 0 for no such limit.
    std::size_t slowestPace = 0;
};

struct HttpResponse {
    /// Neither a network error nor an HTTP error.
    bool Ok() const { return error.empty(); }

    /// 0 when no complete answer came.
    int status = 0;
    /// An HTTP error's body is kept; after a network error it is empty.
    std::string body;
    std::string error;
    /// The size that the answer announced, or -1.
    long contentLength = -1;
};

}  // namespace Engine
