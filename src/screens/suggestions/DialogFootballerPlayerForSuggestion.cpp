/*
 * Leads the user through the suggested players one position at a time, then finishes the squad or
 * asks what to do with it. Init builds all the pages and shows the first; the buttons and swipes
 * go through ChangeView, which moves the index and texts at once and lets a tween carry the pages.
 * While that tween runs, further page changes are refused. Leaving the last page closes the dialog
 * and goes on to CreateLastDialog.
 */
#include "screens/suggestions/DialogFootballerPlayerForSuggestion.h"

#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"
#include "game/squad/SquadService.h"
#include "screens/pitch/PanelFormation.h"
#include "screens/suggestions/ViewPlayersForSuggestion.h"
#include "ui/dialogs/Dialogs.h"

#include <numbers>

namespace kestrova {

namespace {

constexpr Seconds PageChangeDuration = 300ms;
constexpr double JumpPower = 50;
constexpr double RotationAmount = -15;
constexpr double ShortestSwipe = 100;

// The text's key is built from the enumerator's name, so renaming an enumerator changes which text
// is looked up.
QString PositionName(PositionType position)
{
    return Language::GetValue("TXT_VIEW_PLAYER_" + EnumName(position));
}

void CompleteSquad()
{
    Require(PanelFormation::OnSquadScreen(), "The squad screen's pitch").CompleteFormation();
}

void RestoreSavedSquad()
{
    SquadService::Instance()->DiscardEdits();
}

} // namespace

void DialogFootballerPlayerForSuggestion::Init(const SuggestionPages& pages, const OptionalText& backgroundUrl,
                                               bool isFromAutoFill)
{
    _isFromAutoFill = isFromAutoFill;
    ShowRemotePicture(backgroundImage, backgroundUrl, SuggestionPictureLifetime);
    for (const SuggestionPage& page : pages) {
        auto* view = Templates::Instance()->Create<ViewPlayersForSuggestion>(viewContent);
        view->SetData(page);
        // The list is still empty only for the first page, so that one alone starts active; this
        // must come before the append.
        view->SetActive(_pages.isEmpty());
        _pages.append(view);
    }
    // The count has to be set before the button's text, which depends on IsLastView. With 4 pages,
    // index 3 is the last.
    SetPageCount(int(_pages.size()));
    SetPositionText();
    SetButtonText();
}

void DialogFootballerPlayerForSuggestion::Registration()
{
    Dialog::Registration();
    swipeArea->DragEnded.Subscribe(this, &DialogFootballerPlayerForSuggestion::OnFingerSwipe);
    nextButton->Clicked.Subscribe(this, &DialogFootballerPlayerForSuggestion::OnNextButtonClick);
    backButton->Clicked.Subscribe(this, [this] { ChangeView(-1); });
    closeButton->Clicked.Subscribe(this, &DialogFootballerPlayerForSuggestion::DeActivate);
}

void DialogFootballerPlayerForSuggestion::OnFingerSwipe(const DragGesture& swipe)
{
    // Only the horizontal distance counts: -120 goes a page on, 120 goes back, and 60 does
    // nothing.
    if (std::abs(swipe.Offset().x()) >= ShortestSwipe)
        ChangeView(swipe.Offset().x() < 0 ? 1 : -1);
}

void DialogFootballerPlayerForSuggestion::OnNextButtonClick()
{
    if (!IsLastView())
        return ChangeView(1);
    // The index moves when the animation starts, so the last page already counts as current while
    // it is still arriving. Without this check a quick second tap would close the dialog before
    // the user has seen that page.
    if (_pageChange.IsActive())
        return;
    DeActivate();
    CreateLastDialog();
}

void DialogFootballerPlayerForSuggestion::ChangeView(int step)
{
    // An index outside the list gives null here, so a step back from the first page or on from the
    // last ends below.
    ViewPlayersForSuggestion* coming = _pages.value(CurrentIndex() + step);
    if (!coming || _pageChange.IsActive())
        return;
    ViewPlayersForSuggestion* leaving = _pages.at(CurrentIndex());
    SetCurrentIndex(CurrentIndex() + step);
    SetPositionText();
    SetButtonText();

    // The coming page starts one width away on the side it enters from: with a width of 400, a
    // step on puts it at 400 and sends the leaving one to -400. This must precede Hop, which reads
    // the starting x when it is called. The rotation is reset because a page that left earlier was
    // turned.
    coming->setX(step * width());
    coming->setRotation(0);
    coming->SetActive(true);
    _pageChange = Tween::Sequence(this)
                      .Append(Hop(leaving, -step * width()))
                      .Join(Tween::Scale(leaving, 0, PageChangeDuration).SetEase(Ease::InBack))
                      .Join(Tween::Rotate(leaving, RotationAmount, PageChangeDuration))
                      .Join(Hop(coming, 0))
                      .Join(Tween::Scale(coming, 1, PageChangeDuration).From(0.0).SetEase(Ease::OutBack))
                      .OnComplete([leaving] { leaving->SetActive(false); });
}

Tween DialogFootballerPlayerForSuggestion::Hop(QQuickItem* page, double x) const
{
    return Tween::Value(page, 0, 1, PageChangeDuration, [page, from = page->x(), x](double done) {
        // The sine lifts the page in an arc that starts and ends at y 0. Going from 400 to 0, it
        // is at x 200 and y -50 halfway.
        page->setPosition({std::lerp(from, x, done), -JumpPower * std::sin(done * std::numbers::pi)});
    });
}

void DialogFootballerPlayerForSuggestion::SetPositionText()
{
    const PositionType position = _pages.at(CurrentIndex())->Position();
    const bool plural = !Language::IsTurkish() && position != PositionType::Goalkeeper;
    const QString name = PositionName(position) + (plural ? "s" : "");
    tmpPositionType->SetText(Language::GetValue("PLAYER_SUGGESTION_SELECT_POSITIONTYPE", name));
}

void DialogFootballerPlayerForSuggestion::SetButtonText()
{
    if (IsLastView())
        return nextButton->SetText(Language::GetValue("PLAYER_SUGGESTION_SELECT_CONTINUE_BTN_LAST"));
    const QString next = PositionName(_pages.at(CurrentIndex() + 1)->Position());
    nextButton->SetText(Language::GetValue("PLAYER_SUGGESTION_SELECT_CONTINUE_BTN", next));
}

void DialogFootballerPlayerForSuggestion::CreateLastDialog()
{
    if (_isFromAutoFill)
        return CompleteSquad();
    // A single chosen player on any page is enough for Yes to complete the squad; with none, Yes
    // discards the edits instead.
    const bool hasChosen = std::ranges::any_of(_pages, &ViewPlayersForSuggestion::HasChosen);
    DialogYesNo& question =
        Dialogs::Show(DialogYesNoType::SuggestionPlayer, Language::GetValue("PLAYER_SUGGESTION_TITLE"),
                      Language::GetValue(hasChosen ? "ARE_YOU_AUTOFILL_SQUAD_DESC" : "ARE_YOU_GET_LAST_SQUAD"));
    question.BtnYesClicked.Subscribe(&question, hasChosen ? CompleteSquad : RestoreSavedSquad);
}

} // namespace kestrova
