/*
 * Holds the plain data of a staged free-kick game: its configuration with rewards, a user's
 * progress and updates to it, match results, reward claims and a leaderboard. The configuration
 * nests its reward records, and the leaderboard nests its rows. Progress, updates, results and
 * claims each name their game by a FreeKickId.
 */
#pragma once

#include "protocol/Enumerations.h"
#include "protocol/Record.h"

namespace kestrova {

// The server's free-kick game. No message of this client carries these records.

struct DataFreeKickRewardConfig
{
    Guid Id{};
    int Type{};
    // Count and Amount are separately optional, so a reward may hold either, both or neither;
    // nullopt is not the same as 0.
    std::optional<int> Count{};
    std::optional<int> Amount{};
    OptionalText Text{};
    OptionalText Image{};
    int Target{};
    // Optional here, whereas the user, result and claim records below hold a plain Guid that is
    // always present.
    std::optional<Guid> FreeKickId{};
    std::optional<Guid> ExternalCodeConfigId{};
    OptionalText PackageDetailsLinkUrl{};
    OptionalText ExternalLinkUrl{};
    OptionalText PackageDetailsLinkHeader{};
    OptionalText ExternalLinkUrlHeader{};
    OptionalText DescriptionText{};
    OptionalText BackgroundImageURL{};
    OptionalText RewardTitle{};
    OptionalText RewardDescription{};
    OptionalText RewardButtonTitle{};
    std::optional<int> RewardButtonAction{};

    WIRE_RECORD(DataFreeKickRewardConfig, Id, Type, Count, Amount, Text, Image, Target, FreeKickId,
                ExternalCodeConfigId, PackageDetailsLinkUrl, ExternalLinkUrl, PackageDetailsLinkHeader,
                ExternalLinkUrlHeader, DescriptionText, BackgroundImageURL, RewardTitle, RewardDescription,
                RewardButtonTitle, RewardButtonAction)
};

struct DataFreeKickConfig
{
    Guid Id{};
    DateTime StartDate{};
    DateTime EndDate{};
    OptionalText BannerUrl = QString();
    int BannerType{};
    OptionalText BannerImageUrl = QString();
    // Starts as a present, empty list, so a new configuration has no rewards but does have a list.
    OptionalList<DataFreeKickRewardConfig> Rewards{std::in_place};
    // Four advert counts and then four cooldowns follow, one per stage in the same stage order.
    // All are int, so swapping two names in the list below would still compile.
    int AdCountToSkipGroupStage{};
    int AdCountToSkipLastSixteenStage{};
    int AdCountToSkipQuarterFinalStage{};
    int AdCountToSkipSemiFinalStage{};
    int CooldownSkipToGroupStage{};
    int CooldownSkipToLastSixteenStage{};
    int CooldownSkipToQuarterFinalStage{};
    int CooldownSkipToSemiFinalStage{};
    int BannerUnlockAt{};
    OptionalText PopupImageUrl = QString();
    OptionalText PopupUrl = QString();

    WIRE_RECORD(DataFreeKickConfig, Id, StartDate, EndDate, BannerUrl, BannerType, BannerImageUrl, Rewards,
                AdCountToSkipGroupStage, AdCountToSkipLastSixteenStage, AdCountToSkipQuarterFinalStage,
                AdCountToSkipSemiFinalStage, CooldownSkipToGroupStage, CooldownSkipToLastSixteenStage,
                CooldownSkipToQuarterFinalStage, CooldownSkipToSemiFinalStage, BannerUnlockAt, PopupImageUrl, PopupUrl)
};

struct DataFreeKickUserData
{
    Guid FreeKickId{};
    OptionalText RewardData{};
    OptionalText GameData{};
    FreeKickStages Stage{};
    int RemainingTime{};
    OptionalText PanelData{};

    WIRE_RECORD(DataFreeKickUserData, FreeKickId, RewardData, GameData, Stage, RemainingTime, PanelData)
};

// Carries one Data text where DataFreeKickUserData has separate reward, game and panel texts, and
// adds whether an advert was watched.
struct DataFreeKickUserDataUpdate
{
    Guid FreeKickId{};
    OptionalText Data{};
    FreeKickStages Stage{};
    bool IsAdWatched{};

    WIRE_RECORD(DataFreeKickUserDataUpdate, FreeKickId, Data, Stage, IsAdWatched)
};

struct DataFreeKickMatchResult
{
    int Score{};
    bool IsWin{};
    bool IsTournamentWon{};
    Guid FreeKickId{};

    WIRE_RECORD(DataFreeKickMatchResult, Score, IsWin, IsTournamentWon, FreeKickId)
};

struct DataFreeKickClaimReward
{
    Guid FreeKickId{};
    Guid RewardId{};

    WIRE_RECORD(DataFreeKickClaimReward, FreeKickId, RewardId)
};

struct DataFreeKickLeaderboardRow
{
    Guid UserId{};
    // A row whose name is never set shows this text instead of a blank.
    OptionalText Username = QStringLiteral("Oyuncu");
    std::int64_t Rank{};
    // A double, while the Score of a single match result is an int.
    double Score{};
    bool IsLegend{};

    WIRE_RECORD(DataFreeKickLeaderboardRow, UserId, Username, Rank, Score, IsLegend)
};

struct DataFreeKickLeaderboard
{
    // Starts without a list, unlike Rewards above, so check that it is present before reading
    // rows.
    OptionalList<DataFreeKickLeaderboardRow> Leaderboard{};
    // Held apart from the list and may be absent; nothing here says whether the same row also
    // stands in Leaderboard.
    std::optional<DataFreeKickLeaderboardRow> Me{};

    WIRE_RECORD(DataFreeKickLeaderboard, Leaderboard, Me)
};

} // namespace kestrova
