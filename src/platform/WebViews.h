#pragma once

#include "core/Service.h"

#include <memory>

class QQuickItem;

namespace kestrova {

/// An embedded web view, as the app drives it.
class WebView
{
public:
    virtual ~WebView() = default;
    /// The view's own item, by which the open web views are listed; null where there is none.
    virtual QQuickItem* Item() const = 0;
    virtual void Load(const QString& url) = 0;
    /// Both without fade or edge transition.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Reload() = 0;
    virtual void StopLoading() = 0;
};

/// Makes web views. The web engine cannot run under the sanitizers, so tests put a stand-in in its place.
class WebViews : public Service<WebViews>
{
public:
    /// A view that fills `area`, hidden until shown, and lives no longer than it.
    virtual std::unique_ptr<WebView> Add(QQuickItem* area) = 0;
};

} // namespace kestrova
