#pragma once

#include "engine/controls/Picture.h"
#include "ui/dialogs/DialogOkay.h"

namespace kestrova {

/// The poster of an arena that the player cannot enter yet. A new one replaces the one that is open.
class DialogArenaInfo : public DialogOkay
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, fullInfoImage)
    FIELD(Button, fullInfoButton)

public:
    static DialogArenaInfo* Instance() { return _instance; }

    Task<> SetImage(QString url);
    void DeActivate() override;

protected:
    void Initialize() override;
    void Registration() override;

private:
    Task<> OpenFullInformation();

    static inline QPointer<DialogArenaInfo> _instance;
};

} // namespace kestrova
