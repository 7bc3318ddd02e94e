#pragma once

#include "engine/scene/SealedItem.h"
#include "platform/WebViews.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A web page inside a screen. When it first shows it opens its template's address in the player's language; while
/// it is shown it is one of the open web views, which a restart closes.
class WebViewSystem : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(SealedItem, pageArea)
    /// A relative address lies on the game's web API.
    Q_PROPERTY(QString url READ Url WRITE SetUrl)

public:
    QString Url() const { return _url; }
    void SetUrl(const QString& url) { _url = url; }

    /// Loads Url and shows the page.
    void LoadLiveMatch();
    /// Hides the page if it shows, shows it otherwise.
    void Toggle();

    /// The game's web API for this kind of server, ending with a slash.
    static QString GameWebApi();

protected:
    void OnShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void CreateNewsWebview();
    QString Resolved() const;

    QString _url;
    std::unique_ptr<WebView> _webView;
    bool _isOpened = true;
};

} // namespace kestrova
