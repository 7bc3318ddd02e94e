#include "screens/missions/ViewMissionsBase.h"

#include "analytics/EventPublisher.h"
#include "core/AppLifecycle.h"
#include "core/Async.h"
#include "core/Culture.h"
#include "engine/controls/RichText.h"
#include "engine/tween/Tween.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "foundation/sound/SFXManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/LocalPrefs.h"
#include "game/adverts/IronSourceManager.h"
#include "game/coupons/PromotionRefusal.h"
#include "net/ServerFetchHelper.h"
#include "net/ServerManager.h"
#include "screens/adverts/DialogWatchAndWin.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/SessionWeek.h"
#include "user/state/TutorialFlags.h"
#include "user/state/UserBudget.h"
#include "user/state/UserProfile.h"

#include <QDebug>

namespace kestrova {

namespace {

constexpr auto PictureLife = Days(30);

} // namespace

std::optional<QColor> ViewMissionsBase::ParseColour(const OptionalText& text)
{
    return ColourFromText(text);
}

bool ViewMissionsBase::TutorialAllows()
{
    return TutorialFlags::Instance()->IsPanelMissionsTutorial();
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

void ViewMissionsWatchDailyQuestionsAdEarn::OnShown()
{
    ViewMissionsBase::OnShown();
    _cts.Renew();
}

void ViewMissionsWatchDailyQuestionsAdEarn::OnHidden()
{
    _isAdButtonClicked = false;
    _cts.Cancel();
    ViewMissionsBase::OnHidden();
}

void ViewMissionsWatchDailyQuestionsAdEarn::OnBtnGoMissionClicked()
{
    if (!TutorialAllows())
        return;
    ViewMissionsBase::OnBtnGoMissionClicked();
    WatchAdvert();
}

// The server adds the budget; asking for the missions again shows what changed.
Task<> ViewMissionsWatchDailyQuestionsAdEarn::WatchAdvert()
{
    const CancellationToken token = _cts.Token();
    if (!token.IsCancelled()) {
        if (std::exchange(_isAdButtonClicked, true))
            co_return;
        txtViewName->SetText(Culture::ToUpper(Language::GetValue("TXT_WATCH_NOT_READY_ADS")));
        btnGoMission->SetInteractable(false);
        btnGoMissionFromInfo->SetInteractable(false);
        bool watched = false;
        // A failed or cancelled advert sends nothing; the card comes back all the same.
        try {
            watched = !(co_await IronSourceManager::Instance()->ShowRewardedAdAsync("watch_500", token)).HasError();
        } catch (...) {
            watched = false;
        }
        if (watched) {
            ServerManager::Instance()->Send<Opcodes::AddQuestionAdBudget>();
            ServerManager::Instance()->Send<Opcodes::GetMissions>();
        }
    }
    const bool open = !SessionWeek::Instance()->IsSeasonFinished();
    txtViewName->SetText(Text(Data().Title));
    btnGoMission->SetInteractable(open);
    btnGoMissionFromInfo->SetInteractable(open);
    _isAdButtonClicked = false;
}

ViewMissionBaseWomenLeague::ViewMissionBaseWomenLeague()
    : _alreadyClaimedBudget(UserBudget::Instance()->IsUserClaimedWLBudget().value_or(false))
{}

void ViewMissionBaseWomenLeague::Fill(const ReceiveDataMissions& data)
{
    ViewMissionsBase::Fill(data);
    SetBudgetIconShown(!_alreadyClaimedBudget);
}

void ViewMissionBaseViRivo::Fill(const ReceiveDataMissions& data)
{
    FillFuelBudget(data);
}

// A registered card shows its week's fuel budget and the done look, whatever the mission says; without a card the
// mission reads as any other, in its normal look. A failed request leaves the slider as its template has it.
Task<> ViewMissionBaseViRivo::FillFuelBudget(ReceiveDataMissions data)
{
    const bool integrated = UserProfile::Instance()->AccountDetails().HasPartnerCard();
    defaultView->setVisible(!integrated);
    budgetSliderView->setVisible(integrated);
    if (integrated) {
        auto answer = ServerFetchHelper::Fetch<Opcodes::GetWeeklyBudgetDetails>(
            SessionWeek::Instance()->CurrentWeekId(), {.whenAllowed = true});
        const bool answered = co_await Succeeds(answer);
        const std::optional<DataUserTeamDetailBudget> breakdown =
            answered && !answer.Result().HasError() ? answer.Result().data : std::nullopt;
        if (breakdown)
            budgetSliderView->ShowEarnings(breakdown->ViRivoRegistration, breakdown->ViRivo,
                                           breakdown->ViRivoIntegrationBudgetDetail);
    }
    ViewMissionsBase::Fill(data);
    SetActivity(integrated);
}

void ViewMissionsWatchEarn::Registration()
{
    ViewMissionsBase::Registration();
    AppLifecycle::Instance()->PauseChanged.Subscribe(this, &ViewMissionsWatchEarn::OnApplicationPause);
}

// The music rests while the application is away, and comes back only if the player has it on.
void ViewMissionsWatchEarn::OnApplicationPause(bool paused)
{
    if (paused)
        return SoundManager::SetMainMute(false, false);
    SoundManager::RestoreMusic();
    SoundManager::MainSoundAction({.primary = true, .filtered = true});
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

namespace kestrova {

namespace {

constexpr auto PromotionTitle = "PROMOTION_TITLE_{0}";
constexpr auto MissionNameKey = "MissionName";

QColor ColourOr(const OptionalText& text, QColor fallback)
{
    return ViewMissionsBase::ParseColour(text).value_or(fallback);
}

// The codes up to TooMuchRequest are shown under the usual error title, the later ones under their own; a code that
// this client does not know as any refusal is.
std::pair<QString, QString> PromotionErrorTexts(std::uint8_t code)
{
    const auto error = static_cast<PromotionErrorCodes>(code);
    const bool ownTitle = IsNamed(error) && code >= EnumNumber(PromotionErrorCodes::NoAvailableWeek);
    return {Language::GetValue(ownTitle ? QString(PromotionTitle).replace("{0}", EnumName(error))
                                        : QString("TXT_DIALOG_ERROR_TITLE")),
            PromotionErrorText(code)};
}

} // namespace

void ViewMissionsCustomBase::Registration()
{
    ViewMissionsBase::Registration();
    btnSendCode->Clicked.Subscribe(this, &ViewMissionsCustomBase::OnBtnSendCodeClicked);
    btnGoToWebsite->Clicked.Subscribe(this, &ViewMissionsCustomBase::OnBtnGoToWebsiteClicked);
}

// Without its campaign the card keeps the template's captions and colours, and stays shut.
void ViewMissionsCustomBase::Fill(const ReceiveDataMissions& data)
{
    ViewMissionsBase::Fill(data);
    if (!data.Customization)
        return;
    const DataMissionCustomization& campaign = *data.Customization;
    ShowRemotePicture(imgLogo, campaign.ImageUrl, PictureLife);
    bottomContent->setEnabled(false);
    SetDescriptionColour(ColourOr(campaign.TextColor, Qt::white));
    SetFirstButtonColour(ColourOr(campaign.FirstButtonColor, Qt::white));
    SetSecondButtonColour(ColourOr(campaign.SecondButtonColor, Qt::white));
    txtFirstButton->SetText(Text(campaign.FirstButtonText));
    txtSecondButton->SetText(Text(campaign.SecondButtonText));
    txtViewBottomDesc->SetText(Text(campaign.DescriptionText));
    canFold = true;
}

void ViewMissionsCustomBase::OnBtnGoMissionClicked()
{
    if (!TutorialAllows() || isAnimating || !canFold)
        return;
    isAnimating = true;
    Tween::KillTarget(this);
    Tween::KillTarget(imgarrow);
    Tween::KillTarget(bottomContent);
    const Tween sequence = Tween::Sequence(this);
    if (isExpanded) {
        sequence.Append(Tween::Fade(bottomContent, 0, 0.1s).SetEase(QEasingCurve::OutInQuad))
            .Append(Tween::To(this, "implicitHeight", ShutHeight, 0.25s).SetEase(QEasingCurve::InOutQuad))
            .Join(Tween::Rotate(imgarrow, 0, 0.25s).SetEase(QEasingCurve::InOutQuad));
    } else {
        sequence.Append(Tween::To(this, "implicitHeight", OpenHeight, 0.25s).SetEase(QEasingCurve::InOutQuad))
            .Join(Tween::Rotate(imgarrow, 180, 0.25s).SetEase(QEasingCurve::InOutBounce))
            .Append(Tween::Fade(bottomContent, 1, 0.1s).SetEase(QEasingCurve::OutInQuad));
    }
    isExpanded = !isExpanded;
    sequence.OnComplete([this] {
        isAnimating = false;
        bottomContent->setEnabled(isExpanded);
    });
}

void ViewMissionsCustomBase::OnBtnGoToWebsiteClicked()
{
    SFXManager::ButtonClickSoundAction();
    if (Data().Customization)
        PanelService::OpenPanel(PanelTypes::WebPage,
                                PanelWebPageProvider::Data{Text(Data().Customization->FirstButtonUrl)});
    EventPublisher::NotifyObservers(Text(Data().Name) + "_app_click");
}

// The code goes as typed: the server judges an empty or padded one. The card hears only the answer to its own send,
// not those to the coupon dialog's.
Task<> ViewMissionsCustomBase::OnBtnSendCodeClicked()
{
    SFXManager::ButtonClickSoundAction();
    LocalPrefs::Set(MissionNameKey, Text(Data().Name));
    SetButtonSendCode(false);
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SendPromotionCode>(
        DataSendPromotionCode{.Code = ifText->Text(), .MissionId = Data().Id});
    OnPromotionCodeResponse(answer.data, answer.error);
}

void ViewMissionsCustomBase::SetButtonSendCode(bool enabled)
{
    btnSendCode->SetInteractable(enabled);
}

// Of the cards that await an answer, the one whose code was sent last acts on it.
void ViewMissionsCustomBase::OnPromotionCodeResponse(const std::optional<DataPromotionCodeResponse>& data,
                                                     ErrorByte error)
{
    const QString name = Text(Data().Name);
    if (LocalPrefs::GetString(MissionNameKey) != name)
        return;
    ifText->SetText({});
    QString title;
    QString description;
    if (!error && IsRefused(data)) {
        EventPublisher::NotifyObservers(name + "_code_fail");
        title = Language::GetValue("TXT_DIALOG_ERROR_TITLE");
        description = PromotionRefusalText(*data);
    } else if (!error) {
        EventPublisher::NotifyObservers(name + "_code_success");
        title = Language::GetValue("TXT_DIALOG_SUCCESSFUL_TITLE");
        description = data ? Text(data->Message) : QString();
    } else {
        EventPublisher::NotifyObservers(name + "_code_fail");
        std::tie(title, description) = PromotionErrorTexts(*error);
    }
    // However the dialog closes, by its button, its cross or the backdrop, the code may be sent again.
    Dialogs::Show(DialogOkayType::Default, title, description).Destroyed.Subscribe(this, [this] {
        SetButtonSendCode(true);
    });
}

} // namespace kestrova
