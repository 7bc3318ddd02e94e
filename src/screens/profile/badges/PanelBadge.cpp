/*
 * Shows a user's badges for a chosen period and opens a dialog for the one that is tapped. A
 * choice in the header reaches OnSelected, which sends the request with _userId, so SetUserId has
 * to come first. The answer goes to SetData, which rebuilds the grid from new cells. Each cell
 * keeps its own record and hands it to the dialog together with the picture it is showing.
 */
#include "screens/profile/badges/PanelBadge.h"

#include "engine/scene/Items.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/reference/EnvironmentVariable.h"
#include "foundation/views/Factory.h"
#include "net/ServerManager.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"

namespace kestrova {

QString PanelBadge::Title(int id)
{
    // The id becomes part of the text key: badge 7 is looked up as TXT_BADGE_7.
    return Language::GetValue(QString("TXT_BADGE_%1").arg(id));
}

QString PanelBadge::Description(int id)
{
    return Language::GetValue(QString("TXT_BADGE_DESCRIPTION_%1").arg(id));
}

QString PanelBadge::PointText(int points)
{
    return Language::GetValue("TXT_VIEW_BADGE_POINT", points);
}

void ViewBadge::Registration()
{
    BaseView::Registration();
    btnSelf->Clicked.Subscribe(this, [this] {
        auto* dialog = PanelService::CreateDialog<DialogPanelBadgeInfo>(0);
        if (!dialog)
            return;
        dialog->SetDialogBadge(_data);
        // The dialog loads nothing itself but takes the cell's current image; a null one is passed
        // over by SetBadgeImage.
        dialog->SetBadgeImage(imgBadge->Image());
    });
}

void ViewBadge::SetData(const ReceiveDataBadgeView& data)
{
    _data = data;
    SetOwned(data.IsBadgeOwned);
    txtBadgeTitle->SetText(PanelBadge::Title(data.BadgeId));
    txtBadgePoint->SetText(PanelBadge::PointText(data.BadgePoint));
    // The multiplier is shown only from the second time on: an owned badge with a count of 3 reads
    // "x3", while a count of 1 hides the label although its text is still set.
    SetTimesShown(data.IsBadgeOwned && data.TotalNumberOfThisBadge > 1);
    txtLayoutIcon->SetText(QString("x%1").arg(data.TotalNumberOfThisBadge));
    ShowRemotePicture(imgBadge, data.Url, Days(90));
}

void DialogPanelBadgeInfo::Initialize()
{
    DialogOkay::Initialize();
    SetAutoClose(true);
}

void DialogPanelBadgeInfo::SetDialogBadge(const ReceiveDataBadgeView& data)
{
    SetTitle(PanelBadge::Title(data.BadgeId));
    SetDescription(PanelBadge::Description(data.BadgeId));
    _badgePoint->SetText(PanelBadge::PointText(data.BadgePoint));
    imgBadge->SetGrey(!data.IsBadgeOwned);
}

void DialogPanelBadgeInfo::SetBadgeImage(const QImage& image)
{
    if (!image.isNull())
        imgBadge->SetImage(image);
}

void PanelBadge::Registration()
{
    StandalonePanel::Registration();
    // Answers to its own choices, in the order chosen, so the last choice's is drawn last. The other screens that ask
    // for badges (the profile card, the weekly points, the tournament's matches) are closed while this one is in front.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetBadgesOfUser>(
        this, [this](const std::optional<ReceiveDataBadge>& data, ErrorByte error) {
            // A failed or empty answer leaves the grid and the totals of the previous choice in
            // place.
            if (!error && data)
                SetData(*data);
        });
}

void PanelBadge::SetData(const ReceiveDataBadge& data)
{
    _data = data;
    // The first record set is kept as the one for the general season, and later calls do not
    // replace it.
    if (!_generalData)
        _generalData = data;
    txtNumberOfOwnedBadgesAndTotalBadges->SetText(
        QString("%1/%2").arg(data.NumberOfOwnedBadges).arg(data.TotalNumberOfBadges));
    txtTotalPoint->SetText(QString::number(data.TotalPoint));
    DestroyChildren(contentPanel);
    SetEmpty(Items(data.Badges).empty());
    for (const DataBadge& badge : Items(data.Badges)) {
        // A cell that cannot be made costs only its own badge; the loop goes on with the next.
        if (ViewBadge* cell = Factory::GetObject<ViewBadge>(contentPanel))
            cell->SetData(ReceiveDataBadgeView::From(badge));
    }
}

SeasonAndWeekSelectionHeaderView::Data PanelBadge::SeasonAndWeekHeaderData()
{
    const auto& season = SessionWeek::Instance()->GeneralSeason();
    const EnvironmentVariable& reference = *EnvironmentVariable::Instance();
    // Without a general season, or when it has no id, the header gets an empty string as its
    // selected option.
    return {.title = "TXT_PANEL_BADGE_HEADER_TITLE",
            .seasons = reference.GeneralSeasons(),
            .weeks = reference.Weeks(),
            .selectedOption = season && season->Id ? season->Id->ToString() : QString(),
            .type = PanelDropdownType::Createteamchooseweek,
            .selectedChangedAction = [this](const QString& id, bool isGeneral) { OnSelected(id, isGeneral); }};
}

// A general choice draws the kept record at once and still sends the request, whose answer then
// draws over it. Any other choice leaves the old grid standing until its answer comes.
void PanelBadge::OnSelected(const QString& id, bool isGeneral)
{
    if (isGeneral && _generalData)
        SetData(*_generalData);
    ServerManager::Instance()->Send<Opcodes::GetBadgesOfUser>({_userId, Guid::Parse(id), isGeneral});
}

} // namespace kestrova
