#pragma once

#include "shell/server/records.h"

namespace Vorla::Module::CommonScene {

bool IsUnderMaintenance(const Server::Init& init, std::int64_t nowMillis);

/// A version that is not numbers with dots between them forces nothing.
bool IsUpdateForced(const Server::Init& init, int versionCode, std::string_view version);

/// Year, month, day, hour and minute in local time, the last four with two digits.
std::vector<std::string> DateFields(std::int64_t unixMillis);

}  // namespace Vorla::Module::CommonScene
