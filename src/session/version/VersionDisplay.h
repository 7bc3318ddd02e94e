#pragma once

#include "engine/controls/Label.h"
#include "engine/scene/SceneObject.h"

namespace kestrova {

/// Shows the version's name and build number, as "1.4.2 (57)", at the foot of its parent.
class VersionDisplay : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, versionDisplayText)

public:
    static QString GetVersionCode();
    static QString GetVersionName();

protected:
    void OnStart() override;
};

} // namespace kestrova
