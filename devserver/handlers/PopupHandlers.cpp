/*
 * Decides which popups a player gets and lists the coupons earned so far. Popups that nobody asked
 * for pass through MayShow, which combines the server's option with a key made of the popup's name
 * and the current week. A refusal is the ordinary way to say that there is nothing to show. Texts
 * are given in Turkish and English, and Say picks from the two.
 */
#include "devserver/Ids.h"
#include "devserver/handlers/Router.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/CouponRecords.h"
#include "protocol/records/LeagueRecords.h"

namespace kestrova::devserver {

namespace {

// An unasked popup comes at most once a week.
bool MayShow(const Caller& caller, const QString& popup)
{
    // The week is part of the key, so "league 7" and "league 8" are separate, as are "league 7"
    // and "legend 7". The option is tested first, so with popups switched off SeeFirst is not
    // called.
    return caller.world.options.popups && caller.User().SeeFirst(QString("%1 %2").arg(popup).arg(caller.CurrentWeek()));
}

void MarkAsShown(const Call<Opcodes::MarkAnnouncementAsShown>& call)
{
    // A request without an id changes nothing and still gets an answer.
    if (call.request)
        call.User().seen.insert(call.request->ToString());
    call.Answer({});
}

// On the squad screen, a success is the client's cue to suggest footballers; the client reads any error as "none
// now", so that one has a code of its own rather than the one for a request that the server cannot serve.
void NoteOpenedPanel(const Call<Opcodes::OpenPanel>& call)
{
    constexpr int NoSuggestions = 0;
    // The panel is noted on the connection for every request, also when the answer below is a
    // refusal.
    call.connection.shownPanel = call.request;
    const bool isSquadScreen = call.request == EnumNumber(PanelTypes::CreateTeam);
    // The order matters: MayShow is asked only on the squad screen and only if the first squad of
    // this week is missing. Asked earlier, it would use up the week's suggestion on a visit that
    // shows none.
    if (isSquadScreen && (call.User().FindSquad(call.CurrentWeek(), 0) || !MayShow(call, "suggestions")))
        return call.Refuse(NoSuggestions);
    call.Answer(true);
}

void OfferCustomPopup(const Call<Opcodes::CustomPopup>& call)
{
    // Any type other than AutofillAfter is treated as the league popup and shares its weekly key.
    const bool afterAutoFill = call.request == EnumNumber(CustomPopupTypes::AutofillAfter);
    if (!MayShow(call, afterAutoFill ? "legend" : "league"))
        return call.Refuse(AutofillPopupErrorCodes::NoActivePopup);
    if (afterAutoFill) {
        return call.Answer(DataCustomPopupPartnerShip{
            .ImageUrl = call.world.Picture("icons/wand-violet"),
            .Title = call.Say("Kadron hazır", "Your squad is ready"),
            .Description = call.Say("Boşlukları asistanın doldurdu. Beğendiysen kaydetmeyi unutma.",
                                    "Your assistant filled the gaps. If you like it, remember to save."),
            .ButtonText = call.Say("Tamam", "OK"),
            .Type = EnumNumber(CustomPopupTypes::AutofillAfter),
            .BackgroundUrl = call.world.Picture("backdrops/wand-violet")});
    }
    // ExtraInfo carries the id of league 1 next to the panel type LeagueDetail, so the button's
    // target is named by the two fields together.
    call.Answer(DataCustomPopupPartnerShip{
        .ImageUrl = call.world.Picture("icons/trophy-sky"),
        .Title = call.Say("Pınarbaşı Ligi seni bekliyor", "Pınarbaşı Ligi awaits you"),
        .Description = call.Say("Kadron hazır. Şimdi binlerce menajerle aynı ligde yarış.",
                                "Your squad is in. Now take on thousands of managers in one league."),
        .ButtonText = call.Say("Lige göz at", "See the league"),
        .OpenPanelType = EnumNumber(PanelTypes::LeagueDetail),
        .BackgroundUrl = call.world.Picture("backdrops/trophy-sky"),
        .ExtraInfo = IdOf(IdKind::League, 1).ToString()});
}

// Every week that a player's first squad has played brings the partner's coupon.
void ListCoupons(const Call<Opcodes::FreeKickGetCoupons>& call)
{
    DataFreeKickCoupons coupons;
    for (const Squad& squad : call.User().squads) {
        // Only index 0 counts, so further squads in the same week add no coupon, and a squad for a
        // week still to be played is passed over. Without any match the list is sent empty.
        if (squad.index != 0 || !call.world.season.IsPlayed(squad.week))
            continue;
        // The code is derived, not stored, so asking again gives the same one. Week 7 and a number
        // ending in 1234 make PINAR-07-1234: the week is padded with a zero to two digits, and
        // right(4) takes the whole number if it is shorter.
        coupons.Coupons->push_back(
            {.Code = QString("PINAR-%1-%2").arg(squad.week, 2, 10, QChar('0')).arg(call.User().number.right(4)),
             .FreeKickTitle = call.Say("Pınarbaşı'ndan bir koli maden suyu", "A case of Pınarbaşı mineral water"),
             .ClaimedAt = DateTime::FromQDateTime(call.world.season.Deadline(squad.week)),
             .TermsAndConditionsLink = call.world.webAddress + "/pages/partner",
             .ClaimButtonText = call.Say("Kodu kopyala", "Copy the code"),
             .BackgroundColor = "#F4F7FCFF",
             .BackgroundImage = call.world.Picture("cards/ball-sky"),
             .ClaimUrl = call.world.webAddress + "/pages/partner",
             .TermsAndConditionsText = call.Say("Kullanım koşulları", "Terms and conditions")});
    }
    call.Answer(coupons);
}

} // namespace

void AddPopupHandlers(Router& router)
{
    router.Add(MarkAsShown);
    router.Add(NoteOpenedPanel);
    router.Add(OfferCustomPopup);
    router.Add(ListCoupons);
}

} // namespace kestrova::devserver
