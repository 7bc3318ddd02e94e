#pragma once

#include "screens/onboarding/forms/FormPanel.h"

// Full pages of fixed text, whose templates are NoticePages.

namespace kestrova {

/// The rewards there are to win.
class PanelAwards : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
};

/// Questions and answers.
class PanelContactFaqNew : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
};

/// How a squad is built and how it scores.
class PanelGameRules : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
};

/// The conditions of the daily question and the surveys.
class PanelCompetitionCondition : public FormPanel
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
