#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"
#include "protocol/records/JokerRecords.h"
#include "protocol/records/SeasonRecords.h"

namespace kestrova {

// One footballer of a squad being saved.
struct SendDataSetSquadPlayer
{
    std::optional<Guid> id{};
    int formationPresetIndex{}; // 0-10 the eleven, 11-14 the bench, 15 the golden substitute
    bool isCaptain{};
    bool isSecondCaptain{};
    bool isProtected{};

    WIRE_RECORD(SendDataSetSquadPlayer, id, formationPresetIndex, isCaptain, isSecondCaptain, isProtected)
};

// A squad as the client saves it.
struct SendDataSetSquad
{
    std::uint8_t index{}; // 0 the first squad, 1 the second
    std::optional<int> formationPresetId{};
    OptionalList<SendDataSetSquadPlayer> players{std::in_place};
    std::optional<Guid> coachId{};
    std::optional<bool> IsTutorial = false;

    WIRE_RECORD(SendDataSetSquad, index, formationPresetId, players, coachId, IsTutorial)
};

// One footballer of a saved squad.
struct ReceiveDataGetSquadPlayer
{
    std::optional<Guid> id{};
    int formationPresetIndex{};
    bool isCaptain{};
    OptionalText positionType{}; // "Goalkeeper", "Defender", "Midfielder" or "Forward"
    float preferenceRate{};      // percent
    std::int64_t price{};
    OptionalText name{};
    OptionalText teamName{};
    std::optional<MatchData> matchData{};
    float kestrovaEndex{};
    int weeklyPoint{};
    std::optional<Guid> weekId{};
    int optaId{};
    int teamOptaId{};
    std::int8_t substitutionDirection{}; // -1 taken out, 1 brought in
    bool isInjured{};
    bool yellowCard{};
    bool redCard{};
    std::int16_t totalPoint{};
    bool isSecondCaptain{};
    OptionalText ImageUrl{};
    OptionalText TeamImageUrl{};
    bool isProtected{};
    bool IsSuspicious{};
    std::optional<SuspendedPlayerReasons> PlayerStatus{};
    int ProtectedWeeklyPoint{};
    bool IsGotYellowCardLastWeek{};

    using SuspendedPlayerReasons = kestrova::SuspendedPlayerReasons;

    WIRE_RECORD(ReceiveDataGetSquadPlayer, id, formationPresetIndex, isCaptain, positionType, preferenceRate, price,
                name, teamName, matchData, kestrovaEndex, weeklyPoint, weekId, optaId, teamOptaId,
                substitutionDirection, isInjured, yellowCard, redCard, totalPoint, isSecondCaptain, ImageUrl,
                TeamImageUrl, isProtected, IsSuspicious, PlayerStatus, ProtectedWeeklyPoint, IsGotYellowCardLastWeek)
};

// The coach of a saved squad.
struct ReceiveDataGetCoach
{
    std::optional<Guid> Id{};
    float PreferenceRate{};
    std::int64_t Price{};
    OptionalText Name{};
    OptionalText TeamName{};
    std::optional<kestrova::MatchData> MatchData{};
    float KestrovaEndex{};
    int WeeklyPoint{};
    int TotalPoint{};
    std::optional<Guid> WeekId{};
    int OptaId{};
    int TeamOptaId{};
    OptionalText ImageUrl{};
    OptionalText TeamImageUrl{};

    WIRE_RECORD(ReceiveDataGetCoach, Id, PreferenceRate, Price, Name, TeamName, MatchData, KestrovaEndex, WeeklyPoint,
                TotalPoint, WeekId, OptaId, TeamOptaId, ImageUrl, TeamImageUrl)
};

// A user's saved squad of one week.
struct ReceiveDataGetSquad
{
    std::optional<Guid> id{};
    std::optional<Guid> weekId{};
    Guid ownerUserId{};
    std::optional<int> formationPresetId{};
    OptionalList<ReceiveDataGetSquadPlayer> players{std::in_place};
    std::optional<ReceiveDataGetCoach> Coach{};
    std::uint32_t weeklyTotalBudget{};
    std::optional<kestrova::DataOwnedJokers> DataOwnedJokers{};
    std::uint8_t squadIndex{};
    int WeeklySquadTotalPoint{};

