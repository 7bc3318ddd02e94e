#pragma once

#include "engine/controls/Label.h"

namespace kestrova {

/// A count. Its look is the kit's `Badge`.
class Badge : public Label
{
    Q_OBJECT
    QML_NAMED_ELEMENT(BadgeLabel)

public:
    using Label::Label;

    void SetCount(int count) { SetText(QString::number(count)); }
};

} // namespace kestrova
