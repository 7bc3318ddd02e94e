#pragma once

#include "core/Guid.h"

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

namespace PanelPartnerCardOtpProvider {
struct Data
{
    CardAddRemoveState removeState{};
    QString cardNo{};
    QString plateNo{};
};
} // namespace PanelPartnerCardOtpProvider

} // namespace kestrova
