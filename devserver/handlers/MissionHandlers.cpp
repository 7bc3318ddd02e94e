/*
 * Lists the ways to earn budget and pays out the women's league reward. ListMissions turns the
 * Missions table into client records, asks IsDone about each entry, and adds the campaign at the
 * end. Completion is not stored as a flag of its own but read from the account: its ledger,
 * squads, stand and fuel card. ClaimWomenLeagueBudget writes to that same ledger, so a claim also
 * completes the matching mission in the next list.
 */
#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/handlers/Pushes.h"
#include "devserver/handlers/Router.h"
#include "devserver/rules/Campaign.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/BudgetRecords.h"
#include "protocol/records/MissionRecords.h"

namespace kestrova::devserver {

namespace {

// Must stay above zero, since a claim is recognised by what it earned, and must fit the unsigned
// 32-bit number in which it is answered.
constexpr std::int64_t WomenLeagueBudget = 2'000'000;

// One row of the mission table. Plain C strings let the table be constexpr; both languages are
// stored, and the caller's is picked when the list is built.
struct Mission
{
    const char* name;
    // The panel that the mission's button opens, and also the key by which IsDone picks its test.
    PanelTypes action;
    int order;
    const char* titleTr;
    const char* titleEn;
    const char* textTr;
    const char* textEn;
    const char* colour;
    const char* logo;
};

// What a player can do for budget; the order of the list is not that of `order`, which only the budget screen uses.
constexpr Mission Missions[] = {
    {"watch", PanelTypes::WeeklyAds, 1, "İzle kazan", "Watch and win",
     "Sonuna kadar izlediğin her reklam bütçene ekler.", "Every advert you watch to the end adds to your budget.",
     "#2C4470", "bolt-sky"},
    {"squad", PanelTypes::CreateTeam, 9, "Kadronu kur", "Pick your squad", "Haftanın kadrosunu süre dolmadan kaydet.",
     "Save this week's squad before the deadline.", "#17803F", "shirt-lime"},
    {"fan_league", PanelTypes::FanLeague, 2, "Taraftar ligi", "Fan league",
     "Tuttuğun takımın tribününde puan topla, bütçe kazan.", "Score for your club's stand and earn budget.", "#8A5A12",
     "flame-gold"},
    {"seer_men", PanelTypes::FootballSeerMan, 3, "Kâhin", "Predictor", "Maç sonuçlarını bil, bütçeni büyüt.",
     "Call the results and grow your budget.", "#1F4FB8", "star-sky"},
    {"seer_women", PanelTypes::FootballSeerWoman, 4, "Kadınlar ligi kâhini", "Women's league predictor",
     "Kadınlar liginin sonuçlarını bil, bütçeni al.", "Call the women's league results and claim your budget.",
     "#5B34B0", "crown-violet"},
    {"partner_card", PanelTypes::ViRivo, 5, "Ortak Kart", "Partner Card", "Plakanı bağla, her alışverişte bütçe kazan.",
     "Link your plate and earn budget with every purchase.", "#8F2442", "drop-coral"},
    {"quiz", PanelTypes::Quiz, 6, "Bilgi yarışması", "Quiz", "Soruları bil, ödülleri topla.",
     "Answer the questions and collect the prizes.", "#1C2B47", "wand-violet"},
    {"daily_login", PanelTypes::DailyLogin, 8, "Her gün gel", "Come every day", "Her gün giriş yap, ödülün büyüsün.",
     "Sign in every day and watch your reward grow.", "#8A5A12", "sun-gold"},
    {"survey", PanelTypes::Survey, 10, "Haftanın anketi", "Survey of the week", "Fikrini söyle, bütçe kazan.",
     "Have your say and earn budget.", "#1F4FB8", "check-sky"},
    {"daily_question", PanelTypes::DailyQuestion, 11, "Günün sorusu", "Question of the day",
     "Her gün bir soru: cevabını ver, bütçe kazan.", "A question every day: answer it and earn budget.", "#5B34B0",
     "star-gold"},
    {"budget_management", PanelTypes::Budget, 12, "Bütçe yönetimi", "Budget management",
     "Bu hafta hangi yoldan ne kazandığını gör.", "See what each source has earned you this week.", "#17803F",
     "ball-lime"},
};

// Works out completion afresh for each request. Tests that look at the current week start over
// when a new week begins, while those for the stand and the fuel card hold for as long as the
// account keeps them.
bool IsDone(const Caller& caller, const Mission& mission)
{
    const Account& user = caller.User();
    switch (mission.action) {
    case PanelTypes::WeeklyAds:
        // Counts this week's advert entries in the ledger, not their amounts: 19 adverts leave the
        // mission open and the 20th completes it.
        return std::ranges::count_if(user.ledger, [&](const LedgerEntry& entry) {
                   return entry.week == caller.CurrentWeek() && entry.source == BudgetSource::Advert;
               }) >= 20;
    case PanelTypes::FootballSeerWoman:
        // True once ClaimWomenLeagueBudget has paid out this week.
        return user.Earned(caller.CurrentWeek(), BudgetSource::WomenLeague) > 0;
    case PanelTypes::CreateTeam:
        return user.FindSquad(caller.CurrentWeek(), 0) != nullptr;
    case PanelTypes::FanLeague:
        // Zero is a valid stand, so only a negative number means that none was chosen.
        return user.tribune >= 0;
    case PanelTypes::ViRivo:
        return !user.fuelCardNumber.isEmpty();
    case PanelTypes::Survey:
        return user.Earned(caller.CurrentWeek(), BudgetSource::Survey) > 0;
    // Missions without a test here, such as the quiz or the daily question, are never reported as
    // done and so stay clickable.
    default:
        return false;
    }
}

ReceiveDataMissions CampaignMission(const Caller& caller)
{
    // The placeholders are the gift's amount and the code. They are filled in together further
    // down, so a percent sign in the first value cannot be taken for the second placeholder.
    const QString terms = caller.IsEnglish() ? QString("Each week one code brings %1. Try the code %2.")
                                             : QString("Her hafta bir kod %1 getirir. Deneme kodu: %2.");
    // The campaign has an id of its own, one above its mission's number. Both numbers have to stay
    // clear of those that ListMissions gives to the table, which run from 1 to 11.
    DataMissionCustomization campaign{.CampaignId = IdOf(IdKind::Mission, CampaignMissionNumber + 1),
                                      .ImageUrl = caller.world.Picture("cards/drop-sky"),
                                      .TextColor = "#F4F7FC",
                                      .BackgroundColor = "#1F4FB8",
                                      .FirstButtonText = caller.Say("Kampanya sayfası", "Campaign page"),
                                      .FirstButtonColor = "#F4F7FC",
                                      .FirstButtonUrl = caller.world.webAddress + "/pages/partner",
                                      .SecondButtonText = caller.Say("Kodu gönder", "Send the code"),
                                      .SecondButtonColor = "#0A1322",
                                      .DescriptionText = terms.arg(caller.Money(CampaignGift), CampaignCode)};
    return {.Id = IdOf(IdKind::Mission, CampaignMissionNumber),
            .Title = caller.Say("Pınarbaşı kampanyası", "The Pınarbaşı campaign"),
            .Description = caller.Say("Şişe kapağındaki kodu gir, bütçen büyüsün.",
                                      "Enter the code under the bottle cap and grow your budget."),
            .PeriodType = MissionPeriodType::Weekly,
            .IsCustom = true,
            .LogoUrl = caller.world.Picture("icons/drop-sky"),
            .Customization = campaign,
            .Name = "pinar_campaign",
            .BackgroundColor = "#1F4FB8",
            .IsClickable = true};
}

void ListMissions(const Call<Opcodes::GetMissions>& call)
{
    std::vector<ReceiveDataMissions> missions;
    // Ids come from the position in the table, so the first mission gets number 1. New missions
    // belong at the end of the table, as one put in the middle would change the ids of those after
    // it.
    int index = 0;
    for (const Mission& mission : Missions) {
        // Asked once and used twice, so that a completed mission is also one that cannot be
        // clicked.
        const bool done = IsDone(call, mission);
        missions.push_back({.Id = IdOf(IdKind::Mission, ++index),
                            .IsCompleted = done,
                            .Title = call.Say(mission.titleTr, mission.titleEn),
                            .Description = call.Say(mission.textTr, mission.textEn),
                            .PeriodType = MissionPeriodType::Weekly,
                            .Order = mission.order,
                            .HasButton = false,
                            .ButtonAction = mission.action,
                            .LogoUrl = call.world.Picture(QString("icons/") + mission.logo),
                            .Name = QString::fromUtf8(mission.name),
                            .BackgroundColor = QString::fromUtf8(mission.colour),
                            .IsClickable = !done});
    }
    missions.push_back(CampaignMission(call));
    call.Answer(missions);
}

void ClaimWomenLeagueBudget(const Call<Opcodes::ClaimWLOracleBudget>& call)
{
    // Comes first because a claim is booked to the current week, which has no meaning for budget
    // once the season is over.
    if (call.world.season.IsOver())
        return call.Refuse(ClaimWLOracleErrorCodes::NoActiveWeek);
    Account& user = call.User();
    // The ledger entry is itself the record of the claim. A first claim in week 5 adds 2,000,000,
    // a second in week 5 finds that sum and is refused, and week 6 starts from 0 again.
    if (user.Earned(call.CurrentWeek(), BudgetSource::WomenLeague) > 0)
        return call.Refuse(ClaimWLOracleErrorCodes::WLOracleBudgetAlreadyClaimed);
    user.ledger.push_back({call.CurrentWeek(), BudgetSource::WomenLeague, WomenLeagueBudget, Now().toSecsSinceEpoch()});
    call.Answer(std::uint32_t(WomenLeagueBudget));
    // Must follow the ledger entry, so that the new total includes the reward.
    TellTotalBudget(call);
}

} // namespace

void AddMissionHandlers(Router& router)
{
    router.Add(ListMissions);
    router.Add(ClaimWomenLeagueBudget);
}

} // namespace kestrova::devserver
