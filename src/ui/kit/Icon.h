#pragma once

#include "engine/controls/Label.h"

namespace kestrova {

/// A symbol of the icon typeface, by its name. An unknown name is warned about.
class Icon : public Label
{
    Q_OBJECT
    QML_ELEMENT
    STATE_THEN(QString, name, Name, {}, ShowSymbol())
    STATE_THEN(int, size, Size, 60, ShowSymbol())

public:
    explicit Icon(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;

private:
    void ShowSymbol();
};

} // namespace kestrova
