// The names the SDKs' enumerations are logged by.
#include "platform/sdk/GameServices.h"
#include "platform/sdk/Review.h"

namespace sdk {

// Returns string literals, so the caller may keep the pointer and must not free it. With no
// default case, compilers that check enum switches can warn when a new status lacks a name.
const char* SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::UiSignInRequired:
            return "UiSignInRequired";
        case SignInStatus::DeveloperError:
            return "DeveloperError";
        case SignInStatus::NetworkError:
            return "NetworkError";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::AlreadyInProgress:
            return "AlreadyInProgress";
        case SignInStatus::Failed:
            return "Failed";
        case SignInStatus::NotAuthenticated:
            return "NotAuthenticated";
    }
    // Reached only by a value that matches no case, such as one cast from an integer.
    return "Unknown";
}

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
    }
    // The codes run from 0 to 3, so a cast value of 7, say, ends here.
    return "Unknown";
}

}  // namespace sdk
