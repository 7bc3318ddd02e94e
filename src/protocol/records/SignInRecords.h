#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// Proves who the user is with the stored session token.
struct SendDataAuthentication
{
    OptionalText udId{};
    OptionalText token{};
    std::optional<AvailableLanguages> language{};
    QualityTypes qualityTypes{};
    OsTypes osType{};
    OptionalText FirebaseToken{};
    OptionalText IP{};
    OptionalText CountryCode{};
    OptionalText Version{};
    OptionalText City{};

    WIRE_RECORD(SendDataAuthentication, udId, Secret(token), language, qualityTypes, osType, Secret(FirebaseToken),
                Secret(IP), CountryCode, Version, Personal(City))
};

// The e-mail sign-in form. Despite its name the client only sends it.
struct ReceiveDataLogin
{
    OptionalText email{};
    OptionalText password{};
    OptionalText udId{};
    std::optional<AvailableLanguages> language{};
    QualityTypes qualityTypes{};
    OsTypes osType{};
    OptionalText FirebaseToken{};
    OptionalText IP{};
    OptionalText CountryCode{};
    OptionalText Version{};
    OptionalText City{};

    WIRE_RECORD(ReceiveDataLogin, Secret(email), Secret(password), udId, language, qualityTypes, osType,
                Secret(FirebaseToken), Secret(IP), CountryCode, Version, Personal(City))
};

// Signs in with nothing but the device's identity.
struct DataLoginAsGuest
{
    OptionalText DeviceId{};
    std::optional<AvailableLanguages> Language{};
    kestrova::QualityTypes QualityTypes{};
    OsTypes OsType{};
    OptionalText FirebaseToken{};
    OptionalText IP{};
    OptionalText CountryCode{};
    OptionalText Version{};
    OptionalText City{};

    WIRE_RECORD(DataLoginAsGuest, Gap<1>, DeviceId, Gap<1>, Language, QualityTypes, OsType, Secret(FirebaseToken),
                Secret(IP), CountryCode, Version, Personal(City))
};

// Sign-in with the game-services account. The gap is left for the derived record.
struct LoginWithGoogleData
{
    OptionalText GoogleSocialId{};
    OptionalText DeviceId{};
    OptionalText Email{};
    std::optional<AvailableLanguages> Language{};
    QualityTypes qualityTypes{};
    OsTypes osType{};
    OptionalText FirebaseToken{};
    OptionalText IP{};
    OptionalText CountryCode{};
    OptionalText Version{};
    OptionalText City{};

    WIRE_RECORD(LoginWithGoogleData, GoogleSocialId, DeviceId, Secret(Email), Language, qualityTypes, osType, Gap<14>,
                Secret(FirebaseToken), Secret(IP), CountryCode, Version, Personal(City))
};

// Sign-up with the game-services account, the two consents and a referral number.
struct RegisterWithGoogleData : LoginWithGoogleData
{
    std::optional<bool> TermsOfUse{};
    std::optional<bool> Kvkk{};
    OptionalText RefCodeGoogle{};

    WIRE_RECORD(RegisterWithGoogleData, GoogleSocialId, DeviceId, Secret(Email), Language, qualityTypes, osType,
                TermsOfUse, Kvkk, RefCodeGoogle, Gap<11>, Secret(FirebaseToken), Secret(IP), CountryCode, Version,
                Personal(City))
};

// Sign-in by phone number. The gap is left for the derived records.
struct DataLoginWithSms
{
    OptionalText Number{};
    OptionalText DeviceId{};
    Guid CountryId{};
    std::optional<AvailableLanguages> Language{};
    QualityTypes qualityTypes{};
    OsTypes osType{};
    OptionalText FirebaseToken{};
    OptionalText IP{};
    OptionalText CountryCode{};
    OptionalText Version{};
    OptionalText City{};

    WIRE_RECORD(DataLoginWithSms, Secret(Number), DeviceId, CountryId, Language, qualityTypes, osType, Gap<14>,
                Secret(FirebaseToken), Secret(IP), CountryCode, Version, Personal(City))
};

// Sign-up by phone number, with the two consents and a referral number.
struct DataRegisterWithSms : DataLoginWithSms
{
    bool Tos{};
    bool Kvkk{};
    OptionalText RefCodeSignUp{};

    WIRE_RECORD(DataRegisterWithSms, Secret(Number), DeviceId, CountryId, Language, qualityTypes, osType, Tos, Kvkk,
                RefCodeSignUp, Gap<11>, Secret(FirebaseToken), Secret(IP), CountryCode, Version, Personal(City))
};

// Completes a sign-in or sign-up with the code from the SMS.
struct DataVerifyPhoneNumber : DataLoginWithSms
{
    OptionalText SmsVerificationCode{};

