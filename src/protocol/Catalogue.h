/*
 * Ties each opcode to the types of its request, answer and error at compile time. The primary
 * MessageOf serves opcodes without a line, and each KESTROVA_MESSAGE line specialises it for one
 * opcode; RequestOf, AnswerOf and ErrorOf read the result. Those types also select the
 * wire::Payload in Codec.h that encodes or decodes the bytes, so changing a type here changes what
 * is sent or accepted. Nothing checks the lines against the server: a wrong type compiles and
 * shows only once messages travel. A specialisation must be visible before its opcode is first
 * looked up, which is why they all stand in this header.
 */
#pragma once

#include "protocol/Codec.h"
#include "protocol/Enumerations.h"
#include "protocol/Opcodes.h"
#include "protocol/Record.h"
#include "protocol/RecordList.h"

#include <tuple>

namespace kestrova {

// The request type of a message that the client never sends. It has no values, so sending one does not compile.
struct NotSent
{
    // Declaring the constructor, even as deleted, stops the struct from being an aggregate in
    // C++20, so NotSent{} is refused as well as NotSent().
    NotSent() = delete;
};

// The error of almost every answer: a number of the feature's enumeration in ErrorCodes.h.
using ErrorByte = std::optional<std::uint8_t>;

// The third parameter may be left out. MessageTypes<int, bool> has ErrorByte as its Error, while
// MessageTypes<int, bool, bool> replaces it.
template <typename RequestType, typename AnswerType, typename ErrorType = ErrorByte>
struct MessageTypes
{
    using Request = RequestType;
    // A default Answer is what a handler sees beside an error, so records, lists and texts are optional here.
    using Answer = AnswerType;
    using Error = ErrorType;
};

// What travels under an opcode. The opcodes that the client neither sends nor handles have no line below.
// Records are only declared here: include the header in records/ of those you use.
template <Opcodes Opcode>
struct MessageOf : MessageTypes<NotSent, NoData>
{};

// For example, RequestOf<Opcodes::OpenPanel> is int, and the two aliases below give bool and
// ErrorByte for it. Naming an alias does not need a record's full definition; creating, encoding
// or decoding the value does.
template <Opcodes Opcode>
using RequestOf = typename MessageOf<Opcode>::Request;
template <Opcodes Opcode>
using AnswerOf = typename MessageOf<Opcode>::Answer;
// An opcode without a line gives ErrorByte here, so a missing line is not reported at this point;
// it shows when someone tries to send the message.
template <Opcodes Opcode>
using ErrorOf = typename MessageOf<Opcode>::Error;

// Opcode, request, answer and, where it is not ErrorByte, error.
#define KESTROVA_MESSAGE(Name, ...)                                                                                    \
    template <>                                                                                                        \
    struct MessageOf<Opcodes::Name> : MessageTypes<__VA_ARGS__>                                                        \
    {}

// Connection and system
KESTROVA_MESSAGE(Empty, NoData, NoData);
// NotSent beside a real answer type marks a message that the client can only receive. Its answer
// decodes like that of a requested message.
KESTROVA_MESSAGE(GetInitialData, NotSent, std::optional<ReceiveDataInitial>);
KESTROVA_MESSAGE(CheckVersion, NotSent, std::optional<VersionControlData>);
// The answer is itself a number here and is separate from the message's error, which is still an
// ErrorByte. Being no optional, it has no form for nil.
KESTROVA_MESSAGE(ServerError, NotSent, std::uint8_t);
KESTROVA_MESSAGE(MaintenanceV2, NotSent, std::optional<DataServerByVersion>);
KESTROVA_MESSAGE(RemotePrefs, OptionalText, OptionalText);
// The optional keeps a missing time apart from a time of 0.
KESTROVA_MESSAGE(ServerTime, NoData, std::optional<std::int64_t>);
KESTROVA_MESSAGE(HealthCheck, NoData, NoData);
KESTROVA_MESSAGE(OpenPanel, int, bool);
// NoData as the answer ignores whatever payload arrives, but the message still has an ErrorByte,
// so a failure can be told from a success.
KESTROVA_MESSAGE(SetUserSystemInfo, SystemInfoData, NoData);
KESTROVA_MESSAGE(ChangeLanguage, AvailableLanguages, NoData);
KESTROVA_MESSAGE(LogOut, NotSent, bool);
KESTROVA_MESSAGE(GenericNotification, NotSent, std::optional<GenericNotificationData>);
KESTROVA_MESSAGE(DataEvent, NotSent, std::optional<DataEventResponse>);

// Sign-in, registration and account linking
KESTROVA_MESSAGE(LoginWithEmailPassword, ReceiveDataLogin, SecretText);
// An optional bool has three states: nil, false and true. Testing the optional itself only says
// that a value arrived, so false would pass; test the value inside as well.
KESTROVA_MESSAGE(Authentication, SendDataAuthentication, std::optional<bool>);
// The sign-in answers that are a SecretText come out as "***" in ToJson. Changing one to a plain
// text type would put its content into logs.
KESTROVA_MESSAGE(LoginWithGoogle, LoginWithGoogleData, SecretText);
KESTROVA_MESSAGE(RegisterWithGoogle, RegisterWithGoogleData, SecretText);
KESTROVA_MESSAGE(LoginWithApple, NotSent, SecretText);
KESTROVA_MESSAGE(RegisterWithApple, NotSent, SecretText);
// The record's name begins with Receive, yet it is what the client sends here. The position in the
// line decides the direction, not the record's name.
KESTROVA_MESSAGE(ResendVerificationEmail, ReceiveDataLogin, NoData);
KESTROVA_MESSAGE(ForgotPassword, SecretText, std::optional<bool>);
// This answer holds no SecretText, unlike that of LoginWithGoogle. For a login by phone, the
// SecretText comes with LoginWithSmsotp, which takes the same request record as VerifyPhoneNumber.
KESTROVA_MESSAGE(LoginWithSms, DataLoginWithSms, std::optional<bool>);
KESTROVA_MESSAGE(RegisterWithSms, DataRegisterWithSms, std::optional<bool>);
KESTROVA_MESSAGE(VerifyPhoneNumber, DataVerifyPhoneNumber, SecretText);
KESTROVA_MESSAGE(ResendVerificationSms, DataLoginWithSms, std::optional<bool>);
KESTROVA_MESSAGE(LoginWithSmsotp, DataVerifyPhoneNumber, SecretText);
KESTROVA_MESSAGE(CheckIfPhoneNumberExists, DataLoginWithSms, bool);
KESTROVA_MESSAGE(LoginAsGuest, DataLoginAsGuest, SecretText);
KESTROVA_MESSAGE(LinkGuestAccountToSms, DataLinkGuestAccountToSms, std::optional<bool>);
// The DataLinkGuest that LinkGuestAccountToGoogle gives in one exchange comes with this message
// for a phone; LinkGuestAccountToSms itself answers only an optional bool.
KESTROVA_MESSAGE(LinkGuestAccountToSmsVerifyPhoneNumber, SecretText, std::optional<DataLinkGuest>);
KESTROVA_MESSAGE(LinkGuestAccountToSmsResendVerificationSms, DataLinkGuestAccountToSms, std::optional<bool>);
KESTROVA_MESSAGE(LinkGuestAccountToGoogle, DataLinkGuestAccountToGoogle, std::optional<DataLinkGuest>);
KESTROVA_MESSAGE(LinkGuestAccountToApple, NotSent, std::optional<DataLinkGuest>);
KESTROVA_MESSAGE(SendGsmOtp, NoData, bool);
// The code is sent as a SecretText, so it is masked in JSON. VerifyEmailOtp has the same types, so
// the opcode alone tells the two checks apart.
KESTROVA_MESSAGE(VerifyGsmOtp, SecretText, std::optional<DataProfileUpdate>);
KESTROVA_MESSAGE(SendEmailOtp, NoData, bool);
KESTROVA_MESSAGE(VerifyEmailOtp, SecretText, std::optional<DataProfileUpdate>);
KESTROVA_MESSAGE(DeleteAccount, NoData, bool);

// Account, profile and settings
KESTROVA_MESSAGE(SetAccountInfo, ReceiveSendDataSetAccountInfo, std::optional<DataProfileUpdate>);
// SetAccountInfo sends the record that this message returns, but it answers with a
// DataProfileUpdate, not with the stored record.
KESTROVA_MESSAGE(GetAccountInfo, NoData, std::optional<ReceiveSendDataSetAccountInfo>);
KESTROVA_MESSAGE(SetPermissions, ReceiveDataPermissions, std::optional<bool>);
KESTROVA_MESSAGE(GetPermissions, NoData, std::optional<ReceiveDataPermissions>);
KESTROVA_MESSAGE(SetUsername, OptionalText, OptionalText);
KESTROVA_MESSAGE(SendPromotionCode, DataSendPromotionCode, std::optional<DataPromotionCodeResponse>);
KESTROVA_MESSAGE(RefNoCheck, OptionalText, bool);
KESTROVA_MESSAGE(GetAssistantConfig, NoData, bool);
// Not symmetrical with GetAssistantConfig: an int is written, while reading gives a bool.
KESTROVA_MESSAGE(SetAssistantConfig, int, bool);

// Reference lists and match data
KESTROVA_MESSAGE(GetGenderList, NoData, OptionalList<ReceiveDataGender>);
KESTROVA_MESSAGE(GetSupportableTeamList, NoData, OptionalList<ReceiveDataSupportableTeam>);
// A bare Guid means that the request cannot leave the id out. Where it may be missing, as in
// GetWeeklyFixtures, the type is std::optional<Guid>, and nullopt travels as the single nil byte
// 0xC0.
KESTROVA_MESSAGE(GetCityList, Guid, OptionalList<ReceiveDataCity>);
KESTROVA_MESSAGE(GetCarBrandList, NoData, OptionalList<ReceiveDataCarBrand>);
KESTROVA_MESSAGE(GetCountryList, NoData, OptionalList<ReceiveDataCountry>);
// Despite its name, this answers with one record and not with an OptionalList.
KESTROVA_MESSAGE(GetWeekList, int, std::optional<ReceiveDataWeekWithType>);
KESTROVA_MESSAGE(GetFormationList, NoData, OptionalList<ReceiveDataFormation>);
KESTROVA_MESSAGE(GetWeeklyFixtures, std::optional<Guid>, OptionalList<ReceiveDataWeeklyFixtures>);
KESTROVA_MESSAGE(GetTeams, NoData, OptionalList<DataTeamOfSuperLeague>);
KESTROVA_MESSAGE(GetTeamsLeagueDetails, NoData, OptionalList<DataTeamLeagueDetails>);
KESTROVA_MESSAGE(GetArena, NoData, OptionalList<ReceiveDataArena>);
// The answer type is the same as for GetWeeklyFixtures, so code that chooses by type alone cannot
// tell the two apart.
KESTROVA_MESSAGE(LiveMatch, NoData, OptionalList<ReceiveDataWeeklyFixtures>);
KESTROVA_MESSAGE(WeekEnded, NotSent, std::optional<ReceiveDataWeek>);
KESTROVA_MESSAGE(GetSeasonList, NoData, std::optional<ReceiveDataGeneralSeasonList>);

// Squads and footballers
KESTROVA_MESSAGE(GetSquad, std::tuple<Guid, std::optional<Guid>, std::uint8_t>, std::optional<ReceiveDataGetSquad>);
// The comma inside the tuple also separates macro arguments, so the preprocessor sees more pieces
// than there are types. The macro's variadic part puts them together again, and such types need no
// extra parentheses.
KESTROVA_MESSAGE(SetSquad, SendDataSetSquad, std::optional<std::tuple<Guid, std::uint8_t>>);
KESTROVA_MESSAGE(GetPlayerList, SendDataGetPlayerListParams, OptionalList<ReceiveDataPlayer>);
KESTROVA_MESSAGE(GetCoachList, SendDataGetPlayerListParams, OptionalList<ReceiveDataPlayer>);
// Takes the request of SetSquad but answers like GetSquad, so the filled squad can be handled as a
// fetched one.
KESTROVA_MESSAGE(AutoFillSquad, SendDataSetSquad, std::optional<ReceiveDataGetSquad>);
KESTROVA_MESSAGE(GetPlayerSuggestions, NoData, std::optional<DataPlayerSuggestionResponse>);
KESTROVA_MESSAGE(TotalBudget, NotSent, std::uint32_t);
KESTROVA_MESSAGE(GetSpecificLeague, Guid, std::optional<ReceiveDataJoinLeagueView>);

// Points and team details
KESTROVA_MESSAGE(GetPlayerWeeklyPointDetails, std::tuple<std::optional<Guid>, std::optional<Guid>>,
                 std::optional<ReceiveDataPlayerWeeklyPointDetails>);
// The player must be given here, whereas GetPlayerSeasonlyPointDetails accepts nullopt. This one
// gives a list, the other a single record.
KESTROVA_MESSAGE(GetPlayerSummaryWeeksPointDetails, Guid, OptionalList<ReceiveDataPlayerSummaryWeeksPointDetails>);
KESTROVA_MESSAGE(GetPlayerSeasonlyPointDetails, std::optional<Guid>,
                 std::optional<ReceiveDataPlayerSeasonlyPointDetails>);
KESTROVA_MESSAGE(GetWeeklyUserPointsDetails, NotSent, std::optional<ReceiveDataUserWeeklyPointsDetails>);
// Either id may be missing, but the tuple itself is still sent. Both places have the same type, so
// swapping the ids compiles without complaint.
KESTROVA_MESSAGE(GetCoachWeeklyPointDetails, std::tuple<std::optional<Guid>, std::optional<Guid>>,
                 std::optional<ReceiveDataCoachWeeklyPointDetails>);
KESTROVA_MESSAGE(GetCoachSummaryWeeksPointDetails, Guid, OptionalList<ReceiveDataCoachSummaryWeeksPointDetails>);
KESTROVA_MESSAGE(GetCoachSeasonlyPointDetails, std::optional<Guid>, std::optional<ReceiveDataCoachPointDetails>);
// The two record names differ only by "User": ReceiveDataRankingDetails is sent, and
// ReceiveDataUserRankingDetails comes back as the rows of the list.
KESTROVA_MESSAGE(GetUserRankingDetails, ReceiveDataRankingDetails, OptionalList<ReceiveDataUserRankingDetails>);
KESTROVA_MESSAGE(GetUserTeamDetails, std::optional<Guid>, std::optional<DataUserTeamDetails>);
KESTROVA_MESSAGE(GetUserTeamSummaryWeeklyPointDetails, std::optional<Guid>,
                 std::optional<DataUserTeamSummaryWeeklyPointDetails>);
KESTROVA_MESSAGE(GetWeeklyBudgetDetails, std::optional<Guid>, std::optional<DataUserTeamDetailBudget>);
KESTROVA_MESSAGE(GetRecapData, NoData, std::optional<DataSeasonEndRecap>);

// Rankings, arenas and badges
KESTROVA_MESSAGE(UserRankingSummary, NotSent, std::optional<ReceiveDataUserRankingDetails>);
// The answer holds ranking rows, not the ReceiveDataArena records of GetArena. GetArenaUserDetail
// delivers a single row of the same type without a request.
KESTROVA_MESSAGE(GetArenaById, Guid, OptionalList<ReceiveDataUserRankingDetails>);
KESTROVA_MESSAGE(GetArenaUserDetail, NotSent, std::optional<ReceiveDataUserRankingDetails>);
KESTROVA_MESSAGE(WeeklyRankingInfo, NotSent, std::optional<ReceiveFirstThreeData>);
KESTROVA_MESSAGE(GetBadgesOfUser, std::tuple<Guid, std::optional<Guid>, bool>, std::optional<ReceiveDataBadge>);
KESTROVA_MESSAGE(NewBadges, NotSent, OptionalList<ReceiveDataDialogBadge>);

// Leagues
KESTROVA_MESSAGE(GetAllLeagueList, DataLeagueFilter, OptionalList<ReceiveDataJoinLeagueView>);
KESTROVA_MESSAGE(JoinLeague, SendDataPasswordJoinLeague, std::optional<DataReceiveJoinLeague>);
KESTROVA_MESSAGE(GetJoinedLeagueList, DataLeagueFilter, OptionalList<ReceiveDataMyLeagues>);
KESTROVA_MESSAGE(GetLeagueParticipantList, std::tuple<Guid, std::optional<Guid>, int>,
                 OptionalList<ReceiveDataLeagueDetailView>);
// The answer is the Guid itself, and nil means that none came; check it before using it in
// messages such as UpdateLeague or LeaveLeague.
KESTROVA_MESSAGE(CreateLeague, SendDataCreateLeague, std::optional<Guid>);
KESTROVA_MESSAGE(UpdateLeague, DataUpdateLeagueData, std::optional<bool>);
KESTROVA_MESSAGE(LeaveLeague, Guid, std::optional<bool>);
KESTROVA_MESSAGE(DeleteLeague, Guid, std::optional<bool>);
KESTROVA_MESSAGE(GetMyUserLeaguePointAndRanking, NotSent, std::optional<DataUserLeaguePointAndRanking>);
KESTROVA_MESSAGE(KickFromLeague, DataSendLeagueKick, bool);
KESTROVA_MESSAGE(SubscribeToUserLeagueEvents, UserLeaguesEventSubscriptionData, bool);
KESTROVA_MESSAGE(UserKickedFromUserLeague, NotSent, OptionalList<Guid>);
// Same types as UserKickedFromUserLeague: a list of bare ids, whose meaning comes from the opcode
// alone.
KESTROVA_MESSAGE(UserLeagueChanged, NotSent, OptionalList<Guid>);

// Fan tribunes
KESTROVA_MESSAGE(FanLeagueTribuneJoin, DataJoinTribuneRequest, Guid);
KESTROVA_MESSAGE(FanLeagueTribuneGetTribunes, std::optional<Guid>, OptionalList<DataTribuneRanking>);
KESTROVA_MESSAGE(FanLeagueTribuneGetFansOfTribune, DataTribuneFansRequest,
                 std::optional<DataTribuneFansRankingResponse>);
// Easily confused with FanLeagueTribuneGetFansOfTribune, which is a request for a ranking. This
// one is only received and carries one DataTribuneSelfData.
KESTROVA_MESSAGE(FanLeagueGetFanOfTribune, NotSent, std::optional<DataTribuneSelfData>);

// Match predictions
KESTROVA_MESSAGE(OracleEstimate, DataOracleEstimationRequest, bool);
KESTROVA_MESSAGE(OracleListEstimations, DataOracleListRequest, std::optional<DataOracleEstimationResponse>);
KESTROVA_MESSAGE(GetWeeklyOracleBudget, DataOracleListRequest, std::optional<ReceiveDataSeerBudget>);
// Request and answer match those of OracleListEstimations, so using the wrong one of the two
// opcodes still compiles.
KESTROVA_MESSAGE(WomenLeagueOracleListEstimations, DataOracleListRequest, std::optional<DataOracleEstimationResponse>);
KESTROVA_MESSAGE(ClaimWLOracleBudget, NoData, std::uint32_t);

// One-on-one tournaments
KESTROVA_MESSAGE(GetTournamentMatchesDetailsOfUser, std::optional<Guid>,
                 std::optional<DataTournamentMatchesDetailsOfUser>);
// A single record in spite of the name, while GetTournamentLeaderboard answers with a real list.
// TournamentUserDetail brings one row of that list's type unasked.
KESTROVA_MESSAGE(TournamentList, NoData, std::optional<DataTournamentList>);
KESTROVA_MESSAGE(GetTournamentLeaderboard, Guid, OptionalList<DataTournamentRankingDetail>);
KESTROVA_MESSAGE(TournamentMatches, Guid, std::optional<DataTournamentDetails>);
KESTROVA_MESSAGE(TournamentConfigs, NoData, std::optional<DataTournamentConfigs>);
KESTROVA_MESSAGE(TournamentMatchDetail, Guid, std::optional<DataTournamentMatchDetails>);
KESTROVA_MESSAGE(TournamentUserDetail, NotSent, std::optional<DataTournamentRankingDetail>);

// Daily login, announcements and popups
KESTROVA_MESSAGE(GetDailyLogin, NoData, NoData);
// GetDailyLogin returns no data; a DataDailyLoginPopup arrives under this opcode, or as the answer
// to DailyLoginMission.
KESTROVA_MESSAGE(GetDailyLoginPopup, NotSent, std::optional<DataDailyLoginPopup>);
KESTROVA_MESSAGE(SetDailyLoginPopup, std::optional<Guid>, NoData);
KESTROVA_MESSAGE(DailyLoginAdPopup, NoData, std::optional<DataDailyLoginAdPopup>);
KESTROVA_MESSAGE(CustomPopup, int, std::optional<DataCustomPopupPartnerShip>);
KESTROVA_MESSAGE(DailyLoginMission, NoData, std::optional<DataDailyLoginPopup>);
KESTROVA_MESSAGE(ShowAnnouncement, NotSent, OptionalList<AnnouncementData>);
KESTROVA_MESSAGE(MarkAnnouncementAsShown, std::optional<Guid>, NoData);
KESTROVA_MESSAGE(SendPopUp, NotSent, std::optional<DataPopUp>);
KESTROVA_MESSAGE(InitialRewardPopups, NotSent, OptionalList<InitialRewardPopupData>);
KESTROVA_MESSAGE(WeeklyCalculatedRewards, NoData, std::optional<DataWeeklyCalculatedRewardsReport>);

// Questions, surveys and quiz
KESTROVA_MESSAGE(GetQuestionOfTheDay, NoData, NoData);
KESTROVA_MESSAGE(AnswerDailyQuestion, std::optional<Guid>, std::optional<Guid>);
// The answer is the question record and not a bool, so "should open" can only be read from whether
// a record came and what it holds.
KESTROVA_MESSAGE(GetShouldOpenQuestionPanel, NoData, std::optional<ReceiveDataQuestion>);
KESTROVA_MESSAGE(GetQuestionAnswer, int, std::optional<DataQuestionAnswer>);
KESTROVA_MESSAGE(SetQuestionAnswer, std::optional<Guid>, std::optional<DataSetAnswerQuestion>);
KESTROVA_MESSAGE(AnswerSurvey, std::optional<Guid>, std::uint32_t);
KESTROVA_MESSAGE(AddSurveyAdBudget, NotSent, std::optional<RewardedAdsData>);
KESTROVA_MESSAGE(GetSurvey, NoData, std::optional<ReceiveDataSurvey>);
// The third type replaces ErrorByte. An int also holds numbers above 255, so a handler that stores
// this error in a byte would cut 300 down to 44.
KESTROVA_MESSAGE(QuizGetQuizData, NoData, std::optional<DataQuiz>, std::optional<int>);
// Unlike most of its quiz neighbours, this line names no error type and therefore keeps ErrorByte.
KESTROVA_MESSAGE(QuizPrizeWon, NotSent, std::uint32_t);
// Answer and error are both built on int, but only the error is optional; mixing them up may still
// compile.
KESTROVA_MESSAGE(SetUserQuizAdCount, Guid, int, std::optional<int>);
KESTROVA_MESSAGE(NewQuizAnswerQuestion, DataQuizAnswerQuestion,
                 std::tuple<std::optional<Guid>, std::optional<int>, bool>, std::optional<int>);
KESTROVA_MESSAGE(NewQuizGetNextQuestion, NoData, std::optional<DataQuizQuestionWithAnswers>, std::optional<int>);

// Budget, missions, adverts and partner card
KESTROVA_MESSAGE(GetEarnedPartnerCardBudget, NoData, std::optional<ViRivoEarnedBudget>);
KESTROVA_MESSAGE(GetViRivoOtp, GetViRivoOtpData, std::optional<bool>);
KESTROVA_MESSAGE(RemoveViRivo, SecretText, std::optional<bool>);
KESTROVA_MESSAGE(RegisterViRivoNew, ViRivoRegisterData, std::optional<ViRivoRegisterReturnData>);
KESTROVA_MESSAGE(InitialGetEarnedPartnerCardBudget, NotSent, std::optional<ViRivoEarnedBudget>);
KESTROVA_MESSAGE(GetPartnerships, NoData, std::optional<DataPartnershipResult>);
KESTROVA_MESSAGE(AddQuestionAdBudget, NoData, std::optional<RewardedAdsData>);
KESTROVA_MESSAGE(GetFirstWeekBudget, NotSent, std::optional<DataBudgetFirstWeek>);
KESTROVA_MESSAGE(GetMissions, NoData, OptionalList<ReceiveDataMissions>);
KESTROVA_MESSAGE(ApproveShareBudget, NotSent, bool);
KESTROVA_MESSAGE(SetUserDue, DueConfigTypes, std::optional<DataUserDue>);
// The error is a plain bool, so it has no empty state, and generic code that calls has_value() on
// an error does not compile for this opcode.
KESTROVA_MESSAGE(AdLimitsGetConfig, int, std::optional<DataUserDue>, bool);
KESTROVA_MESSAGE(AdLimitsWatch, int, std::optional<DataUserDue>, bool);

// Jokers, store and purchases
KESTROVA_MESSAGE(RequestJokerReward, NotSent, JokerRewardTypes);
KESTROVA_MESSAGE(JokerUsages, NotSent, std::optional<DataJokerUsages>);
KESTROVA_MESSAGE(TutorialIsOver, OptionalText, std::optional<DataTutorialResponse>);
KESTROVA_MESSAGE(HandlePurchase, DataHandlePurchase, NoData);
KESTROVA_MESSAGE(GiftJokerRefNo, NotSent, std::optional<DataGiftJoker>);
KESTROVA_MESSAGE(GiftJokerSelected, DataReferenceGiftResponse, bool);
KESTROVA_MESSAGE(GetNewStore, NoData, std::optional<DataStore>);
KESTROVA_MESSAGE(GetNewProducts, NoData, NoData);
// HandlePurchase answers without data. The DataBuyStoreProduct comes under this opcode, which the
// client cannot request.
KESTROVA_MESSAGE(PurchaseCompleted, NotSent, std::optional<DataBuyStoreProduct>);
KESTROVA_MESSAGE(GetBundles, NoData, OptionalList<DataBundle>);
// One DataBundle or nil, whereas GetBundles gives a list of the same record.
KESTROVA_MESSAGE(GetBundlesWithProductId, std::optional<Guid>, std::optional<DataBundle>);

// Customisation
KESTROVA_MESSAGE(GetStadiums, NoData, OptionalList<ReceiveDataStadium>);
// With NoData as its answer, any stadium data that the server puts in the payload is dropped
// undecoded.
KESTROVA_MESSAGE(GetStadiumByUserId, std::optional<Guid>, NoData);
KESTROVA_MESSAGE(SetNewStadium, PanelProfileCustomizationData, std::optional<bool>);
// The same record travels both ways, so a change to it affects SetNewStadium as well. The emblem
// and logo pairs below use different records for writing and reading.
KESTROVA_MESSAGE(GetNewStadium, NoData, std::optional<PanelProfileCustomizationData>);
KESTROVA_MESSAGE(SetArmaData, DataSetUserEmblem, bool);
KESTROVA_MESSAGE(GetArmaData, NoData, std::optional<DataEmblemListNew>);
KESTROVA_MESSAGE(SetStadiumData, DataSetUserStadium, bool);
KESTROVA_MESSAGE(GetStadiumData, NoData, std::optional<DataStadiumLogoList>);
KESTROVA_MESSAGE(GetUserEmblemByUserId, std::optional<Guid>, std::optional<DataGetUserEmblem>);
KESTROVA_MESSAGE(GetUserStadiumLogoByUserId, std::optional<Guid>, std::optional<DataGetUserStadiumLogo>);

// Free-kick game
KESTROVA_MESSAGE(FreeKickGetCoupons, NoData, std::optional<DataFreeKickCoupons>, std::optional<bool>);

#undef KESTROVA_MESSAGE

} // namespace kestrova
