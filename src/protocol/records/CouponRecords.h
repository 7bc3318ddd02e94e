/*
 * Describes won coupons as plain data: one record for a coupon's code, texts and claim details,
 * and one that wraps the list.
 */
#pragma once

#include "protocol/Record.h"

namespace kestrova {

// A coupon code that the user has won.
struct DataFreeKickCoupon
{
    OptionalText Code{};
    OptionalText FreeKickTitle{};
    // Has no value until a claim time is set.
    std::optional<DateTime> ClaimedAt{};
    OptionalText TermsAndConditionsLink = QString();
    OptionalText ClaimButtonText = QString();
    OptionalText ClaimButtonColor = QString();
    OptionalText BackgroundColor = QString();
    OptionalText BackgroundImage = QString();
    OptionalText ClaimUrl = QString();
    OptionalText TermsAndConditionsText = QString();

    WIRE_RECORD(DataFreeKickCoupon, Code, FreeKickTitle, ClaimedAt, TermsAndConditionsLink, ClaimButtonText,
                ClaimButtonColor, BackgroundColor, BackgroundImage, ClaimUrl, TermsAndConditionsText)
};

// The user's coupons.
struct DataFreeKickCoupons
{
    // std::in_place creates the list at once, so a fresh record holds a list of no coupons rather
    // than no list.
    OptionalList<DataFreeKickCoupon> Coupons{std::in_place};

    WIRE_RECORD(DataFreeKickCoupons, Coupons)
};

} // namespace kestrova
