#pragma once

#include "protocol/Record.h"
#include "protocol/records/CustomisationRecords.h"

namespace kestrova {

// A sponsor's styling of a league's row and standings.
struct MySponsoredLeague
{
    OptionalText BGColor{};
    OptionalText FontTitleColor{};
    OptionalText FontDescriptionColor{};
    OptionalText LogoUrl{};
    OptionalText ArrowColor{};
    OptionalText BannerImageUrl{};
    OptionalText BannerExternalUrl{};
    OptionalText SponsorBannerID{}; // the DynamicBannerId of its banners

    WIRE_RECORD(MySponsoredLeague, BGColor, FontTitleColor, FontDescriptionColor, LogoUrl, ArrowColor, BannerImageUrl,
                BannerExternalUrl, SponsorBannerID)
};

// A league that the user belongs to.
struct ReceiveDataMyLeagues
{
    Guid Id{};
    OptionalText LeagueName{};
    bool LeagueState{}; // true for a legend league
    bool HasPassword{};
    std::uint32_t NumberOfTeamInLeague{};
    std::uint16_t AveragePoint{};
    OptionalText LeagueDetail{};
    Guid OwnerId{};
    DateTime StartWeek{};
    std::optional<kestrova::MySponsoredLeague> MySponsoredLeague{};

    WIRE_RECORD(ReceiveDataMyLeagues, Id, LeagueName, LeagueState, HasPassword, NumberOfTeamInLeague, AveragePoint,
                LeagueDetail, OwnerId, StartWeek, MySponsoredLeague)
};

// A league of the join search.
struct ReceiveDataJoinLeagueView : ReceiveDataMyLeagues
{
    bool IsUserInLeague{};

    WIRE_RECORD(ReceiveDataJoinLeagueView, Id, LeagueName, LeagueState, HasPassword, NumberOfTeamInLeague, AveragePoint,
                LeagueDetail, OwnerId, StartWeek, MySponsoredLeague, IsUserInLeague)
};

// One member's row in a league's standings.
struct ReceiveDataLeagueDetailView
{
    Guid Id{};
    OptionalText Username{};
    float UserPoint{};
    int UserRanking{};
    bool LeagueState{}; // true for a legend member
    std::optional<DataJersey> Jersey{};
    bool IsUserDeleted{};
    std::optional<DataGetUserEmblem> EmblemInfo{};

    WIRE_RECORD(ReceiveDataLeagueDetailView, Id, Username, UserPoint, UserRanking, LeagueState, Jersey, IsUserDeleted,
                EmblemInfo)
};

// The user's own place in a league.
struct DataUserLeaguePointAndRanking
{
    Guid LeagueId{};
    std::uint16_t Rank{};
    std::int16_t Point{};

    WIRE_RECORD(DataUserLeaguePointAndRanking, LeagueId, Rank, Point)
};

// Asks for one page of a league list.
struct DataLeagueFilter
{
    bool IsLegend{};
    int Page{}; // counted from 1
    OptionalText Text{};

    WIRE_RECORD(DataLeagueFilter, IsLegend, Page, Text)
};

// Asks to join a league.
struct SendDataPasswordJoinLeague
{
    Guid LeagueId{};
    OptionalText LeaguePassword{};

    WIRE_RECORD(SendDataPasswordJoinLeague, LeagueId, Secret(LeaguePassword))
};

// The outcome of a join.
struct DataReceiveJoinLeague
{
    bool isJoined{};
    OptionalText description{};

    WIRE_RECORD(DataReceiveJoinLeague, isJoined, description)
};

// A new league.
struct SendDataCreateLeague
{
    OptionalText LeagueName{};
    OptionalText LeagueDetail{};
    bool IsLegend{};
    OptionalText LeaguePassword{};

    WIRE_RECORD(SendDataCreateLeague, LeagueName, LeagueDetail, IsLegend, Secret(LeaguePassword))
};

// The changed settings of an owned league.
struct DataUpdateLeagueData
{
    Guid Id{};
    OptionalText Name{};
    OptionalText Slogan{};
    OptionalText Password{};

    WIRE_RECORD(DataUpdateLeagueData, Id, Name, Slogan, Secret(Password))
};

// The owner's removal of members.
struct DataSendLeagueKick
{
    Guid LeagueId{};
    OptionalList<Guid> UserIds{std::in_place};

    WIRE_RECORD(DataSendLeagueKick, LeagueId, UserIds)
};

// Starts or ends the live events of one league.
struct UserLeaguesEventSubscriptionData
{
    Guid LeagueId{};
    bool IsSubscribeAction{};

    WIRE_RECORD(UserLeaguesEventSubscriptionData, LeagueId, IsSubscribeAction)
};

// A league with a wider average point; no message carries it.
struct DataRedirectLeagueDetail
{
    Guid Id{};
    OptionalText LeagueName{};
    bool LeagueState{};
    bool HasPassword{};
    std::uint32_t NumberOfTeamInLeague{};
    std::uint32_t AveragePoint{};
    OptionalText LeagueDetail{};
    Guid OwnerId{};
    DateTime StartWeek{};
    std::optional<kestrova::MySponsoredLeague> MySponsoredLeague{};

    WIRE_RECORD(DataRedirectLeagueDetail, Id, LeagueName, LeagueState, HasPassword, NumberOfTeamInLeague, AveragePoint,
                LeagueDetail, OwnerId, StartWeek, MySponsoredLeague)
};

// A filtered page of members; no message carries it.
struct DataLeagueParticipantList
{
    std::uint8_t Page{};
    OptionalText Text{};

    WIRE_RECORD(DataLeagueParticipantList, Page, Text)
};

// The records below never travel: the league screens hand them to each other.

// What a league's row passes to its standings.
struct ReceiveDataLeagueDetail
{
    OptionalText leagueName{};
    OptionalText leagueDetail{};
    int userRanking{};
    OptionalText username{};
    float userPoint{};
    bool isUserOwnerOfTheLeague{};
    bool isUserInThisLeague{};
    bool hasPassword{};
    std::uint32_t numberOfTeams{};
    DateTime startWeek{};
};

// What every view of a league's details shows.
struct ReceiveDataBaseLeaguePointDetail
{
    OptionalText LeagueName{};
    std::uint32_t NumberOfTeam{};
    DateTime StartWeek{};
};

// The owner's view adds the average point.
struct ReceiveDataLeaguePointDetail : ReceiveDataBaseLeaguePointDetail
{
    float LeaguePoint{};
};

// A member's view adds the description.
struct ReceiveDataOtherLeaguePointDetail : ReceiveDataBaseLeaguePointDetail
{
    OptionalText LeagueDetail{};
};

// Opens the league form: true with a league's id to edit it, false to create one.
struct ReceiveDataCreateLeague
{
    bool IsUpdateOrCreate{};
    Guid Id{};
};

} // namespace kestrova
