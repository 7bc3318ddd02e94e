/*
 * Plays the game as a client would: saves squads, earns budget, links a fuel card, does missions,
 * and reads points, player lists and pictures. Each fixture test begins with a new player signed
 * in, and those that need past weeks sign in as the demo player instead. Many tests read a figure,
 * act, and read it again, so they depend on the difference and on the order of the requests.
 * Messages that the server sends besides an answer are taken right after the request that causes
 * them. The fuel card lookup alone is tested without the fixture.
 */
#include "ServerRig.h"

#include "devserver/Ids.h"
#include "devserver/World.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/Campaign.h"
#include "devserver/rules/FuelCard.h"
#include "devserver/rules/SquadRules.h"
#include "devserver/views/MemberViews.h"
#include "devserver/views/SeasonViews.h"
#include "protocol/ErrorCodes.h"
#include "protocol/MessageJson.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/BudgetRecords.h"
#include "protocol/records/InitialDataRecords.h"
#include "protocol/records/JokerRecords.h"
#include "protocol/records/MissionRecords.h"
#include "protocol/records/PartnerRecords.h"
#include "protocol/records/PointRecords.h"
#include "protocol/records/QuestionRecords.h"
#include "protocol/records/SeasonRecords.h"
#include "protocol/records/SignInRecords.h"
#include "protocol/records/SquadRecords.h"
#include "protocol/records/StoreRecords.h"
#include "protocol/records/TribuneRecords.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <ranges>
#include <set>

namespace kestrova::devserver {

namespace {

// Signs a new player in before each test and holds the two helpers that several tests share: a
// squad fit to be saved, and a player list read to its end.
class GameTest : public ServerRig
{
public:
    GameTest() { SignIn(player); }

    // Has the server fill formation 0 and turns its answer into the form that SetSquad takes.
    // Nothing is saved here; a test has to send the squad itself.
    SendDataSetSquad FilledSquad()
    {
        const auto filled = Ask<Opcodes::AutoFillSquad>({.formationPresetId = 0});
        SendDataSetSquad squad{.formationPresetId = 0, .coachId = filled->Coach->Id};
        // Each pick is put at its own formation index, 0 to 14, so that at(11) below is the player
        // in place 11 whatever the order of the answer. An index past 14 would throw.
        squad.players->resize(15);
        for (const auto& pick : *filled->players)
            squad.players->at(pick.formationPresetIndex) = {pick.id, pick.formationPresetIndex, pick.isCaptain};
        return squad;
    }

    std::vector<ReceiveDataPlayer> List(SendDataGetPlayerListParams params)
    {
        std::vector<ReceiveDataPlayer> rows;
        // Asks for pages of 50 until one comes short. With 418 rows, eight full pages give 400 and
        // the ninth brings 18; 418 is not 450, so the loop ends. With exactly 100 rows a third,
        // empty page is asked for and ends it. The caller's own page number is overwritten.
        for (params.page = 1; rows.size() == (params.page - 1) * 50u; ++params.page)
            std::ranges::copy(*Ask<Opcodes::GetPlayerList>(params), std::back_inserter(rows));
        return rows;
    }

