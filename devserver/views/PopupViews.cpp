/*
 * Composes the messages shown to a player, from announcements and welcomes to the maintenance
 * notice, and reports the result and badges of the last week played. Most texts stand in Turkish
 * and English, of which caller.Say picks one, and Format puts an amount in for {0}. Announcements,
 * the forced notice and the two welcomes share one kind of identifier and keep apart by number:
 * categories use their own, then come 100, 200 and 300, and weekly notices start at 1000. The
 * functions only read the caller's state, so granting a gift or marking a message as seen happens
 * elsewhere.
 */
#include "devserver/views/PopupViews.h"

#include "devserver/Ids.h"
#include "devserver/Time.h"
#include "devserver/accounts/TutorialAccounts.h"
#include "devserver/rules/Scoring.h"

namespace kestrova::devserver {

namespace {

// One category's fixed content. In each pair of texts index 0 is Turkish and index 1 English, the
// order in which Announcement hands them to caller.Say. A body may hold {0}, which becomes the
// base budget.
struct AnnouncementText
{
    // One name serves two pictures, one under icons/ and one under backdrops/, so a new entry
    // needs both; only the picture-only category takes its background from a flyer instead.
    const char* art;
    PanelTypes opens;
    const char* title[2];
    const char* body[2];
    const char* button[2];
};

// By category.
constexpr AnnouncementText AnnouncementTexts[AnnouncementCategoryCount] = {
    {"ball-lime",
     PanelTypes::CreateTeam,
     {"Yeni hafta başladı", "A new week is here"},
     {"Sakatlara ve cezalılara göz at, kadronu süre dolmadan kaydet.",
      "Check who is injured or suspended, and save your squad before the deadline."},
     {"Kadroma git", "Go to my squad"}},
    {"trophy-gold",
     PanelTypes::CreateTeam,
     {"Derbi haftası", "Derby week"},
     {"Zirvenin kaderi bu hafta belli oluyor.", "The top of the table is decided this week."},
     {"Hazırım", "I'm ready"}},
    {"wand-violet",
     PanelTypes::CreateTeam,
     {"Kâhin diyor ki", "The oracle says"},
     {"Bu hafta ev sahipleri gol yemeyecek. Savunmanı ona göre kur!",
      "Home sides will keep clean sheets this week. Pick your defence accordingly!"},
     {"Kadroma git", "Go to my squad"}},
    {"gift-sky",
     PanelTypes::Default,
     {"Aramıza hoş geldin", "Welcome aboard"},
     {"Her hafta {0} bütçe senin. On birini kur, kaptanını seç, puanları topla.",
      "You get {0} every week. Pick your eleven, name a captain and collect the points."},
     {"Başlayalım", "Let's start"}},
    {"crown-gold",
     PanelTypes::Default,
     {"Efsane ol", "Become a Legend"},
     {"Efsane üyelikle jokerlerin ve ikinci kadron her hafta hazır.",
      "As a Legend you have your jokers and a second squad every week."},
     {"Harika", "Great"}},
    {"shield-sky",
     PanelTypes::Default,
     {"Koruma Kartı", "Protection Card"},
     {"Kart gören futbolcuların puan kaybetmez.", "Your footballers lose no points for cards."},
     {"Anladım", "Got it"}},
    {"crown-violet",
     PanelTypes::Default,
     {"Efsanelere özel", "For Legends only"},
     {"Efsane ayrıcalıkların seni bekliyor.", "Your Legend perks are waiting."},
     {"Göster", "Show me"}},
    {"ticket-coral",
     PanelTypes::Default,
     {"Şans topundan kod çıktı", "The lucky ball holds a code"},
     {"Kodunu kopyala, Pınarbaşı'nda kullan.", "Copy your code and use it at Pınarbaşı."},
     {"Kopyala", "Copy"}},
};

} // namespace

// The designated initialisers must keep the order of the record's members, or the code does not
// compile. The second button always has its text but is switched on only for the weekly notice.
// Extra info is filled only for the lucky ball, whose first button offers to copy a code.
AnnouncementData Announcement(const Caller& caller, int category)
{
    // These numbers are places in AnnouncementTexts, as are the two gift categories in the header,
    // so moving an entry of the table means changing them too.
    constexpr int Notice = 0;
    constexpr int PictureOnly = 1;
    constexpr int LuckyBall = 7;
    // The notice of a new week is one of its own each week.
    constexpr int WeeklyNotices = 1000;
    // The clamp keeps the lookup inside the table: category -1 would read entry 0 and category 12
    // entry 7.
    const AnnouncementText& text = AnnouncementTexts[std::clamp(category, 0, AnnouncementCategoryCount - 1)];
    const QString art = text.art;
    // The notice of week 12 gets number 1012, so a mark against week 11's 1011 does not cover it.
    // Other categories keep one number all season.
    return {.Id = IdOf(IdKind::Announcement, category == Notice ? WeeklyNotices + caller.CurrentWeek() : category),
            .Title = caller.Say(text.title[0], text.title[1]),
            .Description = Format(caller.Say(text.body[0], text.body[1]), caller.Money(Account::BaseBudget)),
            .FirstBtnText = caller.Say(text.button[0], text.button[1]),
            .SecondBtnText = caller.Say("Sonra", "Later"),
            .BGColor = "#1C2B47FF",
            .TitleImageUrl = caller.world.Picture("icons/" + art),
            .DescriptionColor = "#F4F7FCFF",
            .FirstBtnAction = text.opens,
            .HasSecondBtn = category == Notice,
            .isShowHomePanel = true,
            .Order = category,
            .Category = category,
            .BackgroundImageUrl = caller.world.Picture(
                category == PictureOnly ? "flyers/derby-" + caller.Say("tr", "en") : "backdrops/" + art),
            .ExtraInfo = category == LuckyBall ? OptionalText("SANS-2468") : std::nullopt,
            .HasOkayButton = true,
            .HasCloseButton = true};
}

std::optional<AnnouncementData> NewUserWelcome(const Caller& caller)
{
    // The number must stay the same between runs: accounts remember the identifier's text in seen,
    // and another number would bring the welcome back for players who have already had it.
    const Guid id = IdOf(IdKind::Announcement, 300);
    // Both conditions matter: the account must have the new player's gift, and the message must
    // not have been seen. Because it reads the caller's account, it needs a signed-in caller.
    if (!caller.User().newUserGift || caller.User().seen.contains(id.ToString()))
        return std::nullopt;
    return AnnouncementData{
        .Id = id,
        .Title = caller.Say("Hoş geldin hediyesi", "A welcome gift"),
        .Description = caller.Say("İlk kadron için bütçene eklendi.", "Added to your budget for your first squad."),
        .isShowHomePanel = true,
        .TagType = TagType::NewUsers,
        .ExtraBudget = int(NewUserGift)};
}

// The first button's WebPage action goes together with FirstBtnUrl, which is built on the world's
// web address, so the prizes page is looked for on the server's own pages. The second button leads
// to the squad and needs no address.
DataPopUp LeagueWelcome(const Caller& caller)
{
    return {.Id = IdOf(IdKind::Announcement, 200),
            .Title = caller.Say("Pınarbaşı Ligi'ne hoş geldin", "Welcome to Pınarbaşı Ligi"),
            .Description = caller.Say("Her hafta ligin ilk üçü Pınarbaşı'ndan bir koli maden suyu kazanır. Bol şans!",
                                      "Every week the league's top three win a case of Pınarbaşı mineral water. "
                                      "Good luck!"),
            .FirstBtnText = caller.Say("Ödülleri gör", "See the prizes"),
            .SecondBtnText = caller.Say("Kadroma git", "Go to my squad"),
            .BGColor = "#0E5A8AFF",
            .ImageUrl = caller.world.Picture("icons/drop-sky"),
            .TextColor = "#F4F7FCFF",
            .FirstBtnAction = PanelTypes::WebPage,
            .SecondBtnAction = PanelTypes::CreateTeam,
            .FirstBtnUrl = caller.world.webAddress + "/pages/partner",
            .HasSecondBtn = true};
}

// The text and the identifier are the same for each type; the type travels only as a number in
// PopupPrefType.
GenericNotificationData ForcedNotice(const Caller& caller, PopupType type)
{
    return {.Id = IdOf(IdKind::Announcement, 100),
            .Title = caller.Say("Maç saatleri değişti", "Kick-off times have changed"),
            .Description = caller.Say("Bu haftanın programı güncellendi. Kadronu gözden geçirmeyi unutma.",
                                      "This week's schedule has been updated. Remember to review your squad."),
            .FirstBtnText = caller.Say("Kadroma git", "Go to my squad"),
            .SecondBtnText = caller.Say("Kapat", "Close"),
            .BGColor = "#1C2B47FF",
            .TitleImageUrl = caller.world.Picture("icons/bolt-gold"),
            .DescriptionColor = "#F4F7FCFF",
            .FirstBtnAction = PanelTypes::CreateTeam,
            .HasSecondBtn = true,
            .PopupPrefType = EnumNumber(type),
            .SecondImgUrl = caller.world.Picture("backdrops/bolt-sky")};
}

// Only announces the gift. It neither checks that a streak gift is due nor adds it to the budget,
// so the calling code must ask for it only when that is settled. The amount comes from
// Account::StreakGift, so the text follows a change to that constant.
InitialRewardPopupData WeeklyGiftPopup(const Caller& caller)
{
    return {.backgroundUrl = caller.world.Picture("backdrops/gift-gold"),
            .headerText = caller.Say("Seri ödülün hazır", "Your streak reward is here"),
            .headerTextLogo = caller.world.Picture("icons/gift-gold"),
            .descriptionText = Format(caller.Say("Geçen hafta da sahadaydın. Bu haftaki bütçene {0} ekledik.",
                                                 "You played last week too, so we added {0} to this week's budget."),
                                      caller.Money(Account::StreakGift)),
            .buttonText = caller.Say("Kadronu kur", "Pick your squad"),
            .buttonAction = EnumNumber(PanelTypes::CreateTeam)};
}

// Takes no caller, so it cannot pick a language and sends both.
DataServerByVersion MaintenanceNotice()
{
    // Counted afresh at each call: asked at 14:00 it promises 16:00, asked at 15:00 it promises
    // 17:00. It is computed once per call so that both languages name the same end.
    const DateTime end = DateTime::FromQDateTime(Now().addSecs(2 * 3600));
    return {true, std::vector<Maintenance>{{AvailableLanguages::Turkish, "Sahayı bakıma aldık",
                                            "Çimleri biçip çizgileri yeniliyoruz. Birazdan görüşürüz!", end},
                                           {AvailableLanguages::English, "The pitch is under maintenance",
                                            "We are mowing the grass and repainting the lines. See you soon!", end}}};
}

ReceiveFirstThreeData WeeklyResult(const Caller& caller)
{
    const int week = caller.world.season.PlayedWeeks();
    // Before the first week is played there is nothing to score, so ScoreWeek is not asked about
    // week 0 and the points are 0.
    const int points = week > 0 ? ScoreWeek(caller.User(), caller.world.season, week).Total() : 0;
    return {std::uint8_t(week), points, RankingFor(points, 1)};
}

std::vector<ReceiveDataDialogBadge> EarnedBadges(const Caller& caller)
{
    const Season& season = caller.world.season;
    std::vector<ReceiveDataDialogBadge> badges;
    // Reading the member straight from the call's result keeps a returned temporary alive for the
    // whole loop.
    for (const Badge& badge : ScoreWeek(caller.User(), season, season.PlayedWeeks()).badges)
        badges.push_back({std::int16_t(badge.id), 1, caller.world.Picture(badge.picture)});
    return badges;
}

} // namespace kestrova::devserver
