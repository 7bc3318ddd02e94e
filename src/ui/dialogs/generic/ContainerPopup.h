#pragma once

#include "engine/controls/Button.h"
#include "engine/scene/SceneObject.h"

namespace kestrova {

/// The content of one block; what is empty is not shown.
struct ContainerData
{
    QString title{};
    QString description{};
    QString icon{};
    std::function<void()> onButtonAction{};
    QString buttonText{};
};

/// One block of a GenericPopup.
class ContainerPopup : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, actionButton)
    STATE(QString, title, Title, QString())
    STATE(QString, description, Description, QString())
    STATE(QString, icon, Icon, QString())

public:
    void Setup(const ContainerData& block);
};

} // namespace kestrova
