#pragma once

#include "ui/dialogs/Dialog.h"

namespace kestrova {

struct DialogLook;

/// What the one-button and the two-button dialog share. The variant gives the first values, unless the template does.
class StandardDialog : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, title, Title, QString())
    STATE(QString, description, Description, QString())
    STATE(QString, icon, Icon, QString())
    STATE(kestrova::Dialog::Tone, tone, DialogTone, Info)
    /// Whether the frame shows its close button.
    STATE(bool, closable, Closable, false)

protected:
    void Apply(const DialogLook& look);
    /// `own` if the template has given a text, or else the text of `key`.
    static QString TextOr(const QString& own, const char* key);
};

} // namespace kestrova