    WIRE_RECORD(DataVerifyPhoneNumber, Secret(Number), DeviceId, CountryId, Language, qualityTypes, osType,
                Secret(SmsVerificationCode), Gap<13>, Secret(FirebaseToken), Secret(IP), CountryCode, Version,
                Personal(City))
};

// Links a guest account to a phone number.
struct DataLinkGuestAccountToSms
{
    OptionalText Number{};
    Guid CountryId{};
    bool Tos{};
    bool Kvkk{};

    WIRE_RECORD(DataLinkGuestAccountToSms, Secret(Number), CountryId, Tos, Kvkk)
};

// Links a guest account to the game-services account.
struct DataLinkGuestAccountToGoogle
{
    OptionalText GoogleId{};
    OptionalText Email{};
    bool Tos{};
    bool Kvkk{};
    OptionalText FirebaseToken{};

    WIRE_RECORD(DataLinkGuestAccountToGoogle, GoogleId, Secret(Email), Tos, Kvkk, Secret(FirebaseToken))
};

// The outcome of linking a guest account.
struct DataLinkGuest
{
    bool IsLinked{};
    OptionalText LinkedGiftMessage{};

    WIRE_RECORD(DataLinkGuest, IsLinked, LinkedGiftMessage)
};

// Asks for another user's sign-in, for the debug tools.
struct DataGetInternalLoginRequest
{
    OptionalText Username{};
    OptionalText Token{};

    WIRE_RECORD(DataGetInternalLoginRequest, Username, Secret(Token))
};

// The sign-in that the debug tools asked for.
struct DataGetInternalLoginResponse
{
    Guid Token{};
    OptionalText DeviceId{};

    WIRE_RECORD(DataGetInternalLoginResponse, Secret(Token), DeviceId)
};

// No message of this client carries the records below.

struct LoginWithAppleData
{
    OptionalText AppleSocialId{};
    OptionalText DeviceId{};
    OptionalText Email{};
    std::optional<AvailableLanguages> Language{};
    QualityTypes qualityTypes{};
    OsTypes osType{};
    OptionalText FirebaseToken{};
    OptionalText IP{};
    OptionalText CountryCode{};
    OptionalText Version{};
    OptionalText City{};

    WIRE_RECORD(LoginWithAppleData, AppleSocialId, DeviceId, Secret(Email), Language, qualityTypes, osType, Gap<3>,
                Secret(FirebaseToken), Secret(IP), CountryCode, Version, Personal(City))
};

struct RegisterWithAppleData : LoginWithAppleData
{
    std::optional<bool> TermsOfUse{};
    std::optional<bool> Kvkk{};
    OptionalText RefCodeApple{};

    WIRE_RECORD(RegisterWithAppleData, AppleSocialId, DeviceId, Secret(Email), Language, qualityTypes, osType,
                TermsOfUse, Kvkk, RefCodeApple, Secret(FirebaseToken), Secret(IP), CountryCode, Version, Personal(City))
};

struct LoginWithFacebookData
{
    OptionalText FacebookSocialId{};
    OptionalText DeviceId{};
    OptionalText Email{};
    std::optional<AvailableLanguages> Language{};
    QualityTypes qualityTypes{};
    OsTypes osType{};

    WIRE_RECORD(LoginWithFacebookData, FacebookSocialId, DeviceId, Secret(Email), Language, qualityTypes, osType)
};

struct SendDataRegister
{
    OptionalText email{};
    OptionalText password{};
    bool termsOfUsage{};
    bool kvkk{};
    OptionalText RefCodeEmail{};
    OptionalText FirebaseToken{};

    WIRE_RECORD(SendDataRegister, Secret(email), Secret(password), termsOfUsage, kvkk, RefCodeEmail,
                Secret(FirebaseToken))
};

struct LoginWithGsmData
{
    OptionalText Id{};
    OptionalText DeviceId{};

    WIRE_RECORD(LoginWithGsmData, Id, DeviceId)
};

struct RegisterWithGsmData
{
    OptionalText Id{};
    OptionalText DeviceId{};

    WIRE_RECORD(RegisterWithGsmData, Id, DeviceId)
};

struct DataLinkGuestAccountToApple
{
    OptionalText AppleId{};
    OptionalText Email{};
    bool Tos{};
    bool Kvkk{};
    OptionalText FirebaseToken{};

    WIRE_RECORD(DataLinkGuestAccountToApple, AppleId, Secret(Email), Tos, Kvkk, Secret(FirebaseToken))
};

struct DataLinkGuestAccountToMail
{
    OptionalText Email{};
    OptionalText Password{};
    bool Tos{};
    bool Kvkk{};

    WIRE_RECORD(DataLinkGuestAccountToMail, Secret(Email), Secret(Password), Tos, Kvkk)
};

} // namespace kestrova
