/*
 * Embeds a web page and ties it to the item's visibility. The first showing creates the view and
 * loads the address; later showings reload it, and hiding stops the loading. UIManager's list
 * follows along: the view's item joins it on showing and leaves it on hiding or destruction.
 */
#include "ui/widgets/web/WebViewSystem.h"

#include "foundation/language/Language.h"
#include "foundation/views/UIManager.h"
#include "net/ServerData.h"
#include "platform/BuildSettings.h"

#include <QUrl>

namespace kestrova {

QString WebViewSystem::GameWebApi()
{
    const BuildSettings& settings = *BuildSettings::Instance();
    return ServerData::Instance()->GetServerType() == ServerType::Production ? settings.productionApiUrl
                                                                             : settings.testApiUrl;
}

QString WebViewSystem::Resolved() const
{
    // QUrl counts an address without a scheme as relative, so "news" gets the API base put before
    // it, while a full address is used as it is.
    return QUrl(_url).isRelative() ? GameWebApi() + _url : _url;
}

void WebViewSystem::CreateNewsWebview()
{
    _webView = WebViews::Instance()->Add(pageArea);
    // The slash must go before the query is added: if the language's number is 1, "news/" becomes
    // "news?lang=1".
    if (_url.endsWith('/'))
        _url.chop(1);
    _url += "?lang=" + QString::number(int(Language::CurrentLanguages()));
    _webView->Load(Resolved());
    _webView->Show();
    _webView->Reload();
    UIManager::AddWebView(_webView->Item());
}

void WebViewSystem::LoadLiveMatch()
{
    if (!_webView)
        CreateNewsWebview();
    _webView->Load(Resolved());
    _webView->Show();
}

void WebViewSystem::Toggle()
{
    if (!_webView)
        return;
    // The state is kept in _isOpened, which changes only when there is a view to hide or show.
    _isOpened ? _webView->Hide() : _webView->Show();
    _isOpened = !_isOpened;
}

void WebViewSystem::OnShown()
{
    MyUI::OnShown();
    if (!_webView)
        return CreateNewsWebview();
    _webView->Reload();
    UIManager::AddWebView(_webView->Item());
}

void WebViewSystem::OnHidden()
{
    MyUI::OnHidden();
    if (!_webView)
        return;
    _webView->StopLoading();
    UIManager::RemoveWebView(_webView->Item());
}

void WebViewSystem::OnDestroy()
{
    if (_webView)
        UIManager::RemoveWebView(_webView->Item());
    MyUI::OnDestroy();
}

} // namespace kestrova
