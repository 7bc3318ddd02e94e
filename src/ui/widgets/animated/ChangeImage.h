#pragma once

#include "engine/controls/Picture.h"
#include "net/MyObject.h"

namespace kestrova {

/// Gives a picture the art of the chosen language. Any other language leaves it as it is.
class ChangeImage : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, image)
    SETTING(QString, turkishSprites, QString())
    SETTING(QString, englishSprites, QString())

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    void FollowLanguage();
};

} // namespace kestrova
