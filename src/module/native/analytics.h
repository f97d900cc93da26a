#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace Vorla::Module::Native {

/// Where analytics events end up: in the log. Nothing about the child leaves the machine.
class Analytics : public Engine::Service {
public:
    enum class Status { Available, Unavailable };
    using Parameters = std::vector<std::pair<std::string, std::int64_t>>;
    static constexpr char kValueParameter[] = "value";

    /// Answers at the start of the next frame, on the main thread.
    void CheckDependencies(Engine::Callback<Status> onChecked) { _onChecked = std::move(onChecked); }
    void LogEvent(const std::string& name, const Parameters& parameters = {}) const;

    void BeginFrame() override { std::exchange(_onChecked, {})(status); }

    Status status = Status::Available;

private:
    Engine::Callback<Status> _onChecked;
};

}  // namespace Vorla::Module::Native
