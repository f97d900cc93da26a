/*
 * Builds requests and encodes text for them. The Get, Head and Post factories share MakeRequest,
 * and a form reaches the wire through HttpForm, which encodes each field as it is added, so its
 * text is ready at any time as a body or a query.
 */
#include "engine/net/http_message.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <strings.h>

namespace Engine {
namespace {

HttpRequest MakeRequest(HttpRequest::Method method, std::string url, float timeout) {
    HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.timeout = timeout;
    return request;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
    // curl takes a length of 0 as "up to the terminator".
    if (text.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    // Curl returns null when it fails, which becomes an empty string here. The text is copied
    // before curl_free releases the buffer.
    return encoded ? encoded.get() : "";
}

bool IsWebAddress(std::string_view text) {
    const auto hasScheme = [text](std::string_view scheme) {
        return text.size() > scheme.size() && ::strncasecmp(text.data(), scheme.data(), scheme.size()) == 0;
    };
    // Unsigned, because bytes from 0x80 up could otherwise be negative and count as control
    // characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::none_of(text.begin(), text.end(), isBlankOrControl);
}

HttpForm& HttpForm::Add(std::string_view name, std::string_view value) {
    // Adding a = 1 and then b = "x y" gives "a=1&b=x%20y".
    if (!_encoded.empty()) _encoded += '&';
    _encoded += UrlEncode(name) + '=' + UrlEncode(value);
    return *this;
}

HttpForm& HttpForm::Add(std::string_view name, long value) {
    return Add(name, std::to_string(value));
}

HttpRequest HttpRequest::Get(std::string url, float timeout) {
    return MakeRequest(Method::Get, std::move(url), timeout);
}

HttpRequest HttpRequest::Head(std::string url, float timeout) {
    return MakeRequest(Method::Head, std::move(url), timeout);
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form, float timeout) {
    return Post(std::move(url), form.Encoded(), "application/x-www-form-urlencoded", timeout);
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType, float timeout) {
    HttpRequest request = MakeRequest(Method::Post, std::move(url), timeout);
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", std::move(contentType));
    return request;
}

}  // namespace Engine
