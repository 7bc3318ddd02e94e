#pragma once

#include "engine/controls/Button.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// A full page of fixed text with one back button, which closes it. Its template is an InformationLayout.
class InformationPage : public StandalonePanel
{
    Q_OBJECT
    QML_ANONYMOUS
    FIELD(Button, btnBack)

public:
    bool NavbarEnabled() const override { return false; }

protected:
    void Registration() override
    {
        StandalonePanel::Registration();
        btnBack->Clicked.Subscribe(this, &InformationPage::DeActivate);
    }
};

/// The rewards there are to win.
class PanelAwards : public InformationPage
{
    Q_OBJECT
    QML_ELEMENT
};

/// Questions and answers.
class PanelContactFaqNew : public InformationPage
{
    Q_OBJECT
    QML_ELEMENT
};

/// How a squad is built and how it scores.
class PanelGameRules : public InformationPage
{
    Q_OBJECT
    QML_ELEMENT
};

/// The conditions of the daily question and the surveys.
class PanelCompetitionCondition : public InformationPage
{
    Q_OBJECT
    QML_ELEMENT
};

} // namespace kestrova
