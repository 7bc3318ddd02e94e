/*
 * Fixes the key of record members by comparing whole records with literal bytes, gaps and defaults
 * included. Further tests send every registered record through a round trip, check the values that
 * records compute from their members, and build the account record from the texts of a form. Where
 * possible a member gets its own key as its value, so that a shifted key shows at once in the
 * bytes.
 */
#include "WireBytes.h"

#include "protocol/AllRecords.h"
#include "protocol/RecordTypes.h"

namespace kestrova {

// Client and development server share the records, so only literal bytes can show a wrong key.
TEST(Records, SignInRecordsLeaveTheirGapsToTheDerivedOnes)
{
    const DataLoginWithSms login{.Number = "n",
                                 .DeviceId = "d",
                                 .CountryId = SampleId,
                                 .Language = AvailableLanguages::Turkish,
                                 .qualityTypes = QualityTypes::High,
                                 .FirebaseToken = "f",
                                 .IP = "i",
                                 .CountryCode = "c",
                                 .Version = "v",
                                 .City = "y"};
    // 0x19 announces 25 elements: six here, fourteen in the middle and five in the tail. The base
    // record leaves the middle nil, and derived records put their own members there, starting at
    // key 6. The fourteen must add up each time, as in three members and eleven nils.
    const std::string head = "DC 00 19 A1 'n' A1 'd'" + SampleIdBytes + "01 01 00 ";
    const std::string tail = " A1 'f' A1 'i' A1 'c' A1 'v' A1 'y'";
    ExpectWire(login, head + "C0*14" + tail);
    ExpectWire(DataRegisterWithSms{login, true, false, "r"}, head + "C3 C2 A1 'r' C0*11" + tail);
    ExpectWire(DataVerifyPhoneNumber{login, "7"}, head + "A1 '7' C0*13" + tail);
    // The base can read what a derived record wrote, because it skips the "7" at a key it does not
    // use.
    EXPECT_EQ(Decode<DataLoginWithSms>(Encode(DataVerifyPhoneNumber{login, "7"})), login);

    // The layout is again 25 long, with the two flags at keys 6 and 7 and City at the last key,
    // 24.
    ExpectWire(RegisterWithGoogleData{{.GoogleSocialId = "g", .osType = OsTypes::Ios, .City = "y"}, true, false},
               "DC 00 19 A1 'g' C0 C0 C0 00 01 C3 C2 C0 C0*11 C0*4 A1 'y'");
    ExpectWire(LoginWithAppleData{.FirebaseToken = "f"}, "9E C0*4 00 00 C0*3 A1 'f' C0*4");
    ExpectWire(DataLoginAsGuest{.DeviceId = "d", .Language = AvailableLanguages::English},
               "9B C0 A1 'd' C0 00 00 00 C0*5");
}

TEST(Records, InitialDataHasFortySevenKeys)
{
    // Numbers were chosen to match their keys: seasonlyUserRanking is 6 at key 6, weeklyBudget 9
    // at key 9, and 0x23, 0x24 and 0x2D stand at keys 35, 36 and 45. 0x2F is the count of 47.
    ExpectWire(ReceiveDataInitial{.userId = SampleId,
                                  .weeklyUserPoint = -2,
                                  .seasonlyUserRanking = 6,
                                  .isUsernameChanged = true,
                                  .weeklyBudget = 9,
                                  .vipWeeks = {{{SampleId, VipStates::WorldClass}}},
                                  .Jersey = DataJersey{1, 2, 3, 4},
                                  .RegistrationType = RegistrationTypes::Guest,
                                  .IsSeasonSummary = true,
                                  .serverConnectionDelay = 35,
                                  .healthCheckInterval = 36,
                                  .GetSquadPointInPrePointCalculationInterval = 45},
               "DC 00 2F" + SampleIdBytes + "C0 FE C0 00 00 06 C0 C3 09 C0 81" + SampleIdBytes +
                   "01 C0 C0 00 94 01 02 03 04 C0 C0 C2 C0 C2 06 C0 C0 C2 C0 C2 C0 C0 00 C0 C0 C2 C3 C0 23 24 C0 C0 00 "
                   "C2 C2 C0 C2 C0 2D C0");
}

TEST(Records, FreshRecordsCarryTheirDefaults)
{
    // An absent text is nil (C0), an empty one A0 and an empty list 90. The other side can tell
    // them apart, so changing a default changes what is sent.
    ExpectWire(DataCustomPopupPartnerShip{.Title = "Hi", .OpenPanelType = 46}, "99 C0 A2 48 69 C0 C0 2E 00 C0 C0 C0");
    ExpectWire(SendDataSetSquad(), "95 00 C0 90 C0 C2");
    ExpectWire(SendDataGetPlayerListParams(), "9D C0 00 AB 'weeklyPrice' 01 C0*4 C3*4 00");
    ExpectWire(DataPlayerSuggestionResponse(), "92 90 93 C0*3");
    // The nested records are written out in full, for instance nine false flags, instead of as
    // nil.
    ExpectWire(DataBuyStoreProduct(), "95 80 99 C2*9 C0 99 C0*4 00 00 C0*3 C0");
    ExpectWire(DataFreeKickCoupon(), "9A C0*3 A0*7");
    ExpectWire(DataEvent(), "9F 00 C2 C2 C0 C0 A0 A0 A0 00 C0 A0 A0 00 C0 C0");
    ExpectWire(CustomizeData(), "93 01 01 01");
    ExpectWire(ChatSettings(), "93 00 02 00");
}

TEST(Records, TheOdditiesThatTheServerReliesOnAreKept)
{
    // The two emblem records hold their colours in opposite order: "b" comes first here, "i" in
    // the next one. Aligning them would swap the colours.
    ExpectWire(DataGetUserEmblem{.BackgroundColor = "b", .IconColor = "i"}, "94 C0 C0 A1 'b' A1 'i'");
    ExpectWire(DataSetUserEmblem{SampleId, SampleId, "i", "b"}, "94" + SampleIdBytes + SampleIdBytes + "A1 'i' A1 'b'");
    // SecondButtonUrl is a number in spite of its name, and sits at key 12.
    ExpectWire(DataMissionCustomization{.CampaignId = SampleId, .SecondButtonUrl = 12},
               "DC 00 10" + SampleIdBytes + "C0*6 00 C0*4 0C C0*3");
    ExpectWire(DataUserTeamDetailBudget{.WatchAdCount = 17, .MiniCardGame = 19, .Survey = 20, .DailyLoginAd = 22},
               "DC 00 19 00*17 11 C0 13 14 C0 16 C0 C0");
    // The base fills the keys up to 33, with 31 to 33 set to their own numbers, and the derived
    // record continues at 34 with the id.
    ExpectWire(
        ReceiveDataPlayerWeeklyPointDetails{{.totalPoint = 31, .hatrickCount = 32, .hatrickPoint = 33}, SampleId},
        "DC 00 2A C0 00*30 1F 20 21" + SampleIdBytes + "C0 00 C0 00 C0*3");

    const std::string ids = SampleIdBytes + SampleIdBytes + SampleIdBytes;
    // The rate of a draw is the second of the three numbers in this record but the last of them in
    // the next.
    EXPECT_EQ(Decode<DataSeerMatchRates>(Bytes("93 01 02 03")).DrawEstimationRate, 2);
    EXPECT_EQ(Decode<DataOracleMatchEstimationDetails>(Bytes("9A" + ids + "C0 C0 00 00 01 02 03")).DrawEstimationRate,
              3);

    const auto self = Decode<DataTribuneSelfData>(Bytes("9F" + ids + "00 C0 00 C2 00 C0 C0 C2 C2 01 03 90"));
    // The count is 1 - 3 = -2, from the two numbers before the last element. It is not raised to
    // zero.
    EXPECT_EQ(self.RemainingChangeCount(), -2);
    EXPECT_TRUE(Decode<DataTribuneFan>(Encode(self)).EmblemInfo);
}

TEST(Records, EveryRecordReadsBackWhatItWrites)
{
    for (const RecordType& type : RecordTypes()) {
        // An empty array leaves every member at its default, so the transcript shows the fresh
        // record. Reading that again must change neither bytes nor JSON.
        const RecordTranscript fresh = type.transcribe(Bytes("90"));
        const RecordTranscript again = type.transcribe(fresh.bytes);
        EXPECT_EQ(again.bytes, fresh.bytes) << type.name;
        EXPECT_EQ(again.json, fresh.json) << type.name;
        // With its last byte gone the record must be refused rather than completed with defaults.
        EXPECT_THROW(type.transcribe(fresh.bytes.chopped(1)), DecodeError) << type.name;
        EXPECT_EQ(type.transcribe(Bytes("C0")).json, "null") << type.name;
    }
}

TEST(Records, DerivedValues)
{
    using enum JokerRewardTypes;
    EXPECT_EQ((DataOwnedJokers{true, true, true, true, true, true, true, true, true}.OwnedJokersList()),
              (std::vector{GoldenSubstitute, GreatQuintet, SecondCaptain, GoldenSubstitutePlus, ProtectionCard,
                           SecondSquad, ExtraTournamentMatch, AssistantAutoFill, KPass}));
    EXPECT_EQ((DataOwnedJokers{.HasSecondCaptain = true, .HasKPass = true}.OwnedJokersList()),
              (std::vector{SecondCaptain, KPass}));

    // The higher number sorts first, so week 7 compares as -1 against week 5. The same holds for
    // the points below: -5 comes after 120.
    EXPECT_EQ(ReceiveDataWeek{.No = 7}.CompareTo({.No = 5}), -1);
    EXPECT_EQ(ReceiveDataUserRankingDetails{.userPoint = -5}.CompareTo({.userPoint = 120}), 1);
    // The URL and the order are joined without a separator; the hyphen in "a-1" is the minus sign.
    EXPECT_EQ((DataPartnership{.BackgroundImageUrl = "a", .Order = -1}.Id()), "a-1");
    // Two missing answers are equal to each other but do not count as a correct answer.
    EXPECT_FALSE(DataQuizQuestionWithAnswers().IsCorrectlyAnswered());
    EXPECT_TRUE(
        (DataQuizQuestionWithAnswers{.UserAnswerId = SampleId, .CorrectAnswerId = SampleId}.IsCorrectlyAnswered()));

    DataSideTutorials tutorials;
    // The result points into the object itself, so it is valid no longer than the object. The name
    // is matched with its case, and an unknown one gives null.
    EXPECT_EQ(tutorials.FlagNamed("PanelMatchCenter"), &tutorials.isPanelMatchesTutorialFinished);
    EXPECT_EQ(tutorials.FlagNamed("panelmatchcenter"), nullptr);
}

TEST(Records, TheProfileFormSendsNilForWhatWasNotChosen)
{
    // Texts left blank are sent as empty, ids left blank as nil. The "x" is no number and is
    // dropped silently, whereas a city that is not a Guid throws below.
    ExpectWire(
        ReceiveSendDataSetAccountInfo::FromForm({.firstName = "A", .genderId = "x", .countryId = SampleId.ToString()}),
        "DC 00 12 C0 00 A1 'A' A0 C0 C0 A0 A0" + SampleIdBytes + "C0 C0 A0 C0 C2 C0 C0 C2 C2");
    EXPECT_EQ(ReceiveSendDataSetAccountInfo::FromForm({.genderId = "2"}).genderId, 2);
    EXPECT_THROW(ReceiveSendDataSetAccountInfo::FromForm({.cityId = "Ankara"}), std::invalid_argument);
}

} // namespace kestrova