    WIRE_RECORD(ReceiveDataGetSquad, id, weekId, ownerUserId, formationPresetId, players, Coach, weeklyTotalBudget,
                DataOwnedJokers, squadIndex, WeeklySquadTotalPoint)
};

// One row of the footballer or coach list.
struct ReceiveDataPlayer
{
    std::optional<Guid> id{};
    OptionalText name{};
    OptionalText positionType{}; // "TeamOfficial" for a coach
    std::optional<MatchData> matchData{};
    float form{};
    std::int64_t price{};
    float preferenceRate{};
    float kestrovaEndex{};
    int weeklyPoints{};
    int totalPoint{};
    OptionalText teamName{};
    std::optional<Guid> weekId{};
    int optaId{};
    int teamOptaId{};
    bool isInjured{};
    bool redCard{};
    OptionalText ImageUrl{};
    OptionalText TeamImageUrl{};
    bool IsSuspicious{};
    std::optional<SuspendedPlayerReasons> PlayerStatus{};
    bool IsGotYellowCardLastWeek{};

    WIRE_RECORD(ReceiveDataPlayer, id, name, positionType, matchData, form, price, preferenceRate, kestrovaEndex,
                weeklyPoints, totalPoint, teamName, weekId, optaId, teamOptaId, isInjured, redCard, ImageUrl,
                TeamImageUrl, IsSuspicious, PlayerStatus, IsGotYellowCardLastWeek)
};

// The filter, order and page of a footballer or coach list.
struct SendDataGetPlayerListParams
{
    OptionalText positionType{};
    int page{}; // counted from 1
    OptionalText sortBy = QStringLiteral("weeklyPrice");
    int order = 1; // 1 descending, 0 ascending
    OptionalText searchByFullName{};
    OptionalList<Guid> filterByTeamIds{}; // nil for every club
    OptionalText filterByWeeklyPriceRange{};
    OptionalText filterBySpecial{};
    bool showInjured = true;
    bool showNonElectable = true;
    bool showInfectedWithCovid = true;
    bool showGrounded = true;
    std::int64_t RemainingBudget{};

    WIRE_RECORD(SendDataGetPlayerListParams, positionType, page, sortBy, order, searchByFullName, filterByTeamIds,
                filterByWeeklyPriceRange, filterBySpecial, showInjured, showNonElectable, showInfectedWithCovid,
                showGrounded, RemainingBudget)
};

// The coming match of a suggested footballer, with both clubs' places in the table.
struct DataMatchForSuggestion
{
    int PlayerTeamOrder{};
    int OpponentTeamOrder{};
    OptionalText HomeTeamLogo = QString();
    OptionalText AwayTeamLogo = QString();

    WIRE_RECORD(DataMatchForSuggestion, PlayerTeamOrder, OpponentTeamOrder, HomeTeamLogo, AwayTeamLogo)
};

// One suggested footballer.
struct DataPlayerSuggestion
{
    std::optional<ReceiveDataGetSquadPlayer> PlayerData{};
    std::optional<kestrova::DataMatchForSuggestion> DataMatchForSuggestion{};

    WIRE_RECORD(DataPlayerSuggestion, PlayerData, DataMatchForSuggestion)
};

// The texts and background of the suggestion dialog.
struct DataPlayerSuggestionConfig
{
    OptionalText Title{};
    OptionalText Description{};
    OptionalText BackgroundUrl{};

    WIRE_RECORD(DataPlayerSuggestionConfig, Title, Description, BackgroundUrl)
};

// The footballers that the server suggests.
struct DataPlayerSuggestionResponse
{
    OptionalList<DataPlayerSuggestion> Players{std::in_place};
    std::optional<DataPlayerSuggestionConfig> Config{std::in_place};

    WIRE_RECORD(DataPlayerSuggestionResponse, Players, Config)
};

// A real club's squad; no message carries it.
struct DataRealTeamSquad
{
    Guid TeamId{};
    OptionalText TeamName{};
    std::optional<ReceiveDataGetSquad> Squad{};

    WIRE_RECORD(DataRealTeamSquad, TeamId, TeamName, Squad)
};

} // namespace kestrova
