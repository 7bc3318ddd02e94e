#pragma once

#include "engine/controls/Picture.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// The three white layers of a jersey, for its owner to tint.
class ViewDataJersey : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgBaseUniform)
    FIELD(Picture, imgDesignUniform)
    FIELD(Picture, imgLogo)

public:
    Picture* ImgBaseUniform() const { return imgBaseUniform; }
    Picture* ImgDesignUniform() const { return imgDesignUniform; }
    Picture* ImgLogo() const { return imgLogo; }
};

} // namespace kestrova
