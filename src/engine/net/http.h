#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "engine/net/http_message.h"

namespace Engine {

/// A request under way, for those who would rather look than be called.
struct HttpTransfer {
    bool isDone = false;
    /// From 0 to 1, when the answer has announced its size.
    float progress = 0;
    HttpResponse response;
};

/// The HTTP client: http and https only, redirects too, with certificates verified.
/// Answers come at the start of a later frame, also when the address is no good.
class Http : public Service {
public:
    Http();
    ~Http() override;

    /// The request runs to its end even if the callback's owner goes.
    std::shared_ptr<const HttpTransfer> Send(const HttpRequest& request,
                                             Callback<const HttpResponse&> onDone = {});

    /// How many requests are waiting for the network.
    int InFlight() const;

    void BeginFrame() override;

private:
    struct Client;
    class Job;

    void Pump();

    std::unique_ptr<Client> _client;  // Made by the first request: starting curl takes time.
    std::vector<std::unique_ptr<Job>> _jobs;
};

}  // namespace Engine
