#pragma once

#include "engine/controls/Picture.h"
#include "engine/scene/SceneObject.h"
#include "protocol/records/StoreRecords.h"

namespace kestrova {

/// The place of one of a product's contents on a store item: its icon, with the effect of its kind, and its title.
class StoreItemContent : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, icon)
    STATE(QString, title, Title, QString())
    STATE(bool, raysBehind, RaysBehind, false)
    STATE(bool, sparkleInFront, SparkleInFront, false)

public:
    void Show(const DataProductContent& content);
};

} // namespace kestrova
