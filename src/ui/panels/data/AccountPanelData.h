#pragma once

#include "core/Guid.h"

#include <functional>

// What the sign-in and code-entry screens open with.
namespace kestrova {

enum class PanelOnsetState
{
    Login,
    Register
};

enum class GsmState
{
    GsmSignIn,
    GsmSignUp
};

/// Which contact of the account a code verifies.
enum class OtpType
{
    OtpGsm,
    OtpMail
};

enum class CardAddRemoveState
{
    Add,
    Remove
};

namespace PanelOnsetProvider {
struct Data
{
    PanelOnsetState state{};
};
} // namespace PanelOnsetProvider

namespace PanelGsmOtpProvider {
struct Data
{
    GsmState state{};
    QString phoneNumber{};
    QString countryCode{};
    Guid countryId{};
};
} // namespace PanelGsmOtpProvider

namespace PanelGsmLinkYourAccountOtpProvider {
struct Data
{
    Guid countryId{};
    QString countryCode{};
    QString phoneNumber{};
};
} // namespace PanelGsmLinkYourAccountOtpProvider

/// The account form's request to verify its phone number or e-mail address, once the server has sent the code.
namespace PanelGsmVerifiedOtpProvider {
struct Data
{
    OtpType type{};
    Guid countryId{};
    QString countryCode{}; // without the plus sign
    QString phoneNo{};
    QString mail{};
    /// With true once the contact is verified.
    std::function<void(bool)> onPhoneVerified{};
    std::function<void(bool)> onMailVerified{};
};
} // namespace PanelGsmVerifiedOtpProvider

namespace PanelPartnerCardOtpProvider {
struct Data
{
    CardAddRemoveState removeState{};
    QString cardNo{};
    QString plateNo{};
};
} // namespace PanelPartnerCardOtpProvider

} // namespace kestrova
