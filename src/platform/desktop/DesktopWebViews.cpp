/*
 * Shows web pages inside a Qt Quick item. Add decides whether the process can run the engine and
 * gives either a view built from the QML text or one that does nothing. The caller drives both
 * through the same interface, and calls to a view whose item is missing have no effect.
 */
#include "platform/desktop/DesktopWebViews.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace kestrova {

namespace {

// Made from text, so that the engine is loaded only when a view is first asked for. The canvas is about three
// times as wide as a phone's page. The mouse stands in for a finger, as everywhere in the game: on a phone a drag
// scrolls the page, or the part of it under the finger that scrolls, and selects nothing.
constexpr auto ViewSource = R"(import QtQuick
import QtWebEngine
WebEngineView {
    anchors.fill: parent
    visible: false
    backgroundColor: "transparent"
    zoomFactor: 2.75
    onContextMenuRequested: request => request.accepted = true
    onLoadingChanged: load => {
        if (load.status === WebEngineView.LoadSucceededStatus)
            runJavaScript(`(() => {
                if (window.kestrovaFinger)
                    return;
                window.kestrovaFinger = true;
                const style = document.createElement("style");
                style.textContent = "* { -webkit-user-select: none; user-select: none; }";
                document.documentElement.appendChild(style);
                const scrollerOf = node => {
                    for (; node && node !== document.body && node !== document.documentElement; node = node.parentElement) {
                        const overflow = getComputedStyle(node).overflowY;
                        if ((overflow === "auto" || overflow === "scroll") && node.scrollHeight > node.clientHeight)
                            return node;
                    }
                    return document.scrollingElement;
                };
                let drag = null;
                addEventListener("mousedown", event => {
                    drag = event.button === 0 ? {x: event.clientX, y: event.clientY, target: scrollerOf(event.target)} : null;
                }, true);
                addEventListener("mousemove", event => {
                    if (!drag || !(event.buttons & 1))
                        return void (drag = null);
                    drag.target.scrollBy(drag.x - event.clientX, drag.y - event.clientY);
                    drag.x = event.clientX;
                    drag.y = event.clientY;
                }, true);
                addEventListener("mouseup", () => drag = null, true);
                addEventListener("dragstart", event => event.preventDefault(), true);
            })()`)
    }
})";

// Wraps the item made from ViewSource. After each successful load the item runs a script that
// turns mouse drags into scrolling; a mark on the page's window keeps it from being installed
// twice. A drag from y 300 up to y 280 scrolls its target down by 20, and the next move is
// measured from 280.
class EngineWebView : public WebView
{
public:
    explicit EngineWebView(QQuickItem* area)
    {
        // The area must belong to a QML engine, which Add has checked.
        QQmlComponent component(qmlEngine(area));
        component.setData(ViewSource, QUrl());
        // The parent is given as an initial property, so that the anchors in ViewSource have
        // something to fill from the start.
        _view = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{"parent", QVariant::fromValue(area)}}, qmlContext(area)));
        // Without the engine's QML module, for example, there is no item, and the view stays
        // silent from then on. Otherwise the area takes ownership: the item lives as long as the
        // area, not as long as this object.
        if (!_view)
            Log::Warning("The web view could not be made: {0}", component.errorString());
        else
            _view->setParent(area);
    }

    QQuickItem* Item() const override { return _view; }
    void Load(const QString& url) override { Set("url", QUrl(url)); }
    // ViewSource starts the item hidden, so a page may load unseen before this call.
    void Show() override { Set("visible", true); }
    void Hide() override { Set("visible", false); }
    void Reload() override { Call("reload"); }
    void StopLoading() override { Call("stop"); }

private:
    // Properties and methods are reached by name, which spares this file from linking to the
    // engine. A misspelt name would therefore show only at run time.
    void Set(const char* property, const QVariant& value) const
    {
        if (_view)
            _view->setProperty(property, value);
    }
    void Call(const char* method) const
    {
        if (_view)
            QMetaObject::invokeMethod(_view, method);
    }

    // Becomes null when the area deletes the item, so later calls do nothing instead of touching a
    // dead object.
    QPointer<QQuickItem> _view;
};

/// What stands in where the engine cannot run.
class AbsentWebView : public WebView
{
public:
    // Callers must be ready for null here, as they must with an EngineWebView whose item could not
    // be made.
    QQuickItem* Item() const override { return nullptr; }
    void Load(const QString&) override {}
    void Show() override {}
    void Hide() override {}
    void Reload() override {}
    void StopLoading() override {}
};

} // namespace

std::unique_ptr<WebView> DesktopWebViews::Add(QQuickItem* area)
{
    // Qt WebEngine needs shared OpenGL contexts, and the attribute has to be set before the
    // application object is made, so it cannot be made up for here.
    if (area && qmlEngine(area) && QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return std::make_unique<EngineWebView>(area);
    Log::Warning("This process cannot show a web view");
    // The result is never null, so callers can use it without a check.
    return std::make_unique<AbsentWebView>();
}

} // namespace kestrova
