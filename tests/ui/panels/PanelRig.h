#pragma once

#include "support/ui/UiRig.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/CommonPanelData.h"
#include "ui/panels/headers/SeasonAndWeekSelectionHeaderView.h"
#include "ui/panels/headers/TitleHeaderView.h"
#include "ui/panels/headers/TournamentSelectionHeaderView.h"
#include "ui/panels/headers/WeekSelectionHeaderView.h"
#include "ui/panels/navigation/Providers.h"
#include "ui/panels/navigation/StandalonePanelService.h"

namespace kestrova {

using Note = PanelWebPageProvider::Data;

/// Plays any kind of full screen, by its variant. Its title is the note that it was opened with.
class SampleScreen : public StandalonePanel, public ITitleHeader
{
    Q_OBJECT
    FIELD(Button, btnSample)
    FIELD(QQuickItem, body)

public:
    enum Kind
    {
        Ordinary,
        Home,
        SignIn,
        Overlay,
        OwnProfile
    };

    void SetData(const Note& data) { note = data.url; }
    Button* SampleButton() const { return btnSample; }
    Task<> AwaitStadiums();

    bool NavbarEnabled() const override { return Variant() == Home; }
    bool ClosesDialogs() const override { return Variant() == Home; }
    bool ClosesOtherPanels() const override { return Variant() == SignIn; }
    bool IgnoreJoinStack() const override { return Variant() == Overlay; }
    bool IgnoreClearStack() const override { return Variant() == OwnProfile; }
    void DeActivate() override { Variant() == Home ? SetActive(false) : Destroy(); }
    TitleHeaderView::Data TitleHeaderData() override { return {.title = note, .buttons = buttons}; }

    QString note;
    HeaderViewData buttons;
};

/// A screen with three selection headers.
class SelectionScreen : public StandalonePanel,
                        public IWeekSelectionHeader,
                        public ISeasonAndWeekSelectionHeader,
                        public ITournamentSelectionHeader
{
    Q_OBJECT

public:
    bool NavbarEnabled() const override { return true; }
    WeekSelectionHeaderView::Data WeekHeaderData() override;
    SeasonAndWeekSelectionHeaderView::Data SeasonAndWeekHeaderData() override;
    TournamentSelectionHeaderView::Data TournamentHeaderData() override;

    QStringList reports;
};

/// Provides sample screens under the numbers of real ones.
class PanelRig : public UiRig
{
public:
    PanelRig();

    SampleScreen* Open(PanelTypes type, const QString& note = {});
    /// Taps the header's back button and gives the screen that is current afterwards.
    SampleScreen* Back();
    static SampleScreen* Current()
    {
        return qobject_cast<SampleScreen*>(StandalonePanelService::CurrentStandalonePanel());
    }
    /// The message of the error that `task` ends with.
    QString FailureOf(PanelTask task);

    QPointer<SampleScreen> home;
};

} // namespace kestrova
