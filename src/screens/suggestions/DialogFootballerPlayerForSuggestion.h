#pragma once

#include "engine/controls/Controls.h"
#include "screens/suggestions/SuggestionPage.h"
#include "ui/dialogs/Dialog.h"

namespace kestrova {

class ViewPlayersForSuggestion;

/// The suggested footballers, a page for each position, from which the user starts a squad.
class DialogFootballerPlayerForSuggestion : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, backgroundImage)
    FIELD(DragArea, swipeArea)
    /// The parent of the pages.
    FIELD(QQuickItem, viewContent)
    FIELD(Button, nextButton)
    /// The way back a page, from the second on, and the way out, which leaves the squad as it stands.
    FIELD(Button, backButton)
    FIELD(Button, closeButton)
    FIELD(Label, tmpPositionType)
    STATE(int, pageCount, PageCount, 0)
    STATE(int, currentIndex, CurrentIndex, 0)

public:
    /// There is at least one page.
    void Init(const SuggestionPages& pages, const OptionalText& backgroundUrl, bool isFromAutoFill);
    bool IsLastView() const { return CurrentIndex() >= PageCount() - 1; }

protected:
    void Registration() override;

private:
    void OnFingerSwipe(const DragGesture& swipe);
    void OnNextButtonClick();
    /// One page on (1) or back (-1), unless there is none or the pages are still moving.
    void ChangeView(int step);
    Tween Hop(QQuickItem* page, double x) const;
    void SetPositionText();
    void SetButtonText();
    void CreateLastDialog();

    QList<ViewPlayersForSuggestion*> _pages;
    Tween _pageChange;
    bool _isFromAutoFill = false;
};

} // namespace kestrova
