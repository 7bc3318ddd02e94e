/*
 * Gives each feature its own enumeration of error numbers, and one conversion that turns the raw
 * number of an answer into a value of the enumeration the caller names. The number alone does not
 * tell the feature: 2 is PasswordIsNotValid among the LoginErrorCodes and NotALegend among the
 * LeagueErrorCodes, so the caller must choose by the message that was answered. Even a shared name
 * differs in number, as NoActiveWeek is 0 for jokers, 1 for store products and 11 for squads. Each
 * value is written out because it has to match the number received, gaps included, such as the
 * jump from 21 to 51 in SetSquadErrorCodes.
 */
#pragma once

#include "core/EnumNames.h"

namespace kestrova {

// What the number in an error answer means, by feature. The names serve as text keys, letter for letter, so the
// misspelt ones stay as they are.

// An answer's error as a value of the feature's enumeration; nothing when there was no error.
template <NamedEnum Codes, typename Number>
constexpr std::optional<Codes> ErrorAs(std::optional<Number> error)
{
    // The test is whether a number is present, not whether it is nonzero, since 0 is a real error
    // in many enumerations: for LoginErrorCodes it gives NoUserWithGivenCredentials. The cast does
    // not look the number up, so one without a name still comes back as a present value. For
    // SetSquadErrorCodes a 30, which lies in the gap between 21 and 51, is such a value. Code that
    // switches over the result or asks for its name therefore has to allow for a value that
    // matches no enumerator.
    return error ? std::optional(static_cast<Codes>(*error)) : std::nullopt;
}

// clang-format off
// Sign-in, account and settings

KESTROVA_ENUM(AuthenticationErrorCodes,
    TokenIsNull = 0,
    DeviceIdNull = 1,
    TokenIsNotValid = 2)

KESTROVA_ENUM(LoginErrorCodes,
    NoUserWithGivenCredentials = 0,
    EmailIsNotValid = 1,
    PasswordIsNotValid = 2,
    CannotBeEmpty = 3,
    EmailIsNotVerified = 4,
    PhoneIsNotVerified = 5,
    TooMuchRequest = 6,
    CodeIsNotValid = 7,
    Expired = 8,
    NoVerificationCode = 9,
    CountryIdIsInvalid = 10)

KESTROVA_ENUM(RegisterErrorCodes,
    EmailExists = 0,
    EmailIsNotValid = 1,
    PasswordIsNotValid = 2,
    TermsOfUsageCannotBeFalse = 3,
    UserExists = 4,
    CannotBeEmpty = 5,
    CountryIdIsInvalid = 6,
    NoUserWithGivenCredentials = 7,
    AlreadyVerified = 8,
    TooMuchRequest = 9,
    CodeIsNotValid = 10,
    CodeExpired = 11,
    EmailVerifydSended = 12)

KESTROVA_ENUM(LinkGuestAccountErrorCodes,
    CannotBeEmpty = 0,
    CountryIdIsInvalid = 1,
    PhoneNumberAlreadyExists = 2,
    VerificationCodeCannotBeFound = 3,
    Expired = 4,
    CodeIsNotValid = 5,
    TooMuchRequests = 6,
    TosMustBeAccepted = 7,
    EmailIsNotValid = 8,
    PasswordIsNotValid = 9,
    EmailAlreadyExists = 10,
    GoogleIdAlreadyExists = 11,
    AppleIdAlreadyExists = 12,
    InvalidJwtToken = 13)

KESTROVA_ENUM(ForgotPasswordErrorCodes,
    CannotBeEmpty = 0,
    EmailIsNotValid = 1,
    TooMuchRequest = 2)

KESTROVA_ENUM(SetAccountInfoErrorCodes,
    EmailIsNotValid = 0,
    PasswordIsNotValid = 1)

KESTROVA_ENUM(UsernameOperationsErrorCodes,
    Exists = 0,
    Validation = 1)

KESTROVA_ENUM(PermissionsErrorCodes, )

KESTROVA_ENUM(ClickActionsErrorCodes,
    UserForcing = 0,
    UserNormal = 1)

// Squad building

KESTROVA_ENUM(SetSquadErrorCodes,
    NonProblems = -1,
    SquadIsNotValid = 0,
    CaptainNotExists = 1,
    PlayerPositionProblems = 2,
    PlayerNotExists = 3,
    MustBe11Players = 4,
    InsufficientBudget = 5,
    CurrentWeekNotExists = 6,
    CoachNotExists = 7,
    SquadNotBelongsToUser = 8,
    ASquadAlreadyExists = 9,
    FormationIsInvalid = 10,
    NoActiveWeek = 11,
    FormationPresetIndexIsInvalid = 12,
    TooManyPlayersFromSameTeam = 13,
    PlayerIsNotActive = 14,
    NotHaveSecondCaptain = 15,
    NotHaveGoldenPlayer = 16,
    CaptainsCannotBeInSamePosition = 17,
    CannotBeMoreThanOneCaptain = 18,
    CannotBeMoreThanOneSecondCaptain = 19,
    NotVip = 20,
    Force = 21,
    NotHaveJokers = 51,
    NotHaveGreatQuintet = 52,
    TooManyPlayersFromSameTeamInJoker = 53,
    CaptainsCannotBeInSame = 54)

KESTROVA_ENUM(AutoFillSquadErrorCodes,
    FormationIndexOutOfRange = 0,
    CurrentWeekNotFound = 1,
    InsufficientBudget = 2,
    InsufficientBudgetForSubstitute = 3,
    ServerError = 10)

KESTROVA_ENUM(AutofillPopupErrorCodes,
    ServerError = 0,
    NoActivePopup = 1)

KESTROVA_ENUM(PlayerSuggestionErrorCodes,
    ServerError = 0,
    ConfigNotFound = 1,
    SuggestPlayersNotFound = 2)

// Leagues, rankings and arenas

KESTROVA_ENUM(LeagueErrorCodes,
    NotExists = 0,
    UserAlreadyJoinedToSpecifiedLeague = 1,
    NotALegend = 2,
    AlreadyHasALeague = 3,
    MissingData = 4,
    PasswordsNotMatch = 5,
    LeagueNameAlreadyExist = 6,
    ServerError = 7,
    ExclusiveLeagueExitError = 8)

KESTROVA_ENUM(ArenaErrorCodes,
    ServerError = 0,
    TournamentUserDetailError = 1,
    TournamentById = 2,
    TournamentError = 3)

KESTROVA_ENUM(RankingSeasonErrorCodes,
    ServerError = 0,
    NoActiveWeek = 1)

KESTROVA_ENUM(GetOverallRankingErrorCodes, )

KESTROVA_ENUM(GetWeeklyRankingErrorCodes, )

KESTROVA_ENUM(GetSeasonRankingErrorCodes, )

KESTROVA_ENUM(GetWeeksErrorCodes, )

// Side events (fan tribunes, predictions, tournaments, quiz, question of the day)

KESTROVA_ENUM(FanLeagueErrorCodes,
    TribuneNotFound = 0,
    TribuneChangeLimitExceeded = 1,
    FanNotFount = 2,
    TeamIdCantBeNull = 3,
    AlreadyInThisTribune = 4)

KESTROVA_ENUM(OracleErrorCodes,
    MatchAlreadyStarted = 0,
    ServerError = 1,
    NoActiveWeek = 2,
    EstimationsCannotBeLesserThanMatchCount = 3,
    CannotBeEmpty = 4)

KESTROVA_ENUM(ClaimWLOracleErrorCodes,
    ServerError = 0,
    ActiveWeekNotCompleted = 1,
    NoActiveWeek = 2,
    WLOracleBudgetAlreadyClaimed = 3,
    NotFound = 4)

KESTROVA_ENUM(TournamentErrorCodes,
    WeeklyLimit = 0,
    SquadIsNotSaved = 1,
    TooMuchRequest = 2,
    Unknown = 3,
    NotExist = 4,
    NoSquad = 5,
    WeekNotExists = 6,
    WeekIsNotEnded = 7,
    WeekIsNotCalculated = 8)

KESTROVA_ENUM(QuizErrorCodes,
    NoCurrentWeek = 0,
    NoActiveQuizForCurrentWeek = 1,
    AlreadyFinished = 2,
    NoRemainingQuestion = 3,
    UserIsNotParticipatedToQuiz = 4,
    UserAlreadyAnsweredSpecifiedQuestion = 5,
    QuestionIsNotExists = 6,
    QuestionHasNoCorrectAnswer = 7,
    UserNotAnsweredSpecifiedQuestion = 8,
    AdJokerIsAlreadyUsed = 9,
    DoubleJokerIsAlreadyUsed = 10,
    LiberoJokerIsAlreadyUsed = 11,
    ThrowInJokerIsAlreadyUsed = 12,
    PlayerUseGoalForce = 13,
    NoRemainingAdCount = 14)

KESTROVA_ENUM(QustionOfTheDayErrorCodes,
    NoQuestion = 0,
    AlreadyAnswered = 1,
    NoActiveWeek = 2)

KESTROVA_ENUM(QuestionAnswerErrorCodes,
    NoQuestion = 0,
    AlreadyAnswered = 1,
    NoActiveWeek = 2,
    NotSupportedType = 3)

// Missions, budget earning and the partner card

KESTROVA_ENUM(AddBudgetErrorCodes,
    MaxLimitForWeekExceded = 0,
    NoActiveWeek = 1,
    MaxLimitForDayExceded = 2)

KESTROVA_ENUM(DailyLoginAdErrorCodes,
    ServerError = 0,
    NoActiveWeek = 1,
    AlreadyClaimed = 2,
    NoBudgetToClaim = 3)

KESTROVA_ENUM(ViRivoErrorCodes,
    UserNotExists = 0,
    UserAlreadyHasACardRegistered = 1,
    CannotAccessViRivoService = 2,
    DataCannotBeEmpty = 3,
    CardNotFound = 4,
    AuthError = 5,
    CardIsAlreadyInUse = 6,
    CannotRemove = 7,
    NoActiveWeek = 8,
    NoPurchaseHaveBeenMade = 9,
    MaxLimitForWeekExceeded = 10,
    TooMuchRequest = 11,
    NoRightToRemoveVIRivo = 12,
    CardAlreadyDeleted = 13,
    InvalidOTP = 14)

KESTROVA_ENUM(PromotionErrorCodes,
    ServerError = 0,
    CannotEmptyError = 1,
    CodeAlreadyUsedError = 2,
    CodeReachMaxUseableCountError = 3,
    CodeIsNotValidError = 4,
    TooMuchRequest = 5,
    NoAvailableWeek = 6,
    MissionAndCodeNotMatched = 7,
    UserAlreadyUseCodeInCurrentWeek = 8)

KESTROVA_ENUM(MissionsErrorCodes,
    ServerError = 0,
    GetMissions = 1)

KESTROVA_ENUM(WeeklyCalculatedRewardsErrorCodes,
    ServerError = 0,
    NoActiveWeek = 1,
    AlreadyClaimed = 2,
    WeekNotCompleted = 3,
    InvalidWeek = 4)

KESTROVA_ENUM(UserDueErrorCodes,
    ServerError = 0,
    DBError = 1,
    UnknownConfigType = 2,
    DueConfigNotFound = 3,
    UserDueDataNotFound = 4,
    UserDueNotEnough = 5,
    WeekNotFound = 6,
    UserNotPurchased = 7,
    NotSupportedDueType = 8,
    NotFoundReward = 9,
    NotBought = 10,
    UserAddTicketNotEnought = 11)

KESTROVA_ENUM(CampaignErrorCodes,
    ServerError = 0,
    GetCampaignRedirectLinkError = 1,
    SetCampaignReferenceCodeError = 2,
    InvalidReferenceCodeError = 3,
    ReferenceCodeExistError = 4)

KESTROVA_ENUM(ShareErrorCodes,
    ServerError = 0,
    Share = 1,
    Approve = 2)

// Store and jokers

KESTROVA_ENUM(JokerErrorCodes,
    NoActiveWeek = 0,
    NoFreeJokerIsLeft = 1,
    NoPaidJokerIsLeft = 2,
    CannotChooseAReward = 3)

KESTROVA_ENUM(StoreProductErrorCodes,
    ServerError = 0,
    NoActiveWeek = 1,
    ProductDoesNotExists = 2)

// Customisation

KESTROVA_ENUM(JerseyErrorCodes,
    ServerError = 0,
    GetJerseyByUserId = 1,
    SetJersey = 2)

KESTROVA_ENUM(StadiumErrorCodes,
    ServerError = 0,
    GetStadiums = 1,
    GetStadiumByUserId = 2,
    SetStadium = 3)

// clang-format on

} // namespace kestrova
