/*
 * Runs the wizard's pages, has the server check the team name, and loads, previews and saves the
 * choice of crest, logo and stadium. Registration must connect the pickers before AfterInitialize
 * spawns their cells, as spawning already reports views. The stored choice comes through
 * LoadChoices and OnDataFetched to FillData, which draws it and gives the pickers the same shared
 * objects. From there each pick returns through ChangeTheView, and Choice copies the current state
 * for saving. A successful save loads the choice again.
 */
#include "screens/customisation/wizard/PanelProfileCustomize.h"

#include "core/Log.h"
#include "foundation/language/Language.h"
#include "net/ServerFetchHelper.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Refusals.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

/// The colour at `index` with the given opacity, or `fallback` for no colour.
std::optional<QColor> Tint(int index, std::optional<double> alpha, const QColor& fallback)
{
    // A negative index means no colour, like the -1 that a colour controller holds before a pick.
    // The fallback is returned as it is, without the opacity.
    if (index < 0)
        return fallback;
    const auto& colours = ProfileSpriteDatas::Asset().ColorData;
    // An index past the list is an error rather than no colour, and the caller then refuses the
    // whole choice.
    if (index >= int(colours.size()))
        return std::nullopt;
    QColor colour = colours[index];
    if (alpha)
        colour.setAlphaF(float(*alpha));
    return colour;
}

const MaskableSpriteDatas* At(const std::vector<MaskableSpriteDatas>& sprites, int index)
{
    return index >= 0 && index < int(sprites.size()) ? &sprites[index] : nullptr;
}

/// Shows a picture with two coloured areas; false when an index lies outside the asset.
bool ShowMaskable(const std::vector<MaskableSpriteDatas>& sprites, const CustomizeData& data,
                  std::optional<double> alpha, std::array<Picture*, 3> pictures)
{
    const MaskableSpriteDatas* sprite = At(sprites, data.FirstImageIndex);
    const auto one = Tint(data.FirstColorIndex, alpha, Qt::white);
    const auto two = Tint(data.SecondColorIndex, alpha, Qt::black);
    // Everything is looked up before a picture is touched, so a refused choice leaves the preview
    // as it was instead of half changed.
    if (!sprite || sprite->Masks.size() < 2 || !one || !two)
        return false;
    pictures[0]->SetArt(sprite->TeamLogoFull);
    pictures[1]->SetArt(sprite->Masks[0]);
    pictures[1]->SetTint(*one);
    pictures[2]->SetArt(sprite->Masks[1]);
    pictures[2]->SetTint(*two);
    return true;
}

} // namespace

void PanelProfileCustomize::Registration()
{
    StandalonePanel::Registration();
    btnBackToHomePanel->Clicked.Subscribe(this, [this] { DeActivate(); });
    m_leftArrowButton->Clicked.Subscribe(this, &PanelProfileCustomize::OnLeftPageButtonClicked);
    m_rightArrowButton->Clicked.Subscribe(this, &PanelProfileCustomize::OnRightPageButtonClicked);
    m_saveButton->Clicked.Subscribe(this, &PanelProfileCustomize::OnSaveButtonClicked);
    for (PanelController* picker : std::as_const(m_panelController))
        picker->ViewChanged.Subscribe(this, &PanelProfileCustomize::ChangeTheView);
    m_warningUsernameText->SetActive(false);
}

void PanelProfileCustomize::AfterInitialize()
{
    StandalonePanel::AfterInitialize();
    SetPageCount(int(m_middlePanels.size()));
    UpdateActivePanel();
    for (PanelController* picker : std::as_const(m_panelController))
        picker->SpawnObjects();
    LoadChoices();
}

Task<> PanelProfileCustomize::LoadChoices()
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::GetNewStadium>();
    OnDataFetched(answer.data, answer.error);
}

void PanelProfileCustomize::UpdateActivePanel()
{
    for (QQuickItem* page : std::as_const(m_middlePanels))
        page->setVisible(false);
    const int index = CurrentPageIndex();
    // With an index outside the pages, as when there are no pages at all, all of them stay hidden
    // and the title keeps its text.
    if (index < 0 || index >= int(m_middlePanels.size()))
        return;
    m_middlePanels[index]->setVisible(true);
    m_headerTitleText->SetTextKey(index < m_titleNames.size() ? m_titleNames[index] : QString());
}

