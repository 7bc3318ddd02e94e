#pragma once

#include "core/Task.h"
#include "protocol/PanelTypes.h"

#include <QUrl>

namespace kestrova {

/// Follows the links of one authority: the part after "kestrova://".
class DeepLinkHandleStrategy
{
public:
    virtual ~DeepLinkHandleStrategy() = default;

    virtual QString Authority() const = 0;
    virtual Task<> HandleDeepLink(QUrl uri) const = 0;
};

/// Opens the panel of "kestrova://panel_open/<number>" and completes when the player has left it.
class PanelOpenDeepLinkHandleStrategy : public DeepLinkHandleStrategy
{
public:
    QString Authority() const override { return "panel_open"; }
    Task<> HandleDeepLink(QUrl uri) const override;
    /// Opens the panel and completes when the player has left it, or the screen that holds it.
    static Task<> OpenUntilLeft(PanelTypes type);
};

} // namespace kestrova
