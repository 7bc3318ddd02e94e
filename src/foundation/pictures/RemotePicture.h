#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "foundation/pictures/PictureLifetime.h"

#include <QImage>

namespace kestrova {

class Picture;

/// Shows the picture at `url` in `picture`: `ShowRemotePicture(imgLogo, team.LogoUrl, Days(90));`
///
/// One that is in memory shows at once. Otherwise the placeholder shows meanwhile, and stays if the address is absent
/// or gives no picture. The task need not be awaited; it tells whether a picture came, and is cancelled when `picture`
/// is destroyed, cleared, or given another address or image first.
Task<bool> ShowRemotePicture(Picture* picture, const std::optional<QString>& url, PictureLifetime ttl = {});

/// The picture at `url`, or a null one; see SpriteCache. To show it, use ShowRemotePicture instead.
Task<QImage> LoadRemotePicture(QString url, CancellationToken token = {}, PictureLifetime ttl = {},
                               bool useDisk = true);

/// Back to the placeholder, dropping a load that is under way.
void ClearRemotePicture(Picture* picture);

/// Brings the picture at `url` into memory at the size that `picture` shows it at, without showing it: for what is
/// about to come into sight, such as a carousel's next slide.
Task<QImage> LoadRemotePictureFor(const Picture* picture, QString url, PictureLifetime ttl = {},
                                  CancellationToken token = {});

} // namespace kestrova
