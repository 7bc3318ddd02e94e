/*
 * The card registers for the badge answer, asks for the shown user's badges and builds the strip
 * from the first answer that is not a refusal. The views are added one at a time with a short
 * pause between them, and the owned total is written after the last one.
 */
#include "screens/profile/team/InnerPanelUserTeamDetailBadges.h"

#include "core/Async.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/views/Factory.h"
#include "net/ServerManager.h"
#include "screens/profile/PanelProfile.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/ProfilePanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

void ViewUserTeamDetailBadges::SetCount(int count)
{
    SetCountValue(count);
    txtBadgeCount->SetText(QString::number(count));
    SetIsBadgeOwned(count > 0);
}

void ViewUserTeamDetailBadges::SetImageUrl(const OptionalText& url)
{
    ShowRemotePicture(imgBadge, url, Days(90));
}

void InnerPanelUserTeamDetailBadges::Registration()
{
    ProfileDetailsCard::Registration();
    // Every answer of this message redraws the card, whoever asked for it.
    _registerAction = ServerManager::Instance()->RegisterHandler<Opcodes::GetBadgesOfUser>(
        this, &InnerPanelUserTeamDetailBadges::OnBadges);
}

void InnerPanelUserTeamDetailBadges::OnBtnDetailsClicked()
{
    PanelService::OpenPanel(PanelTypes::Badges, PanelBadgesProvider::Data{Profile().ShownUserId()});
}

void InnerPanelUserTeamDetailBadges::AfterInitialize()
{
    ProfileDetailsCard::AfterInitialize();
    const auto& season = SessionWeek::Instance()->GeneralSeason();
    // With no general season known, the request goes out without a season id.
    ServerManager::Instance()->Send<Opcodes::GetBadgesOfUser>(
        {Profile().ShownUserId(), season ? season->Id : std::nullopt, true});
}

Task<> InnerPanelUserTeamDetailBadges::OnBadges(std::optional<ReceiveDataBadge> badges, ErrorByte error)
{
    // A refusal's own text where the table has one for its number, else the general one: never the bare number.
    if (error) {
        Dialogs::Show(DialogOkayType::Warning, Language::GetValue("TXT_DIALOG_WARNING_TITLE"),
                      Dialogs::RefusalText(QString::number(int(*error))));
        co_return;
    }
    // Cancelled after the refusal check, so a refusal leaves the card listening, and before the
    // first pause, so a second answer cannot add the strip again while this one is being drawn.
    _registerAction.Cancel();
    // The coroutine keeps its own record because the loop below still reads it after each pause.
    const ReceiveDataBadge record = Require(std::move(badges), "The badges");
    int index = 0;
    for (const DataBadge& badge : Items(record.Badges)) {
        auto* view = Factory::GetObject<ViewUserTeamDetailBadges>(contentPanel);
        // Ending here leaves Data() empty and the owned total unwritten.
        if (!view)
            co_return;
        // The first badge has index 0 and counts as even, the second as odd.
        view->SetIsEvenIndex(index++ % 2 == 0);
        view->SetImageUrl(badge.Url);
        view->SetCount(badge.OwnedCount);
        co_await Delay(Seconds(0.01));
    }
    _data = record;
    SetOwnedBadges(record.NumberOfOwnedBadges, record.TotalNumberOfBadges);
}

void InnerPanelUserTeamDetailBadges::SetOwnedBadges(int owned, int total)
{
    txtOwnedBadges->SetText(QString("%1/%2").arg(owned).arg(total));
}

} // namespace kestrova
