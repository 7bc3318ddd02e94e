#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/SeasonRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// A club's card in the chooser. One card of all is selected at a time, or none; a tap on it takes it back.
class ViewEventsFanLeagueSelectedTeam : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSelf)
    FIELD(Picture, imgTeamLogo)
    FIELD(Label, txtTeamName)
    STATE(bool, chosen, Chosen, false)

public:
    const DataTeamOfSuperLeague& Data() const { return _data; }
    void SetData(const DataTeamOfSuperLeague& data);

    static ViewEventsFanLeagueSelectedTeam* SelectedView() { return _selectedView; }
    static void SetSelectedView(ViewEventsFanLeagueSelectedTeam* view);
    static inline Event<ViewEventsFanLeagueSelectedTeam*> SelectedViewChanged;

protected:
    void Registration() override;
    void OnDestroy() override;

private:
    void OnClicked();

    DataTeamOfSuperLeague _data;
    static inline QPointer<ViewEventsFanLeagueSelectedTeam> _selectedView;
};

} // namespace kestrova
