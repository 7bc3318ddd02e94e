#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// The looks of one variation of spectator: 0 and 1 cheer, 2 and 3 despair.
class Spectators : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    SETTING(QStringList, emotions, {})

public:
    const QStringList& Looks() const { return emotions; }
};

/// Switches a group of spectators between cheering and disappointed looks. Its pictures are the spectators, side by
/// side, the variations in `spectators` taking turns; at start each shows its variation's first look.
class SentimentHandler : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(Spectators, spectators)

public:
    void Cheering();
    void Dissapointed();
    const QList<Picture*>& Collected() const { return spectatorGO; }

protected:
    void AfterInitialize() override;

private:
    const Spectators* VariationOf(int spectator) const;
    /// Gives each spectator the look at floor(r), r uniform from `from` to `to`.
    void Show(double from, double to);

    QList<Picture*> spectatorGO;
};

} // namespace kestrova
