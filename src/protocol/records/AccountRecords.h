#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// The profile form; it travels both ways.
struct ReceiveSendDataSetAccountInfo
{
    RegistrationTypes registrationType{};
    OptionalText firstName{};
    OptionalText lastName{};
    std::optional<DateTime> birthDate{};
    std::optional<int> genderId{};
    OptionalText email{};
    OptionalText phone{};
    std::optional<Guid> countryId{};
    std::optional<Guid> cityId{};
    std::optional<Guid> provinceId{};
    OptionalText addressDetails{};
    std::optional<Guid> supportedTeamId{};
    bool hasACar{};
    std::optional<Guid> carBrandId{};
    std::optional<Guid> countryIdForPhone{};
    std::optional<bool> VerifiedPhoneNumber{};
    std::optional<bool> VerifiedEmail{};

    // What the account screen holds, in the order of its fields. Ids are texts, empty for no choice.
    struct Form
    {
        QString firstName{};
        QString lastName{};
        QString genderId{};
        QString email{};
        QString countryIdForPhone{};
        QString phone{};
        QString countryId{};
        QString cityId{};
        QString addressDetails{};
        QString supportedTeamId{};
        bool hasACar{};
        QString carBrandId{};
        std::optional<DateTime> birthDate{};
        bool VerifiedPhoneNumber{};
        bool VerifiedEmail{};
    };

    // Throws std::invalid_argument for an id that is neither empty nor a Guid.
    static ReceiveSendDataSetAccountInfo FromForm(const Form& form);

    WIRE_RECORD(ReceiveSendDataSetAccountInfo, Gap<1>, registrationType, Secret(firstName), Secret(lastName),
                Secret(birthDate), Personal(genderId), Secret(email), Secret(phone), countryId, Personal(cityId),
                Personal(provinceId), Secret(addressDetails), Personal(supportedTeamId), Personal(hasACar),
                Personal(carBrandId), countryIdForPhone, VerifiedPhoneNumber, VerifiedEmail)
};

using IReadOnlyAccountInfoData = const ReceiveSendDataSetAccountInfo;

// The ways in which the user may be contacted.
struct ReceiveDataPermissions
{
    bool isNotificationAllowed{};
    bool isSmsAllowed{};
    bool isEmailAlowed{};

    WIRE_RECORD(ReceiveDataPermissions, isNotificationAllowed, isSmsAllowed, isEmailAlowed)
};

// Whether a profile change or a verification was accepted, and whether it earned a gift.
struct DataProfileUpdate
{
    bool UpdatedProfile{};
    bool ProfileUpdateGift{};

    WIRE_RECORD(DataProfileUpdate, UpdatedProfile, ProfileUpdateGift)
};

// A promotion code as typed.
struct DataSendPromotionCode
{
    OptionalText Code{};
    Guid MissionId{}; // empty unless a mission's code field sent it

    WIRE_RECORD(DataSendPromotionCode, Code, MissionId)
};

// The message for an accepted promotion code.
struct DataPromotionCodeResponse
{
    bool IsSuccess{};
    OptionalText Message{};

    WIRE_RECORD(DataPromotionCodeResponse, IsSuccess, Message)
};

// The joker that the user picked from a referral gift.
struct DataReferenceGiftResponse
{
    Guid UserReferenceId{};
    OptionalText ProductId{};

    WIRE_RECORD(DataReferenceGiftResponse, UserReferenceId, ProductId)
};

// No message of this client carries the records below.

struct SendDataContactMessage
{
    OptionalText message{};
    std::optional<Guid> messageSubjectId{};
    std::optional<Guid> messageDetailId{};

    WIRE_RECORD(SendDataContactMessage, message, messageSubjectId, messageDetailId)
};

struct DataSetReferenceCode
{
    OptionalText campaignName{};
    OptionalText code{};

    WIRE_RECORD(DataSetReferenceCode, campaignName, code)
};

struct DataShare
{
    OptionalText url{};
    bool isUserEarnedShareBudget{};

    WIRE_RECORD(DataShare, url, isUserEarnedShareBudget)
};

struct DataApproveShareBudgetRequest
{
    std::optional<Guid> WeekId{};
    OptionalText Target{};

    WIRE_RECORD(DataApproveShareBudgetRequest, WeekId, Target)
};

} // namespace kestrova
