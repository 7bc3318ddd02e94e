/*
 * Builds the account's part of the data that a client starts with. InitialData gathers it from the
 * world's season and the account, leaning on the helpers here for banners, standings, jokers and
 * Legend weeks. The smaller records can also be built by themselves for a given week. The key
 * functions name the marks looked up in the account's seen set, and those names tie the free joker
 * of a week to the joker tutorial. The account and the world are only read.
 */
#include "devserver/views/AccountViews.h"

#include "devserver/rules/FuelCard.h"
#include "devserver/rules/Scoring.h"
#include "devserver/rules/Tribunes.h"
#include "devserver/views/CustomisationViews.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/PanelTypes.h"

namespace kestrova::devserver {

namespace {

// Shared by FreeJokerKey, which makes the keys, and HasHadJokers, which finds them whatever their
// week; the two must keep the same prefix.
const QString FreeJokerPrefix = "free-joker ";

// One banner for each place, then the partner's two, told apart by their DynamicBannerId. Only
// banners that open a web page carry a target address; the others have an empty one.
std::vector<DataBannerSource> Banners(const World& world, AvailableLanguages language)
{
    constexpr std::pair<const char*, PanelTypes> Offers[] = {
        {"squad", PanelTypes::CreateTeam}, {"captain", PanelTypes::Joker}, {"partner", PanelTypes::WebPage}};
    const QString suffix = language == AvailableLanguages::English ? "-en" : "-tr";
    std::vector<DataBannerSource> banners;
    for (const BannerTypes place : EnumValues<BannerTypes>()) {
        const bool inList = place == BannerTypes::PlayerSelectionFirst || place == BannerTypes::PlayerSelectionSecond;
        // The two places in the player list show the partner; the rest take the offers in turn by
        // the number of banners already made. The first gets squad, the second captain, and a list
        // banner also moves the turn on.
        const auto& [name, panel] = Offers[inList ? 2 : banners.size() % std::size(Offers)];
        banners.push_back({.BannerType = place,
                           .PlacementName = EnumName(place),
                           .TargetUrl = panel == PanelTypes::WebPage ? world.webAddress + "/pages/partner" : QString(),
                           .ImageUrl = world.Picture("banners/" + (name + suffix)),
                           .ClickAction = EnumNumber(panel)});
    }
    // The partner's own banners, which its sponsored league shows in place of the generic ones.
    for (const BannerTypes place : {BannerTypes::LeaguesDetailFirstBanner, BannerTypes::LeaguesDetailSecondBanner})
        banners.push_back({.BannerType = place,
                           .PlacementName = EnumName(place),
                           .TargetUrl = world.webAddress + "/pages/partner",
                           .ImageUrl = world.Picture("banners/partner" + suffix),
                           .ClickAction = EnumNumber(PanelTypes::WebPage),
                           .DynamicBannerId = QString(LeagueStore::SponsorBannerId)});
    return banners;
}

// The last argument of RankingFor is the number of weeks that the points were gathered over: 1 for
// the week, all those played for the general ranking, and those since halfStart for the half.
// Before the first week is played, halfStart is 1 and the half counts zero weeks.
void FillStandings(ReceiveDataInitial& data, const Season& season, const Account& account)
{
    const int played = season.PlayedWeeks();
    // The half of the last week played, whose figures Home shows beside it: at the second half's start that is still
    // the first.
    const int halfStart = (HalfOf(std::max(played, 1)) - 1) * HalfSeason + 1;
    data.weeklyUserPoint = std::int16_t(played > 0 ? ScoreWeek(account, season, played).Total() : 0);
    data.generalUserPoint = std::int16_t(PointsBetween(account, season, 1, played));
    data.weeklyUserRanking = RankingFor(data.weeklyUserPoint, 1);
    data.generalyUserRanking = RankingFor(data.generalUserPoint, played);
    data.seasonlyUserRanking = RankingFor(PointsBetween(account, season, halfStart, played), played - halfStart + 1);
}

// A player who has had a joker in any week, bought, won or taken free, has met the jokers: the offer of a first one,
// which lasts while the joker tutorial is not done, is over for him.
bool HasHadJokers(const Account& account)
{
    // A week whose set of jokers is empty does not count. Free jokers are looked for in the seen
    // keys.
    return std::ranges::any_of(account.jokers, [](const auto& week) { return !week.second.empty(); }) ||
           std::ranges::any_of(account.seen, [](const QString& key) { return key.startsWith(FreeJokerPrefix); });
}

} // namespace

DataOwnedJokers JokerRecord(const Account& account, int week)
{
    using enum JokerRewardTypes;
    const Jokers held = account.JokersOf(week);
    // Some flags and jokers go by different names: the golden footballer is GoldenSubstitute, and
    // the golden player plus is GoldenSubstitutePlus.
    return {.HasGoldenFootballer = held.contains(GoldenSubstitute),
            .HasGreatQuintet = held.contains(GreatQuintet),
            .HasSecondCaptain = held.contains(SecondCaptain),
            .HasGoldenPlayerPlus = held.contains(GoldenSubstitutePlus),
            .HasProtectionCardJoker = held.contains(ProtectionCard),
            .HasKPass = held.contains(KPass),
            .HasSecondSquad = held.contains(SecondSquad),
            .HasAssistantAutoFill = held.contains(AssistantAutoFill),
            .HasExtraTournamentMatch = held.contains(ExtraTournamentMatch)};
}

// Weeks without a Legend are left out rather than listed with another state.
OrderedMap<Guid, VipStates> LegendWeeks(const Account& account)
{
    OrderedMap<Guid, VipStates> weeks;
    for (const int week : account.legendWeeks)
        weeks[WeekId(week)] = VipStates::WorldClass;
    return weeks;
}

QString FreeJokerKey(int week)
{
    return FreeJokerPrefix + QString::number(week);
}

// This key does not start with FreeJokerPrefix, so HasHadJokers does not take it for a free joker.
QString JokerBoxKey(int week)
{
    return QString("joker box %1").arg(week);
}

// The free joker is counted by week: having used that of week 5 leaves the one of week 6 open.
DataJokerUsages JokerUsages(const Account& account, int week)
{
    return {.IsFreeUsed = account.seen.contains(FreeJokerKey(week)), .MaxPaidUsageCount = 1};
}

ReceiveDataInitial InitialData(const World& world, const Account& account, AvailableLanguages language)
{
    const Season& season = world.season;
    // After the last week this stays at that week, so the week, budget and jokers below still have
    // one to refer to; IsSeasonEnd tells the two cases apart.
    const int week = season.CurrentWeek();
    ReceiveDataInitial data;
    data.userId = account.id;
    data.username = account.TeamName(language);
    data.isUsernameChanged = account.renamed;
    data.AccountNumber = account.number;
    data.RegistrationType = account.registration;
    data.registrationDate = DateTime::FromUnixSeconds(account.registeredAt);
    data.EmblemInfo = EmblemRecord(world, account);
    data.Jersey.emplace();

    data.CurrentWeek = WeekRecord(season, week);
    data.ActiveWlWeek = WeekRecord(season, week, CompetitionType::WomenLeague);
    data.GeneralSeason = HalfSeasonRecord(season, HalfOf(week));
    data.IsSeasonEnd = season.IsOver();
    FillStandings(data, season, account);

    data.weeklyBudget = account.Budget(week);
    data.OwnedJokers = JokerRecord(account, week).OwnedJokersList();
    data.DataJokerUsages = JokerUsages(account, week);
    data.vipWeeks = LegendWeeks(account);
    // Set even when the account has bought none, so the list is then empty rather than absent.
    data.BoughtLegendTypes.emplace(account.legendTypes.begin(), account.legendTypes.end());
    // A player without a tribune has the empty id, which sends the fan league to its club chooser.
    data.tribuneId = account.tribune >= 0 ? TribuneId(account.tribune) : Guid();
    // Without a card number neither field is set, even if the account has a plate.
    if (!account.fuelCardNumber.isEmpty()) {
        data.viRivoIntegration = account.fuelCardNumber;
        data.PlateNo = account.fuelCardPlate;
    }

    data.Tutorials.emplace();
    // An account whose tutorials are not kept counts as having finished them all, so every flag is
    // raised here and the names below can add nothing.
    if (!account.tutorialsKept)
        data.Tutorials->VisitKeys([](auto&... finished) { ((finished = true), ...); });
    // A name that matches no flag gives null and is passed over.
    for (const QString& name : account.tutorials)
        if (bool* finished = data.Tutorials->FlagNamed(name))
            *finished = true;
    // This only ever raises the flag, so a tutorial finished by name stays finished for a player
    // without jokers.
    if (HasHadJokers(account))
        data.Tutorials->isJokerTutorialFinished = true;
    data.BataBannerDetail = Banners(world, language);
    data.AdSource = AdSource::IronSource;
    data.AdditionalConfigs.emplace();
    data.IsOpenLiveMatch = true;
    data.IsArenaActive = true;
    data.ShowPromoCodeArea = true;
    // There is no help desk to send anyone to.
    data.ShowHelpDeskArea = false;
    // Before the first week has been played there is nothing to sum up.
    data.IsSeasonSummary = season.PlayedWeeks() > 0;
    // A player who has not had the campaign's Legend is invited to link a plate, above the legend pack.
    data.IsGiveLegendPlateActive = PlateCampaignOn(season, account);
    data.DataInitialPlateIntegration =
        DataInitialPlateIntegration{.IsGiveLegendPlateImgUrl = world.Picture("cards/crown-gold"),
                                    .IsGiveLegendPlateClickAction = EnumNumber(PanelTypes::ViRivo)};
    // The claim has no mark of its own here: it is read from the budget that this source brought
    // in the current week, so it starts again with each new week.
    data.IsWLOracleClaimed = account.Earned(week, BudgetSource::WomenLeague) > 0;
    data.GetSquadPointInPrePointCalculationInterval = 30;
    return data;
}

} // namespace kestrova::devserver
