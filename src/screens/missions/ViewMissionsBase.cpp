#include "screens/missions/ViewMissionsBase.h"

#include "foundation/pictures/RemotePicture.h"
#include "game/adverts/IronSourceManager.h"
#include "screens/adverts/DialogWatchAndWin.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/UserManager.h"

#include <QDebug>

namespace kestrova {

namespace {

constexpr auto PictureLife = Days(30);

} // namespace

std::optional<QColor> ViewMissionsBase::ParseColour(const OptionalText& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    const QColor colour = QColor::fromString(*text);
    return colour.isValid() ? std::optional(colour) : std::nullopt;
}

bool ViewMissionsBase::TutorialAllows()
{
    return UserManager::Instance()->IsPanelMissionsTutorial();
}

void ViewMissionsBase::Registration()
{
    BaseView::Registration();
    btnGoMission->Clicked.Subscribe(this, [this] { OnBtnGoMissionClicked(); });
    btnGoMissionFromInfo->Clicked.Subscribe(this, [this] { OnBtnGoMissionClicked(); });
}

void ViewMissionsBase::Fill(const ReceiveDataMissions& data)
{
    txtViewName->SetText(data.Title.value_or(QString()));
    txtViewDesc->SetText(data.Description.value_or(QString()));
    SetSecondButtonShown(data.HasButton);
    SetActivity(data.IsCompleted);
    btnGoMission->SetInteractable(!data.IsCompleted || data.IsClickable);
    btnGoMissionFromInfo->SetInteractable(data.IsClickable);
    LoadPictures();
}

// A picture that does not load, or a colour that does not parse, leaves the template's.
Task<> ViewMissionsBase::LoadPictures()
{
    const ReceiveDataMissions data = _data;
    ShowRemotePicture(imgViewLogo, data.LogoUrl, PictureLife);
    if (data.BackgroundEnableUrl && !data.BackgroundEnableUrl->isEmpty())
        co_await ShowRemotePicture(imgBG, data.BackgroundEnableUrl, PictureLife);
    if (data.BackgroundDisableUrl && !data.BackgroundDisableUrl->isEmpty())
        co_await ShowRemotePicture(imgInactive, data.BackgroundDisableUrl, PictureLife);
    std::optional<QColor> colour = ParseColour(data.BackgroundColor);
    if (data.Customization)
        colour = ParseColour(data.Customization->BackgroundColor).value_or(colour.value_or(QColor()));
    if (colour && colour->isValid()) {
        imgBG->SetTint(*colour);
        imgInactive->SetTint(*colour);
    }
}

void ViewMissionsBase::OnBtnGoMissionClicked()
{
    if (!TutorialAllows() || _data.IsCustom)
        return;
    const PanelTypes target = _data.ButtonAction.value_or(PanelTypes::Default);
    qDebug().noquote() << "A mission leads to panel" << int(target);
    if (target == PanelTypes::CreateTeam)
        PanelService::OpenPanel(target, PanelCreateTeamProvider::Data{.isFromHome = false});
    else
        PanelService::OpenPanel(target);
}

ViewMissionBaseWomenLeague::ViewMissionBaseWomenLeague()
    : _alreadyClaimedBudget(UserManager::Instance()->IsUserClaimedWLBudget().value_or(false))
{}

void ViewMissionBaseWomenLeague::Fill(const ReceiveDataMissions& data)
{
    ViewMissionsBase::Fill(data);
    SetBudgetIconShown(!_alreadyClaimedBudget);
}

void ViewMissionsWatchEarn::OnBtnGoMissionClicked()
{
    if (TutorialAllows())
        WatchAdvert();
}

// The wait ends when the advert starts or fails, or when the dialog closes before either; the title returns then.
Task<> ViewMissionsWatchEarn::WatchAdvert()
{
    const QString title = txtViewName->Text();
    co_await DialogWatchAndWin::OpenFromButton("FromMissions", AdScreenName::Missions, btnGoMission, txtViewName);
    txtViewName->SetText(title);
}

} // namespace kestrova
