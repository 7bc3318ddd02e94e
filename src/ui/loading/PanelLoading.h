#pragma once

#include "engine/controls/Label.h"
#include "ui/panels/base/MyUI.h"

#include <QPointer>

namespace kestrova {

/// The overlay that covers the interface while the client waits for the server. It follows the connection by itself,
/// and others may show and hide it too: the last request wins. It exists while the game scene does.
class PanelLoading : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtDescription)
    /// While it is set, nothing hides the overlay.
    SETTING(bool, lockLoading, false)

public:
    /// The first overlay, which starts hidden. One that is opened by its number beside it starts shown.
    static PanelLoading* Instance() { return _instance; }

    void DeActivate() override;
    /// The text shows until the overlay is next hidden.
    void SetDescription(const QString& text) { txtDescription->SetText(text); }

protected:
    void Initialize() override;
    void OnShown() override;
    void OnHidden() override;

private:
    static inline QPointer<PanelLoading> _instance;
};

} // namespace kestrova