void PanelProfileCustomize::OnLeftPageButtonClicked()
{
    SetCurrentPageIndex(std::max(CurrentPageIndex() - 1, 0));
    UpdateActivePanel();
}

void PanelProfileCustomize::OnRightPageButtonClicked()
{
    const int last = int(m_middlePanels.size()) - 1;
    // On the first page the click starts the name check instead of turning the page.
    // OnUsernameChanged calls this method again once the server has accepted the name, and the
    // flag then lets it through.
    if (CurrentPageIndex() == 0 && !_usernameChecked)
        return CheckTheInputField();
    // With three pages, page 2 gives min(3, 2) and stays; with none, last is -1 and the inner max
    // holds the index at 0.
    SetCurrentPageIndex(std::min(CurrentPageIndex() + 1, std::max(last, 0)));
    UpdateActivePanel();
}

void PanelProfileCustomize::CheckTheInputField()
{
    const QString typed = m_inputField->Text().trimmed();
    // A field that is blank or holds only spaces sends the account's present name, so the user can
    // go on without typing one. That name goes through the server's check as well.
    _userName = typed.isEmpty() ? UserProfile::Instance()->AccountDetails().Username() : typed;
    Rename(_userName);
}

// Takes the name by value, so that the coroutine has its own copy across the wait for the answer.
Task<> PanelProfileCustomize::Rename(QString name)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SetUsername>(name);
    OnUsernameChanged(answer.data, answer.error);
}

// A name taken or against the rules is the name's fault, which the page says under it; a fault of the server's own is
// not, and is said as any refusal is.
void PanelProfileCustomize::OnUsernameChanged(const OptionalText&, ErrorByte error)
{
    // Set before the call at the end, which would otherwise find the name unchecked and send it
    // again.
    _usernameChecked = !error;
    if (error) {
        using enum UsernameOperationsErrorCodes;
        const auto code = static_cast<UsernameOperationsErrorCodes>(*error);
        if (code == Exists || code == Validation)
            m_warningUsernameText->SetActive(true);
        else
            Dialogs::ShowRefusal();
        return;
    }
    OnRightPageButtonClicked();
}

void PanelProfileCustomize::OnDataFetched(const std::optional<PanelProfileCustomizationData>& answer, ErrorByte error)
{
    if (error || !answer) {
        Log::Warning("The stored customisation did not come; the current choice stays.");
        return;
    }
    // Puts each part into a new object of its own; a part that the answer lacks becomes a default
    // CustomizeData.
    const auto member = [](const std::optional<CustomizeData>& data) {
        return std::make_shared<CustomizeData>(data.value_or(CustomizeData()));
    };
    // A stored crest of picture 0 means that nothing was saved yet.
    if (answer->ArmaData && answer->ArmaData->FirstImageIndex != 0) {
        _panelProfileCustomizationData =
            Choices{member(answer->ArmaData), member(answer->TeamBackgroundData), member(answer->StadiumData)};
    } else {
        // Pictures count from 0, so 2 is the third one, for the crest wizard-crest-3. Each thing
        // gets its own copy below, because the pickers edit these objects in place and a single
        // shared one would change all three things at once.
        const CustomizeData starting{2, 14, 13};
        _panelProfileCustomizationData =
            Choices{std::make_shared<CustomizeData>(starting), std::make_shared<CustomizeData>(starting),
                    std::make_shared<CustomizeData>(starting)};
    }
    FillData();
}

void PanelProfileCustomize::FillData()
{
    // Copies the three pointers and not the data behind them, so the pickers edit the very objects
    // that Choice reads. A choice must be set by now, which OnDataFetched does just before the
    // call.
    const Choices choices = *_panelProfileCustomizationData;
    ChangeTheView(CustomizationPanelType::Arma, *choices.ArmaData);
    ChangeTheView(CustomizationPanelType::Stadium, *choices.StadiumData);
    ChangeTheView(CustomizationPanelType::Team, *choices.TeamBackgroundData);
    // Each picker is offered all three things and takes those for which it has an entry.
    for (PanelController* picker : std::as_const(m_panelController)) {
        picker->FillData(CustomizationPanelType::Arma, choices.ArmaData);
        picker->FillData(CustomizationPanelType::Stadium, choices.StadiumData);
        picker->FillData(CustomizationPanelType::Team, choices.TeamBackgroundData);
    }
}

