#pragma once

#include <QImage>

namespace kestrova {

/// The picture in `bytes` of PNG, JPEG or SVG, ready to be drawn; a null one for anything else. Runs on any thread.
QImage DecodePicture(const QByteArray& bytes);

} // namespace kestrova