    // The base class is built before this member, so the server is there to make the player, and
    // the constructor's body signs him in after that.
    Player player = server->NewPlayer();
};

TEST_F(GameTest, ASquadIsCheckedThenStored)
{
    using enum SetSquadErrorCodes;
    const SendDataSetSquad legal = FilledSquad();
    // Each entry spoils a legal squad in one way and names the error expected for it. The same
    // wrong index 15, one past the last place, gives a different error for the player of place 13
    // than for that of place 14. In the last entry the captain sits on the bench, which counts as
    // having none.
    const std::pair<SetSquadErrorCodes, void (*)(SendDataSetSquad&)> faults[] = {
        {MustBe11Players, [](auto& squad) { squad.players->erase(squad.players->begin()); }},
        {CoachNotExists, [](auto& squad) { squad.coachId.reset(); }},
        {PlayerNotExists, [](auto& squad) { squad.players->at(3).id = Guid::NewGuid(); }},
        {SquadIsNotValid, [](auto& squad) { squad.players->at(3).id = squad.players->at(2).id; }},
        {PlayerPositionProblems, [](auto& squad) { squad.formationPresetId = 2; }},
        {FormationIsInvalid, [](auto& squad) { squad.formationPresetId = 7; }},
        {NotHaveSecondCaptain, [](auto& squad) { squad.players->at(11).isSecondCaptain = true; }},
        {NotHaveGoldenPlayer, [](auto& squad) { squad.players->at(13).formationPresetIndex = 15; }},
        {PlayerPositionProblems, [](auto& squad) { squad.players->at(14).formationPresetIndex = 15; }},
        {NotVip, [](auto& squad) { squad.index = 1; }},
        {CaptainNotExists,
         [](auto& squad) {
             for (auto& pick : *squad.players)
                 pick.isCaptain = pick.formationPresetIndex == FirstBenchSlot;
         }},
    };
    for (const auto& [code, spoil] : faults) {
        // Every fault starts from a new copy of the legal squad, so that no earlier fault can
        // decide the answer.
        SendDataSetSquad squad = legal;
        spoil(squad);
        EXPECT_EQ(ErrorFor<Opcodes::SetSquad>(squad), int(code));
    }
    // Five of one club, each in a place of his role: one more than the limit without the joker.
    SendDataSetSquad crowded = legal;
    const std::vector<Member>& members = server->State().season.Members();
    const int club = members.front().club;
    // Holds the ids already in the squad. Bringing one of them in again would make a duplicate,
    // which is a different error from the one wanted here.
    std::set<Guid> picked;
    for (const auto& pick : *crowded.players)
        picked.insert(*pick.id);
    int fromClub = 0;
    for (auto& pick : *crowded.players) {
        // The newcomer must have the role of the place he takes, or the squad would be refused for
        // its positions instead.
        const Role role = RoleOfSlot(*crowded.formationPresetId, pick.formationPresetIndex);
        const auto other = std::ranges::find_if(members, [&](const Member& member) {
            return member.club == club && member.role == role && !picked.contains(MemberId(member.index));
        });
        // Stops after five replacements. Each one fills a different place with a different player
        // of the club, so the squad ends with at least five of them.
        if (fromClub < 5 && other != members.end()) {
            pick.id = MemberId(other->index);
            picked.insert(*pick.id);
            ++fromClub;
        }
    }
    // With fewer than five found the squad might be within the limit, and the check below would
    // say nothing.
    ASSERT_EQ(fromClub, 5);
    EXPECT_EQ(ErrorFor<Opcodes::SetSquad>(crowded), int(TooManyPlayersFromSameTeam));

    // A new player's 100,000,000 less 30,000,000 leaves 70,000,000, too little for the squad that
    // is otherwise legal.
    server->GrantBudget(player.id, -30'000'000);
    EXPECT_EQ(Receive<Opcodes::TotalBudget>(), 70'000'000u);
    EXPECT_EQ(ErrorFor<Opcodes::SetSquad>(legal), int(InsufficientBudget));
    // None of the refused squads above may have been stored, not even in part.
    EXPECT_TRUE(Ask<Opcodes::GetSquad>({player.id, std::nullopt, 0})->players->empty());

    // With the money back the very same squad is accepted, so the budget was the one thing wrong
    // with it.
    server->GrantBudget(player.id, 30'000'000);
    Ask<Opcodes::SetSquad>(legal);
    EXPECT_EQ(Ask<Opcodes::GetSquad>({player.id, std::nullopt, 0})->players->size(), 15u);
}

// Whatever raises the budget without the client counting it itself tells the new total, which the breakdown shows.
TEST_F(GameTest, TheClaimAndTheCampaignCodeRaiseTheToldTotalAndTheBreakdown)
{
    // The starting total is read rather than written down, and what follows is checked as a
    // difference: 2,000,000 for the claim, then 500,000 more for the code.
    const std::uint32_t before = Ask<Opcodes::GetWeeklyBudgetDetails>()->TotalBudget;
    Ask<Opcodes::ClaimWLOracleBudget>();
    EXPECT_EQ(Receive<Opcodes::TotalBudget>(), before + 2'000'000);
    Ask<Opcodes::SendPromotionCode>(
        {.Code = QString(CampaignCode), .MissionId = IdOf(IdKind::Mission, CampaignMissionNumber)});
    EXPECT_EQ(Receive<Opcodes::TotalBudget>(), before + 2'500'000);
    const auto breakdown = Ask<Opcodes::GetWeeklyBudgetDetails>();
    EXPECT_EQ(breakdown->TotalBudget, before + 2'500'000);
    EXPECT_EQ(breakdown->WomenLeague, 2'000'000u);
    // The gift line may hold other gifts too, so only its least value is checked, while the line
    // of the claim must match exactly.
    EXPECT_GE(breakdown->GiftReward, 500'000u);
}

// The campaign's code is one however it is typed, on a Turkish keyboard or another.
TEST_F(GameTest, TheCampaignCodeIsTakenAsTurkishIsTyped)
{
    for (const char* typed : {"pinar50", "PİNAR50", "pınar50", "PINAR50", " Pinar50 "}) {
        // Each spelling gets a new player, so that none is tried by one who has already used the
        // code.
        SignIn(server->NewPlayer());
        const auto answer = Ask<Opcodes::SendPromotionCode>(
            {.Code = QString::fromUtf8(typed), .MissionId = IdOf(IdKind::Mission, CampaignMissionNumber)});
        EXPECT_TRUE(answer && answer->IsSuccess) << typed;
    }
    EXPECT_EQ(ErrorFor<Opcodes::SendPromotionCode>(
                  {.Code = QString("PINAR5O"), .MissionId = IdOf(IdKind::Mission, CampaignMissionNumber)}),
              int(PromotionErrorCodes::CodeIsNotValidError));
}

// While the plate campaign is on, a linked plate makes the player a Legend with a second squad, once a season; then
// the campaign is over for him.
TEST_F(GameTest, ThePlateCampaignGivesTheLegendThatItPromises)
{
    // Authenticates again with the same token, which makes the server send the initial data anew,
    // so each call shows the state of that moment.
    const auto initial = [this] {
        Ask<Opcodes::Authentication>({.udId = "device", .token = player.token});
        return Receive<Opcodes::GetInitialData>().value();
    };
    // The code exists only once it has been asked for, so the request for it must come before
    // LastCode is read. A link that fails has no value and ends the test.
    const auto link = [this] {
        Ask<Opcodes::GetViRivoOtp>({.PlateNo = QString("34KMN123")});
        return Ask<Opcodes::RegisterViRivoNew>({.PlateNo = QString("34KMN123"), .PinId = server->LastCode()}).value();
    };
    EXPECT_TRUE(initial().IsGiveLegendPlateActive);
    // Index 1 is the second squad. The same squad is sent before and after the link, so only the
    // membership can explain the different answers.
    SendDataSetSquad second = FilledSquad();
    second.index = 1;
    EXPECT_EQ(ErrorFor<Opcodes::SetSquad>(second), int(SetSquadErrorCodes::NotVip));

    const ViRivoRegisterReturnData linked = link();
    EXPECT_TRUE(linked.IsRewardedLegend);
    const int week = server->State().season.CurrentWeek();
    ASSERT_TRUE(linked.VipWeeks.has_value());
    EXPECT_EQ(linked.VipWeeks->Value(WeekId(week)), VipStates::WorldClass);
    // The membership must open the second squad as well, or the save below would still be refused.
    EXPECT_TRUE(linked.OwnedJokers && linked.OwnedJokers->HasSecondSquad);
    // Here -1 means an answer without an error. It cannot be 0, since 0 is itself an error code,
    // as the panel for creating a team shows below.
    EXPECT_EQ(ErrorFor<Opcodes::SetSquad>(second), -1);
    const ReceiveDataInitial after = initial();
    EXPECT_FALSE(after.IsGiveLegendPlateActive);
    EXPECT_EQ(after.vipWeeks->Value(WeekId(week)), VipStates::WorldClass);

    // A card removed and linked again brings no second membership.
    Ask<Opcodes::GetViRivoOtp>({.DeleteTransaction = true});
    Ask<Opcodes::RemoveViRivo>(server->LastCode());
    // The second link itself succeeds, as value() would throw otherwise; only the reward is
    // missing.
    EXPECT_FALSE(link().IsRewardedLegend);
}

// A mission that has been done this week says so, and a new player's have not.
TEST_F(GameTest, MissionsAreDoneOnceTheirTaskIs)
{
    // Gathers the names of the completed missions in a set, so the order in which the server lists
    // them does not matter.
    const auto done = [this] {
        std::set<QString> names;
        const auto missions = Ask<Opcodes::GetMissions>();
        for (const ReceiveDataMissions& mission : *missions)
            if (mission.IsCompleted)
                names.insert(Text(mission.Name));
        return names;
    };
    EXPECT_EQ(done(), std::set<QString>());
    EXPECT_TRUE(Ask<Opcodes::OpenPanel>(EnumNumber(PanelTypes::Missions)));
    Ask<Opcodes::SetSquad>(FilledSquad());
    // With a squad saved there is nothing to suggest: said with a code of its own, not as a request not served.
    EXPECT_EQ(ErrorFor<Opcodes::OpenPanel>(EnumNumber(PanelTypes::CreateTeam)), 0);
    Ask<Opcodes::FanLeagueTribuneJoin>({IdOf(IdKind::Club, 3)});
    Ask<Opcodes::AnswerSurvey>(Ask<Opcodes::GetSurvey>()->answers->front().id);
    // The whole set is compared, so a mission marked as done without its task would fail here too.
    EXPECT_EQ(done(), (std::set<QString>{"squad", "fan_league", "survey"}));
}

TEST_F(GameTest, ThePointsOfAPastWeekAgreeInEveryMessage)
{
    const Player demo = server->DemoPlayer();
    SignIn(demo);
    const auto weeks = *Ask<Opcodes::GetUserTeamSummaryWeeklyPointDetails>(demo.id)->UserTeamSummaryWeeklyPointDetails;
    ASSERT_EQ(weeks.size(), 17u);
    // The first week has no squad budget, and the check for badges inside the loop passes over
    // such weeks.
    EXPECT_EQ(weeks.front().squadBudget, 0);
    EXPECT_GT(weeks.back().weeklyTotalPoint, 0);
    for (const auto& week : weeks) {
        const auto squad = Ask<Opcodes::GetSquad>({demo.id, week.weekId, week.squadIndex});
        // Asking for the squad brings the week's points as a second message, so both belong to the
        // same week.
        const auto points = Receive<Opcodes::GetWeeklyUserPointsDetails>();
        // A week's squad may have no coach, who then adds 0.
        int counted = squad->Coach ? squad->Coach->WeeklyPoint : 0;
        for (const auto& pick : *squad->players) {
            // Adds up those who count: places 0 to 10 that were not substituted, and bench players
            // with direction 1, who came on. If the player of place 4 has a direction other than 0
            // he is left out, and the one of place 12 with direction 1 is added.
            if (pick.formationPresetIndex < 11 ? pick.substitutionDirection == 0 : pick.substitutionDirection == 1)
                counted += pick.ProtectedWeeklyPoint;
            // One player a week, the captain, has his own details compared with the squad's
            // figures. They are matched with weeklyPoint, while the sum above takes
            // ProtectedWeeklyPoint.
            if (pick.isCaptain) {
                EXPECT_EQ(Ask<Opcodes::GetPlayerWeeklyPointDetails>({week.weekId, pick.id})->totalPoint,
                          pick.weeklyPoint);
                EXPECT_EQ(Ask<Opcodes::GetPlayerSeasonlyPointDetails>(pick.id)->totalPoint, pick.totalPoint);
            }
        }
        EXPECT_TRUE(points->MainSquad);
        EXPECT_EQ(points->Point, counted);
        // Point covers only the players and the coach; the points for saves, for no cards and for
        // the captain are added to it to reach the week's total.
        EXPECT_EQ(points->Point + points->SavePoint + points->NoCardPoint + points->CaptainPoint,
                  week.weeklyTotalPoint);
        EXPECT_EQ(squad->WeeklySquadTotalPoint, week.weeklyTotalPoint);
        if (week.squadBudget != 0)
            EXPECT_GT(points->BadgePoint, 0); // which the week's points leave out
    }

    // The week's result, Home's figures and the season's total say the same.
    server->PushSample(Opcodes::WeeklyRankingInfo);
    server->PushSample(Opcodes::GetInitialData);
    const auto result = Receive<Opcodes::WeeklyRankingInfo>();
    const auto initial = Receive<Opcodes::GetInitialData>();
    EXPECT_EQ(result->Week, 17);
    EXPECT_EQ(result->WeeklyPoint, weeks.back().weeklyTotalPoint);
    EXPECT_EQ(initial->weeklyUserPoint, weeks.back().weeklyTotalPoint);
    // Two weeks with 60 and 70 points and badges of 5 and 0 would make a season of 135, although
    // their weekly totals add up to 130.
    int season = 0;
    for (const auto& week : weeks)
        season += week.weeklyTotalPoint + week.weeklyTotalBadgePoint; // a season's totals count the badges too
    EXPECT_EQ(initial->generalUserPoint, season);
}

TEST_F(GameTest, TheListPagesSortsAndFilters)
{
    // The unfiltered list is the measure for every filter below.
    const auto everyone = List({});
    std::set<Guid> ids;
    std::set<std::optional<SuspendedPlayerReasons>> statuses;
    for (const auto& row : everyone) {
        ids.insert(*row.id);
        statuses.insert(row.PlayerStatus);
    }
    // 19 clubs of 22 make 418 different players. One lost where two pages meet would make the set
    // smaller.
    EXPECT_EQ(ids.size(), 19u * 22u);
    EXPECT_EQ(statuses.size(), 5u);
    // The list comes with the highest price first when no sorting is asked for.
    EXPECT_TRUE(std::ranges::is_sorted(everyone, std::greater(), &ReceiveDataPlayer::price));

    const auto keepers = List({.positionType = "Goalkeeper", .sortBy = "firstName", .order = 0});
    // 57 rows fill one page and 7 places of the next, so the sorting has to hold across pages.
    EXPECT_EQ(keepers.size(), 57u);
    // Sorted by character codes, names with Ş or İ would come after Z and stand last; in Turkish
    // order they do not.
    EXPECT_FALSE(keepers.back().name->startsWith("Ş") || keepers.back().name->startsWith("İ"));

    const Guid club = Ask<Opcodes::GetTeams>()->front().Id;
    // Pairs a request with a test that picks the same rows from the whole list. The price range is
    // in millions with both ends included: 7.5-9 means 7,500,000 to 9,000,000. A search in plain
    // capitals must find the name with its Turkish letters.
    const std::pair<SendDataGetPlayerListParams, bool (*)(const ReceiveDataPlayer&)> filters[] = {
        {{.searchByFullName = "ISIK"}, [](auto& row) { return row.name->endsWith("Işık"); }},
        {{.filterByTeamIds = std::vector{club}}, [](auto& row) { return row.teamName == "Kuzeyspor"; }},
        {{.filterByWeeklyPriceRange = "7.5-9"},
         [](auto& row) { return row.price >= 7'500'000 && row.price <= 9'000'000; }},
        {{.filterBySpecial = "affordable", .RemainingBudget = 4'000'000},
         [](auto& row) { return row.price == 4'000'000; }},
        {{.showInjured = false, .showGrounded = false}, [](auto& row) { return !row.isInjured && !row.redCard; }},
    };
    for (const auto& [params, passes] : filters) {
        const auto rows = List(params);
        // Two empty lists would be equal, so a filter that finds nothing must fail here.
        EXPECT_FALSE(rows.empty());
        // The rows are compared in order, so a filter must also keep the list's sorting.
        EXPECT_TRUE(std::ranges::equal(rows, everyone | std::views::filter(passes))) << ToJson(params).toStdString();
    }
}

TEST_F(GameTest, AdvertsAndPurchasesGoIntoOneLedger)
{
    for (int left = 4; left >= 0; --left)
        EXPECT_EQ(Ask<Opcodes::AdLimitsWatch>(1)->DueCount, left);
    // Five adverts a day are allowed, counted down from 4 to 0. The sixth is refused, and the
    // whole frame is compared, payload included.
    Send<Opcodes::AdLimitsWatch>(1);
    EXPECT_EQ(Next(Opcodes::AdLimitsWatch), (AnswerFrame{Opcodes::AdLimitsWatch, true, "\xC3"}));
    // After a day the count is back at 5.
    Step(24h);
    const auto due = Ask<Opcodes::AdLimitsGetConfig>(1);
    EXPECT_EQ(due->DueCount, 5);
    EXPECT_EQ(due->MainCycleCount, 15);

    // The order comes over HTTP and not over the player's connection, so it has to name him by his
    // id; the outcome still reaches him as a message.
    const QByteArray order = R"({"userId":")" + player.id.ToString().toUtf8() + R"(","productId":"kestrova.kpass"})";
    // Only the first try fails. The same order is then sent unchanged and must go through, so a
    // failed purchase may not be remembered as done.
    server->Fail(Opcodes::PurchaseCompleted, 2, Times::Once);
    Http("POST", "/purchase", order);
    EXPECT_TRUE(Next(Opcodes::PurchaseCompleted)->hasError);
    Http("POST", "/purchase", order);
    EXPECT_TRUE(Receive<Opcodes::PurchaseCompleted>()->OwnedJokers->HasKPass);
    // On top of a new player's 100,000,000, the five adverts and the purchase together bring
    // 7,500,000.
    EXPECT_EQ(Ask<Opcodes::GetWeeklyBudgetDetails>()->TotalBudget, 107'500'000u);
    EXPECT_EQ(Http("POST", "/purchase", "{}").first, 400);
}

// The joker box's budget is the breakdown's joker line, not a gift, and the told total counts it.
TEST_F(GameTest, TheJokerBoxsBudgetIsItsOwnLineOfTheBreakdown)
{
    // The balls hold budget for some players of a week and jokers for others.
    for (int tries = 0; tries < 20; ++tries) {
        // A new player for each try, as what the balls hold differs from one player to another.
        SignIn(server->NewPlayer());
        const auto before = Ask<Opcodes::GetWeeklyBudgetDetails>().value();
        const auto question = Ask<Opcodes::GetQuestionAnswer>(1).value();
        // The box is asked for only after a right answer. That answer itself adds no budget, since
        // the total below may differ from the earlier one by the box's money alone.
        ASSERT_TRUE(Ask<Opcodes::SetQuestionAnswer>(question.CorrectAnswerId)->IsCorrect);
        Send<Opcodes::HandlePurchase>({.ProductId = QString("kestrova.free_joker"), .IsFree = true});
        const JokerRewardTypes reward = Receive<Opcodes::RequestJokerReward>();
        // A box with a joker tells nothing about the budget, so the next player tries his.
        if (reward != JokerRewardTypes::MoneyReward500K && reward != JokerRewardTypes::MoneyReward1M)
            continue;
        const std::uint32_t money = reward == JokerRewardTypes::MoneyReward1M ? 1'000'000 : 500'000;
        EXPECT_EQ(Receive<Opcodes::TotalBudget>(), before.TotalBudget + money);
        const auto after = Ask<Opcodes::GetWeeklyBudgetDetails>().value();
        EXPECT_EQ(after.TotalBudget, before.TotalBudget + money);
        EXPECT_EQ(after.Joker, before.Joker + money);
        EXPECT_EQ(after.GiftReward, before.GiftReward);
        return;
    }
    // Reached only when twenty boxes held no budget; without this the test would pass with nothing
    // checked.
    FAIL() << "no box held budget";
}

// The question of the day, the store's question and a mission card all send the same message, so one handler
// with the daily limit answers them all.
TEST_F(GameTest, AnAdvertForBudgetPaysThreeTimesADay)
{
    const std::uint32_t before = Ask<Opcodes::GetWeeklyBudgetDetails>()->TotalBudget;
    for (int left = 2; left >= 0; --left) {
        const auto reward = Ask<Opcodes::AddQuestionAdBudget>();
        EXPECT_EQ(reward->RemainingCount, left);
        // With left at 2 one reward has been added, and with left at 0 three have, each of the
        // same size.
        EXPECT_EQ(reward->TotalBudget, before + (3 - left) * reward->EarnedBudget);
    }
    EXPECT_EQ(ErrorFor<Opcodes::AddQuestionAdBudget>(), EnumNumber(AddBudgetErrorCodes::MaxLimitForDayExceded));
    Step(24h);
    EXPECT_EQ(Ask<Opcodes::AddQuestionAdBudget>()->RemainingCount, 2);

    // A router has its handlers from the start, so adding another for this message must throw. The
    // plus sign turns the lambda into a plain function pointer.
    Router router(server->State());
    EXPECT_THROW(router.Add(+[](const Call<Opcodes::AddQuestionAdBudget>&) {}), std::logic_error);
}

// The partner reads a plate by its letters: neither their case nor the dot of an I tells two plates apart, but any
// other letter or digit does.
TEST(FuelCards, APlateIsFoundWhateverItsCaseAndTheDotsOfItsI)
{
    // Each typed plate stands beside the one it should find, or beside nullptr where there must be
    // no card. An accented Í is a different letter, and a plate with its end missing is not
    // enough.
    const std::pair<const char*, const char*> plates[] = {
        {"35İZM35", "35İZM35"},   {"35izm35", "35İZM35"}, {"35IZM35", "35İZM35"}, {"35ızm35", "35İZM35"},
        {"34kmn123", "34KMN123"}, {"06abc42", "06ABC42"}, {"35İZM36", nullptr},   {"35JZM35", nullptr},
        {"35ÍZM35", nullptr},     {"35İZM3", nullptr},    {"", nullptr},
    };
    for (const auto& [typed, found] : plates) {
        const KnownFuelCard* card = FindFuelCard(QString::fromUtf8(typed));
        // A null pointer becomes a null text, which equals the empty text used when no card is
        // found, so one comparison serves both kinds of row.
        EXPECT_EQ(card ? QString::fromUtf8(card->plate) : QString(), QString::fromUtf8(found)) << typed;
    }
}

TEST_F(GameTest, EveryPictureThatAMessageNamesIsServed)
{
    server->SetPopups(true);
    server->SignIn(server->DemoPlayer().id);
    server->Announce({0, 1, 2, 3, 4, 5, 6, 7});
    server->ForceNotice(PopupType::Force);
    for (const Opcodes opcode : {Opcodes::GetNewStore, Opcodes::GetBundles, Opcodes::GetPartnerships, Opcodes::GetArena,
                                 Opcodes::GetTeams, Opcodes::GetPlayerSuggestions})
        socket.write(*RequestFrame{opcode, Encode(NoData{})}.ToBytes());
    // These answers are not read one by one; they stay in the inbox for the scan below.
    Send<Opcodes::GetCoachList>();
    Send<Opcodes::CustomPopup>(1);
    Send<Opcodes::CustomPopup>(8);
    Send<Opcodes::GetBadgesOfUser>({player.id, std::nullopt, true});
    // Waiting for the answer to this last request gives the earlier ones time to arrive.
    Ask<Opcodes::HealthCheck>();

    std::set<QString> addresses;
    for (const AnswerFrame& frame : inbox) {
        // An error names no pictures and would otherwise slip through the scan unseen.
        EXPECT_FALSE(frame.hasError) << EnumNumber(frame.opcode);
        for (const auto& match :
             QRegularExpression(R"(http://[^"]+\.svg)").globalMatch(AnswerJson(frame.opcode, frame.payload)))
            addresses.insert(match.captured());
    }
    // Keeps the test from passing with hardly any address found. The set holds each address once,
    // however many messages name it.
    EXPECT_GT(addresses.size(), 70u);
    for (const QString& address : addresses) {
        const auto [status, body] = Http("GET", address);
        QXmlStreamReader reader(body);
        // The reader also stops at the first fault in the XML, so the loop ends for a broken
        // picture too, and hasError then tells the two cases apart.
        while (!reader.atEnd())
            reader.readNext();
        EXPECT_TRUE(status == 200 && !reader.hasError()) << address.toStdString();
    }
}

} // namespace

} // namespace kestrova::devserver
