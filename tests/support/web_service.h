#pragma once

#include <cstdint>
#include <string>

/// What tests that play the web service share.
namespace WebService {

inline constexpr char kInit[] = "/rpc/mobile/nubari/main/init/v2/";
inline constexpr char kMoreApp[] = "/rpc/mobile/nubari/main/more_app/v2/";
inline constexpr char kReview[] = "/rpc/mobile/nubari/main/review";
inline constexpr char kShow[] = "/rpc/mobile/advertise/show";
inline constexpr char kClick[] = "/rpc/mobile/advertise/click";
inline constexpr char kEvent[] = "/rpc/mobile/advertise/event";

inline constexpr char kAppNotFound[] = R"({"success": "false", "data": "error: request app is not found"})";

/// An accepted answer with this `data`.
inline std::string Accepted(const std::string& data) {
    return R"({"success": "true", "data": )" + data + "}";
}

/// An accepted init answer that asks for an interstitial at most once in `interval` milliseconds.
std::string InterstitialsEvery(std::int64_t interval);
/// Gives the running game that answer, as if the service had just sent it.
void SwitchInterstitialsOn(std::int64_t interval);

/// A plain PNG file.
std::string Picture(int width, int height);

}  // namespace WebService
