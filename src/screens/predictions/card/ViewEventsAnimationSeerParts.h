#pragma once

#include "ui/panels/base/BaseButton.h"

namespace kestrova {

/// A part of a prediction card, such as a team's block, that picks its side when tapped: "home", "away" or "draw".
/// It reaches whichever card is live, so the same part serves both kinds of card.
class ViewEventsAnimationSeerParts : public BaseButton
{
    Q_OBJECT
    QML_ELEMENT
    SETTING(QString, tag, QString())

public:
    const QString& Tag() const { return tag; }

protected:
    void OnBtnClicked() override;
};

} // namespace kestrova
