#pragma once

#include "engine/controls/Controls.h"
#include "screens/footballer_list/filters/FilterControl.h"

namespace kestrova {

/// A button that puts one criterion into the filter or takes it out, lit while it is in.
class ViewFilterOption : public FilterControl
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnSelf)

public:
    void SetCriterion(FilterCriterion criterion);

protected:
    void Registration() override;
    void Draw() override { btnSelf->SetSelected(_criterion.IsIn(Filter())); }

private:
    FilterCriterion _criterion;
};

/// The button of one club, with its crest.
class ViewFilterTeam : public ViewFilterOption
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgTeamFlag)

public:
    void SetData(const DataTeamOfSuperLeague& club);
};

/// The chip of a criterion that is in the filter; a tap takes it out.
class ViewFilterSummaryDetails : public ViewFilterOption
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
