#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/InnerPanel.h"

namespace kestrova {

/// Asks for a league's password. It stays open until it is closed or a join succeeds, so that a wrong password can be
/// typed again.
class InnerPanelPasswordJoinLeague : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(InputField, ifPassword)
    FIELD(Button, btnJoin)
    FIELD(Button, btnClose)
    FIELD(Button, btnSelf)

public:
    Event<QString> PasswordEntered;
    Event<> BtnCloseClicked;

    void ClearText() { ifPassword->SetText(QString()); }

protected:
    void Initialize() override;
    void Registration() override;

private:
    void Close();
};

} // namespace kestrova