void PanelProfileCustomize::OnSaveButtonClicked()
{
    Save(Choice());
}

// A refused choice stays on the screen, for another try, rather than giving way to the one stored before.
Task<> PanelProfileCustomize::Save(PanelProfileCustomizationData choice)
{
    // The choice is a copy taken at the click, so picks made during the wait do not alter it.
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SetNewStadium>(choice);
    if (answer.HasError() || SaysNo(answer.data, answer.error)) {
        Log::Warning("The profile's choice was not saved: {0}",
                     answer.error ? QString::number(*answer.error) : QString("refused"));
        Dialogs::ShowRefusal();
        co_return;
    }
    Log::Info("Stadium SETTED");
    // An answer replaces the edited objects with new ones holding what the server stored, and the
    // pickers are pointed to these.
    LoadChoices();
}

PanelProfileCustomizationData PanelProfileCustomize::Choice() const
{
    // Until a view or an answer has set a choice, the result is three default records.
    if (!_panelProfileCustomizationData)
        return {CustomizeData(), CustomizeData(), CustomizeData()};
    const Choices& choices = *_panelProfileCustomizationData;
    return {*choices.ArmaData, *choices.TeamBackgroundData, *choices.StadiumData};
}

// Returns the choice's own pointer by reference. The optional must hold a value, which
// ChangeTheView sees to before it calls this. Arma, like a value outside the enum, ends at the
// last return.
std::shared_ptr<CustomizeData>& PanelProfileCustomize::MemberOf(CustomizationPanelType type)
{
    Choices& choices = *_panelProfileCustomizationData;
    switch (type) {
    case CustomizationPanelType::Team:
        return choices.TeamBackgroundData;
    case CustomizationPanelType::Stadium:
        return choices.StadiumData;
    case CustomizationPanelType::Arma:
        break;
    }
    return choices.ArmaData;
}

void PanelProfileCustomize::ChangeTheView(CustomizationPanelType type, const CustomizeData& data)
{
    // The pickers report views while they spawn, before a stored choice has come, and MemberOf
    // needs objects to write to.
    if (!_panelProfileCustomizationData) {
        _panelProfileCustomizationData = Choices{std::make_shared<CustomizeData>(), std::make_shared<CustomizeData>(),
                                                 std::make_shared<CustomizeData>()};
    }
    const ProfileSpriteDatas& asset = ProfileSpriteDatas::Asset();
    bool shown = false;
    switch (type) {
    case CustomizationPanelType::Stadium:
        // Stadium tints are drawn at 0.9 opacity; the crest below keeps the opacity of the colours
        // themselves.
        shown = ShowMaskable(asset.StadiumDatas, data, 0.9,
                             {m_selectedStadium, m_selectedStadiumMaskOne, m_selectedStadiumMaskTwo});
        break;
    case CustomizationPanelType::Arma:
        shown = ShowMaskable(asset.ArmaDatas, data, std::nullopt,
                             {m_selectedArmaFront, m_selectedArmaMaskOne, m_selectedArmaMaskTwo});
        break;
    case CustomizationPanelType::Team: {
        const int picture = data.FirstImageIndex;
        const auto front = Tint(data.FirstColorIndex, std::nullopt, Qt::white);
        const auto back = Tint(data.SecondColorIndex, std::nullopt, Qt::black);
        shown = picture >= 0 && picture < int(asset.TeamLogoDatas.size()) && front && back;
        if (shown) {
            m_selectedTeamLogoFront->SetArt(asset.TeamLogoDatas[picture]);
            m_selectedTeamLogoFront->SetTint(*front);
            // Only the tint changes here: the back picture's art does not depend on the chosen
            // logo.
            m_selectedTeamLogoBack->SetTint(*back);
        }
        break;
    }
    }
    // A choice outside the app's pictures or colours cannot be drawn, and is not kept.
    if (!shown)
        return Log::Warning("The {0} choice {1}, {2}, {3} is not among the app's pictures and colours.", type,
                            data.FirstImageIndex, data.FirstColorIndex, data.SecondColorIndex);
    std::shared_ptr<CustomizeData>& member = MemberOf(type);
    // After FillData the picker's data is this very object and there is nothing to copy. Before
    // that the picker edits a record of its own, whose values are taken over here.
    if (member.get() != &data)
        *member = data;
}

} // namespace kestrova
