#pragma once

#include "core/Guid.h"
#include "core/Task.h"
#include "foundation/pictures/RemotePicture.h"
#include "protocol/PanelTypes.h"

// What the popups with content from the server have in common.
namespace kestrova {

/// Opens what a button leads to and waits until it is ready. Default leads nowhere, and WebPage to `url`.
Task<> OpenButtonTarget(PanelTypes type, QString url = {});

/// Tells the server not to send the announcement again.
void MarkAnnouncementAsShown(const std::optional<Guid>& id);

/// Completes once the picture has been tried, with whether it came. It never fails: a popup shows without it.
Task<bool> TryShowPicture(Picture* picture, std::optional<QString> url, PictureLifetime ttl);

} // namespace kestrova
