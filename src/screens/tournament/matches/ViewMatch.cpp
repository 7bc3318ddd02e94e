/*
 * Draws one match card and opens the match's details on a tap. SetData is the single entry for new
 * content: it derives the state from the match, then sets the containers, names, emblems and
 * colours for that state. Cards are reused, so each state also has to undo what another may have
 * hidden. CanOpen serves both the button's look and the click handler, which keeps the two in
 * step.
 */
#include "screens/tournament/matches/ViewMatch.h"

#include "foundation/views/Factory.h"
#include "screens/profile/header/ProfileEmblem.h"
#include "screens/tournament/PanelTournament.h"
#include "screens/tournament/details/InnerPanelTournamentMatchDetails.h"
#include "user/state/SessionWeek.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

constexpr auto Home = "home";
constexpr auto Away = "away";

} // namespace

const QColor ViewMatch::WinColor = QColor::fromRgbF(0.023f, 1.0f, 0.023f, 1.0f);
const QColor ViewMatch::LoseColor = QColor::fromRgbF(0.9960784f, 0.1803922f, 0.1803922f, 1.0f);
// A draw gets this pure red, close to the slightly lighter red of LoseColor.
const QColor ViewMatch::NeitherColor = QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f);

void ViewMatch::Registration()
{
    BaseView::Registration();
    btnViewMatch->Clicked.Subscribe(this, &ViewMatch::OnViewMatchClicked);
    // Puts the card into the empty state, so that it is consistent before its first match arrives.
    SetData(std::nullopt, Guid());
}

MatchStates ViewMatch::GetMatchState(const std::optional<DataTournamentMatch>& match)
{
    if (!match)
        return MatchStates::Empty;
    // Only the points decide, not the result text. With 62 points for home and none for away the
    // match still counts as Matching.
    return match->HomeUserPoint && match->AwayUserPoint ? MatchStates::Result : MatchStates::Matching;
}

// Judges one side from its own view. A side named as winner gets WinColor whatever the points say.
// Otherwise 70 against 55 wins, 55 against 70 loses, and 60 against 60 or a missing score gives
// NeitherColor.
QColor ViewMatch::DetermineColor(std::optional<std::int16_t> score, std::optional<std::int16_t> opponentScore,
                                 bool callbackWinner)
{
    if (callbackWinner || (score && opponentScore && *score > *opponentScore))
        return WinColor;
    if (score && opponentScore && *score < *opponentScore)
        return LoseColor;
    return NeitherColor;
}

bool ViewMatch::Names(const OptionalText& result, const QString& side)
{
    // The whole text has to match: "HOME" names the home side, "home win" does not.
    return Text(result).compare(side, Qt::CaseInsensitive) == 0;
}

void ViewMatch::SetData(const std::optional<DataTournamentMatch>& matchData, const Guid& selectedWeekId)
{
    // The members are set before the switch because ShowSides and CanOpen read them instead of the
    // argument.
    _selectedWeekId = selectedWeekId;
    _data = matchData;
    _state = GetMatchState(matchData);
    SetMatchStateNumber(int(_state));
    const auto& current = SessionWeek::Instance()->GetCurrentWeek();
    switch (_state) {
    case MatchStates::Empty: {
        txtInfo->SetActive(false);
        resultContainer->setVisible(false);
        vsContainer->setVisible(true);
        UpdateColorUI(LoseColor, LoseColor);
        // Without a match there is no home side in the data, so the crest and name come from the
        // user's own profile.
        const auto& crest = UserProfile::Instance()->ArmaDataDetails();
        if (crest)
            viewHomeEmblem->ShowStored(crest);
        else
            viewHomeEmblem->Show(std::nullopt);
        viewAwayEmblem->setVisible(false);
        txtHomeTeamName->SetText(UserProfile::Instance()->AccountDetails().Username());
        // Only the current week can still bring a rival, so another week shows a blank name
        // instead of the waiting text.
        if (current && current->Id == selectedWeekId)
            txtAwayTeamName->SetTextKey("TXT_VIEW_ONEONONEMATCH_WAITING_TITLE");
        else
            txtAwayTeamName->SetText(" ");
        break;
    }
    case MatchStates::Matching:
        resultContainer->setVisible(false);
        vsContainer->setVisible(true);
        txtInfo->SetActive(true);
        ShowSides();
        UpdateColorUI(LoseColor, LoseColor);
        break;
    case MatchStates::Result:
        vsContainer->setVisible(false);
        txtInfo->SetActive(false);
        resultContainer->setVisible(true);
        ShowSides();
        // Both points are present here, because GetMatchState gives Result only when they are.
        txtHomeTeamPoint->SetText(QString::number(*_data->HomeUserPoint));
        txtAwayTeamPoint->SetText(QString::number(*_data->AwayUserPoint));
        // The points are swapped for the away side, so at 70 to 55 home gets WinColor and away
        // LoseColor.
        UpdateColorUI(DetermineColor(_data->HomeUserPoint, _data->AwayUserPoint, Names(_data->Result, Home)),
                      DetermineColor(_data->AwayUserPoint, _data->HomeUserPoint, Names(_data->Result, Away)));
        break;
    }
    // Comes last, since CanOpen depends on the new state and data.
    btnViewMatch->SetInteractable(CanOpen());
}

// Needs a match in _data, so the empty state must not call it.
void ViewMatch::ShowSides()
{
    SetName(txtHomeTeamName, _data->isHomeDeleted, _data->HomeUserName);
    SetName(txtAwayTeamName, _data->isAwayDeleted, _data->AwayUserName);
    // The empty state hides this emblem, and a reused card has to bring it back.
    viewAwayEmblem->setVisible(true);
    viewHomeEmblem->Show(_data->HomeUserEmblem);
    viewAwayEmblem->Show(_data->AwayUserEmblem);
}

void ViewMatch::SetName(Label* username, bool isDeletedAccount, const OptionalText& name)
{
    if (isDeletedAccount)
        username->SetTextKey("TXT_ONEONONE_DELETED_ACCOUNT");
    else
        username->SetText(Text(name));
}

void ViewMatch::UpdateColorUI(const QColor& homeColor, const QColor& awayColor)
{
    txtHomeTeamPoint->SetColor(homeColor);
    imgHomeFrame->SetTint(homeColor);
    txtAwayTeamPoint->SetColor(awayColor);
    imgAwayFrame->SetTint(awayColor);
}

bool ViewMatch::CanOpen() const
{
    return _state == MatchStates::Result && _data && _data->AwayUserId && !_data->isHomeDeleted &&
           !_data->isAwayDeleted;
}

void ViewMatch::OnViewMatchClicked()
{
    PanelTournament* screen = PanelTournament::Instance();
    // Asked again although the button follows the same rule, because this method is public and can
    // be called without the button.
    if (!CanOpen() || !screen)
        return;
    Require(Factory::GetObject<InnerPanelTournamentMatchDetails>(screen), "The match details").SetData(*_data);
}

} // namespace kestrova
