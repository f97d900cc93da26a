#pragma once

#include <string>

namespace Vorla::Module::Localize {

enum class EDeliveryError {
    NoError = 0,
    AppUnavailable = 1,
    BundleUnavailable = 2,
    NetworkError = 3,
    AccessDenied = 4,
    InsufficientStorage = 7,
    AssetBundleLoadingError = 8,
    Canceled = 9,
    InternalError = 10,
    PlayStoreNotFound = 11,
    NetworkUnrestricted = 12,
    AppNotOwned = 13,
};

std::string NameOf(EDeliveryError code);

/// How the loading of a language pack ended.
class bundleRequestError {
public:
    bundleRequestError() = default;
    explicit bundleRequestError(EDeliveryError code) : aosErrorInfo(code) {}
    explicit bundleRequestError(std::string text) : iosErrorInfo(std::move(text)) {}
    virtual ~bundleRequestError() = default;

    virtual std::string GetErrorStringOrEmpty() const;
    static std::string GetDefaultError() { return "Failed to Load Bundle"; }

    EDeliveryError aosErrorInfo = EDeliveryError::NoError;
    std::string iosErrorInfo;
};

/// The delivery service's verdict. A code that has no sentence gives the empty text.
class AosBundleLoadErrorInfo : public bundleRequestError {
public:
    explicit AosBundleLoadErrorInfo(EDeliveryError code) : bundleRequestError(code) {}

    std::string GetErrorStringOrEmpty() const override;
};

}  // namespace Vorla::Module::Localize
