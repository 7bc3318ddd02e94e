#pragma once

#include "engine/controls/Picture.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/StoreRecords.h"

namespace kestrova {

/// One line of a store popup: an icon, a title and, in the standard variant, a description.
class StoreInfoLine : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, productIcon)
    STATE(QString, title, Title, QString())
    STATE(QString, description, Description, QString())
    STATE(QColor, titleColor, TitleColor, Qt::white)

public:
    enum Kind
    {
        StandardLine,
        LegendLine
    };

    /// Replaces the lines below `parent`.
    static void Fill(QQuickItem* parent, const std::vector<DataLine>& lines, Kind kind);

private:
    void SetData(const DataLine& line);
};

} // namespace kestrova
