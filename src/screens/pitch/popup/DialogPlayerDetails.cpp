/*
 * Shows the member on a card and runs the sheet's actions on the squad. Open() creates the sheet
 * and SetSelectedMember() copies the member in, so the buttons work from that copy and not from
 * the card. DeActivate() is the shared way out for the buttons and for the events that make the
 * copy outdated. A static pointer keeps track of the current sheet.
 */
#include "screens/pitch/popup/DialogPlayerDetails.h"

#include "foundation/pictures/RemotePicture.h"
#include "game/squad/JokerService.h"
#include "game/squad/MemberTexts.h"
#include "game/squad/SquadService.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/pitch/PitchRules.h"
#include "ui/panels/data/SquadPanelData.h"
#include "ui/panels/navigation/PanelService.h"
#include "user/state/TutorialFlags.h"

namespace kestrova {

namespace {

bool HasProtection()
{
    // Owning the joker is not enough: while DisableProtectionCard is set, the user counts as
    // having no protection.
    return PitchRules::OwnsJoker(JokerRewardTypes::ProtectionCard) && !JokerService::Instance()->DisableProtectionCard;
}

} // namespace

DialogPlayerDetails* DialogPlayerDetails::Open(const SquadMember& card)
{
    auto* sheet = PanelService::CreatePanel<DialogPlayerDetails>();
    if (sheet)
        sheet->SetSelectedMember(card);
    return sheet;
}

DialogPlayerDetails* DialogPlayerDetails::Instance()
{
    // A sheet that is still sliding out counts as closed, although the object exists until the
    // slide ends.
    return IsDoomed(_instance) || _instance->_closing ? nullptr : _instance;
}

void DialogPlayerDetails::Initialize()
{
    InnerPanel::Initialize();
    // The new sheet is on record before the old one is destroyed, so Instance() does not hand out
    // the old one in between.
    kestrova::Destroy(std::exchange(_instance, this));
}

void DialogPlayerDetails::Registration()
{
    InnerPanel::Registration();
    btnClose->Clicked.Subscribe(this, &DialogPlayerDetails::DeActivate);
    btnBackdrop->Clicked.Subscribe(this, &DialogPlayerDetails::DeActivate);
    btnGetPlayerProfilePanel->Clicked.Subscribe(this, &DialogPlayerDetails::OnBtnGetPlayerProfilePanelClicked);
    btnSetCaptain->Clicked.Subscribe(this, &DialogPlayerDetails::OnBtnSetCaptainClicked);
    btnSetSecondCaptain->Clicked.Subscribe(this, &DialogPlayerDetails::SecondCaptainAction);
    btnProtection->Clicked.Subscribe(this, &DialogPlayerDetails::ProtectionAction);
    btnPlayerChange->Clicked.Subscribe(this, &DialogPlayerDetails::OnBtnPlayerChangeClicked);
    btnRemoveFromTactics->Clicked.Subscribe(this, &DialogPlayerDetails::OnBtnRemoveFromTacticsClicked);

    IPitchHost::WeekChanged.Subscribe(this, &DialogPlayerDetails::DeActivate);
    // Raised by the refill of any footballer's card, the copy made for a drag included, so
    // starting a drag closes the sheet too.
    ViewPlayer::PlayerDataChanged.Subscribe(this, &DialogPlayerDetails::DeActivate);
    ViewPlayer::PlayerSelected.Subscribe(this, [this](const ViewPlayer* card) {
        // A tap on another filled card refills the open sheet in place; an empty card leaves it as
        // it is.
        if (card && card->CurrentData())
            SetSelectedMember(*card);
    });
}

void DialogPlayerDetails::SetSelectedMember(const SquadMember& card)
{
    // For a footballer this carries the slot's position and the occupant his own. The change and
    // remove buttons pass on the first, the profile button the second.
    _selectedMember = card.Member();
    _occupant = card.Occupant();
    // Must come before SetUpButtons(), which reads the coach state to choose the sections.
    SetIsCoach(!_selectedMember.IsPlayer());
    txtPlayerName->SetText(_selectedMember.Name);
    txtTeamName->SetText(_selectedMember.TeamName);
    txtFixtureInfo->SetText(MemberTexts::HasBye(_selectedMember) ? MemberTexts::ClubCode(MemberTexts::Bye)
                                                                 : MemberTexts::Fixture(_selectedMember));
    ShowRemotePicture(imgPlayer, _selectedMember.ImageUrl, Days(90));
    SetUpButtons();
}

void DialogPlayerDetails::SetUpButtons()
{
    const bool isStarter = !_coach && Slots::IsStarting(_selectedMember.Index);
    setCaptainSection->setVisible(isStarter);
    btnSetCaptain->SetInteractable(isStarter);

    const SquadData& squad = SquadService::Instance()->GetVirtualSquad();
    // There must be a captain first. While there is no second captain, the captain himself cannot
    // be given that armband; once there is one, the button is open for him as well.
    btnSetSecondCaptain->SetInteractable(squad.Captain() && (squad.SecondCaptain() || !_selectedMember.IsCaptain));
    btnSetSecondCaptain->SetTextKey(PitchRules::OwnsJoker(JokerRewardTypes::SecondCaptain)
                                        ? "TXT_PANEL_FOOTBALLER_DETAIL_BTN_SECOND_CAPTAN_TITLE"
                                        : "TXT_PANEL_FOOTBALLER_DETAIL_BTN_NO_SECOND_CAPTAN_TITLE");

    setProtectionSection->setVisible(!_coach);
    // The button only leads to the offer, so it is off once the joker is owned. With the joker
    // owned but disabled, it shows the buying text and still takes no taps.
    btnProtection->SetInteractable(!PitchRules::OwnsJoker(JokerRewardTypes::ProtectionCard));
    btnProtection->SetTextKey(HasProtection() ? "TXT_PANEL_FOOTBALLER_DETAIL_BTN_PROTECTION_TITLE"
                                              : "TXT_PANEL_FOOTBALLER_DETAIL_BTN_PROTECTION_BUY_TITLE");
}

void DialogPlayerDetails::OnBtnSetCaptainClicked()
{
    Require(PanelFormation::OnSquadScreen(), "The squad screen's pitch").OnCaptainSet(_selectedMember.Index);
    DeActivate();
}

void DialogPlayerDetails::SecondCaptainAction()
{
    // Without the joker the tap closes the sheet and raises the offer, and the squad stays
    // unchanged.
    if (!PitchRules::OwnsJoker(JokerRewardTypes::SecondCaptain))
        return DirectToStore(JokerRewardTypes::SecondCaptain);
    SquadService::Instance()->SetPlayerSecondCaptain(_selectedMember.Index);
    DeActivate();
}

void DialogPlayerDetails::ProtectionAction()
{
    if (!HasProtection())
        DirectToStore(JokerRewardTypes::ProtectionCard);
}

void DialogPlayerDetails::DirectToStore(JokerRewardTypes joker)
{
    DeActivate();
    PitchRequests::OfferJoker(joker);
}

void DialogPlayerDetails::OnBtnPlayerChangeClicked()
{
    const PanelFootballerSelectProvider::Data data{
        .selectedMember = std::make_shared<SquadPlayer>(_selectedMember),
        .greatQuintet = !_coach && PitchRules::OwnsJoker(JokerRewardTypes::GreatQuintet)};
    PanelService::OpenPanel(PanelTypes::FootballerSelect, data);
    DeActivate();
}

void DialogPlayerDetails::OnBtnRemoveFromTacticsClicked()
{
    // If the removal refills a card, PlayerDataChanged has already closed the sheet, and the call
    // below returns at once.
    SquadService::Instance()->RemovePlayerToVirtualSquad(_selectedMember);
    DeActivate();
}

void DialogPlayerDetails::OnBtnGetPlayerProfilePanelClicked()
{
    const PanelPlayerDetailProvider::Data data{.squadMember = std::make_shared<SquadPlayer>(_occupant)};
    PanelService::OpenPanel(PanelTypes::PlayerDetail, data);
    DeActivate();
}

void DialogPlayerDetails::DeActivate()
{
    // Buttons and events can both ask to close; only the first request gets past this line.
    if (std::exchange(_closing, true))
        return;
    // The sheet stays visible during a slide, and a tap then must not start another action.
    SetInputEnabled(false);
    // The main tutorial's next step points at what the sheet covers.
    if (TutorialFlags::Instance()->IsMainTutorial())
        SlideOut();
    else
        Destroy();
}

Task<> DialogPlayerDetails::SlideOut()
{
    // Destroying the sheet waits for the slide, which needs it on the screen.
    co_await dynamicSlider->ClosePanel();
    Destroy();
}

} // namespace kestrova
