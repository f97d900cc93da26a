/*
 * Turns delivery error codes into a short name for the log and a full sentence for the caller.
 * Both come from one table, so a new code needs a row there to get either. NoError has no row on
 * purpose of neither lookup: it counts as a code without text.
 */
#include "module/localize/bundle_request_error.h"

#include <algorithm>

#include <fmt/core.h>

namespace Vorla::Module::Localize {
namespace {

struct ErrorText {
    EDeliveryError code;
    const char* name;
    const char* sentence;
};

using enum EDeliveryError;

constexpr char kErrorHeader[] = "Failed to Load Bundle ({0}) : {1}";
constexpr ErrorText kErrorTexts[] = {
    {AppUnavailable, "AppUnavailable", "The requesting app is unavailable."},
    {BundleUnavailable, "BundleUnavailable", "The requested asset pack is unavailable."},
    {NetworkError, "NetworkError", "Network error. Unable to obtain asset pack details."},
    {AccessDenied, "AccessDenied",
     "Download not permitted under current device circumstances, for example the app is running in the "
     "background."},
    {InsufficientStorage, "InsufficientStorage",
     "Asset pack installation failed due to insufficient storage."},
    {AssetBundleLoadingError, "AssetBundleLoadingError", "AssetBundle failed to load."},
    {Canceled, "Canceled",
     "The download was cancelled, likely by the user cancelling the download notification."},
    {InternalError, "InternalError", "Unknown error retrieving asset pack."},
    {PlayStoreNotFound, "PlayStoreNotFound",
     "The Play Store app is either not installed or not the official version."},
    {NetworkUnrestricted, "NetworkUnrestricted", "no asset packs are waiting for Wi-Fi."},
    {AppNotOwned, "AppNotOwned",
     "The app isn't owned by any user on this device. An app is \"owned\" if it has been acquired from the "
     "Play Store."},
};

// A linear search by code. Null stands for a code without a row, and both callers must check for
// it.
const ErrorText* Find(EDeliveryError code) {
    const auto* found = std::ranges::find(kErrorTexts, code, &ErrorText::code);
    return found == std::end(kErrorTexts) ? nullptr : found;
}

}  // namespace

std::string NameOf(EDeliveryError code) {
    // A code without a row is given as its number, so NoError becomes "0".
    const ErrorText* text = Find(code);
    return text ? text->name : std::to_string(static_cast<int>(code));
}

std::string bundleRequestError::GetErrorStringOrEmpty() const {
    // The base class gives the same text whatever its fields hold: "Failed to Load Bundle () :
    // unknown".
    return fmt::format(kErrorHeader, "", "unknown");
}

std::string AosBundleLoadErrorInfo::GetErrorStringOrEmpty() const {
    // NetworkError gives "Failed to Load Bundle (NetworkError) : Network error. Unable to obtain
    // asset pack details.", while NoError is not in the table and gives the empty text.
    const ErrorText* text = Find(aosErrorInfo);
    return text ? fmt::format(kErrorHeader, text->name, text->sentence) : "";
}

}  // namespace Vorla::Module::Localize
