/*
 * Fills the profile's header and switches between its two tabs. Registration subscribes to the
 * buttons, the session's changes and the crest answers; AfterInitialize then fills the labels and
 * asks for the crest, and later showings fill them again. A tap on a tab only sets the profile's
 * state, and OnStateChanged does the visible switch.
 */
#include "screens/profile/header/NavbarTopUserTeamDetail.h"

#include "analytics/EventPublisher.h"
#include "core/FrameLoop.h"
#include "foundation/formatting/Formatting.h"
#include "foundation/language/Language.h"
#include "net/ServerManager.h"
#include "platform/Clipboard.h"
#include "screens/popups/editors/DialogUsernameChanging.h"
#include "screens/profile/PanelProfile.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/LegendStatus.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

bool NavbarTopUserTeamDetail::IsMine() const
{
    return Profile().IsMine();
}

void NavbarTopUserTeamDetail::Registration()
{
    ProfileSection::Registration();
    btnTeamDetail->Clicked.Subscribe(this, [this] { Profile().SetState(ProfileState::TeamDetail); });
    btnProfile->Clicked.Subscribe(this, [this] {
        EventPublisher::NotifyObservers("user_profile");
        Profile().SetState(ProfileState::Profile);
    });
    btnChangeTeamName->Clicked.Subscribe(this, &NavbarTopUserTeamDetail::OnBtnChangeTeamNameClicked);
    btnAccountNumberCopy->Clicked.Subscribe(this, &NavbarTopUserTeamDetail::OnBtnAccountNumberCopyClicked);

    // These two session events concern the signed-in user, so they must not touch the header of
    // somebody else's profile. IsMine is asked at each event, not once at registration.
    UserProfile::Instance()->AccountDetails().UsernameChanged.Subscribe(this, [this](const QString& name) {
        if (IsMine())
            txtTeamName->SetText(name);
    });
    LegendStatus::Instance()->IsLegendStateChanged.Subscribe(this, [this](LegendState state) {
        if (IsMine())
            m_legendImage->setVisible(state != LegendState::Default);
    });
    // Every crest answer redraws the header, whoever asked for it.
    ServerManager::Instance()->RegisterHandler<Opcodes::GetUserEmblemByUserId>(this,
                                                                               &NavbarTopUserTeamDetail::OnEmblem);
    Profile().StateChanged.Subscribe(this, &NavbarTopUserTeamDetail::OnStateChanged);
}

void NavbarTopUserTeamDetail::AfterInitialize()
{
    ProfileSection::AfterInitialize();
    // Until this is set, OnShown does not fill the header, so a showing that comes before
    // initialisation does not read the profile's data.
    _started = true;
    SetData();
    // The own crest is drawn from the session straight away and drawn again when the answer comes.
    // Another user's crest has only the answer to wait for.
    if (IsMine())
        emblem->ShowStored(UserProfile::Instance()->ArmaDataDetails());
    // The own profile takes its id from the session instead of from the shown profile.
    const Guid userId = IsMine() ? UserIdentity::Instance()->UserId() : Profile().ShownUserId();
    ServerManager::Instance()->Send<Opcodes::GetUserEmblemByUserId>(userId, {.whenAllowed = true, .joinAsked = true});
}

void NavbarTopUserTeamDetail::OnShown()
{
    ProfileSection::OnShown();
    if (_started)
        SetData();
}

void NavbarTopUserTeamDetail::SetData()
{
    const DataUserTeamDetails& data = Profile().Data();
    const bool mine = IsMine();
    // A deleted account outranks both name sources, so its placeholder text is shown in place of
    // any name.
    if (data.isDeletedAccount)
        txtTeamName->SetText(Language::GetValue("TXT_ONEONONE_DELETED_ACCOUNT"));
    else
        txtTeamName->SetText(mine ? UserProfile::Instance()->AccountDetails().Username() : Text(data.teamName));
    // A record without a registration date shows the present UTC time.
    SetRegistrationDate(data.registrationDate.value_or(DateTime::FromQDateTime(FrameLoop::Instance()->UtcNow())));
    navbarBtnsParent->setVisible(mine);
    btnChangeTeamName->SetActive(mine);
    m_legendImage->setVisible(mine ? LegendStatus::Instance()->IsLegend() : data.isLegend);
    objAccountNumber->setVisible(mine);
    // On another user's profile the label keeps its old text, which stays unseen because its
    // container was hidden just above.
    if (mine)
        txtAccountNumber->SetText(UserIdentity::Instance()->AccountNumber());
}

void NavbarTopUserTeamDetail::SetRegistrationDate(DateTime date)
{
    // The pattern puts the day first and uses the 24-hour clock; the quoted dashes, space and
    // colons are literal characters.
    txtRegistrationDate->SetText(Language::GetValue("TXT_PANEL_PROFILE_HEADER_WEEK_FIXTURE",
                                                    DateSpecifyKind(date, "dd'-'MM'-'yyyy' 'HH':'mm':'ss")));
}

// Follows the state whoever set it, not just the two buttons. Every state other than Profile
// counts as the team detail. The old tab is deactivated before the new one is activated, so the
// switch itself does not make both active at once.
void NavbarTopUserTeamDetail::OnStateChanged(ProfileState state)
{
    const bool profile = state == ProfileState::Profile;
    MyObject& shown = profile ? Profile().MyProfileTab() : Profile().TeamDetailTab();
    MyObject& hidden = profile ? Profile().TeamDetailTab() : Profile().MyProfileTab();
    hidden.DeActivate();
    shown.Activate();
    btnTeamDetail->SetSelected(!profile);
    btnProfile->SetSelected(profile);
}

void NavbarTopUserTeamDetail::OnBtnChangeTeamNameClicked()
{
    auto* dialog = PanelService::CreateDialog<DialogUsernameChanging>(int(DialogProfileInfoType::Standard));
    // The dialog opens with the current name filled in. The header's label is not changed here; it
    // follows UsernameChanged.
    if (dialog)
        dialog->SetIfText(UserProfile::Instance()->AccountDetails().Username());
}

void NavbarTopUserTeamDetail::OnBtnAccountNumberCopyClicked()
{
    Clipboard::Instance()->SetText(UserIdentity::Instance()->AccountNumber());
    PanelService::OpenPanel(PanelTypes::ToastFeedback,
                            PanelToastFeedbackProvider::Data{"TXT_PROFILE_ACCOUNT_NUMBER_COPY_TXT"});
}

void NavbarTopUserTeamDetail::OnEmblem(const std::optional<DataGetUserEmblem>& answer, ErrorByte error)
{
    // An error keeps the crest as it is, but a successful answer without a record is passed on,
    // and Show then draws its palette colours. Show is not awaited, so this handler returns before
    // the pictures are in.
    if (!error)
        emblem->Show(answer);
}

} // namespace kestrova
