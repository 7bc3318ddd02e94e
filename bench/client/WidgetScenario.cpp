#include "bench/Readings.h"
#include "bench/client/Driving.h"
#include "bench/client/Scenarios.h"
#include "core/Async.h"
#include "screens/match_centre/PanelMatchCenter.h"
#include "screens/match_centre/live/InnerPanelLiveMatch.h"
#include "screens/match_centre/live/ViewLiveMatch.h"
#include "ui/panels/navigation/StandalonePanelService.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QUrl>

namespace kestrova::bench {

namespace {

InnerPanelLiveMatch* LiveTab()
{
    auto* screen = qobject_cast<PanelMatchCenter*>(StandalonePanelService::CurrentStandalonePanel());
    return screen ? qobject_cast<InnerPanelLiveMatch*>(screen->ActiveInnerPanel()) : nullptr;
}

/// The first row of the live tab whose match has kicked off.
ViewLiveMatch* StartedRow()
{
    InnerPanelLiveMatch* tab = LiveTab();
    if (!tab)
        return nullptr;
    for (QQuickItem* child : tab->property("contentPanel").value<QQuickItem*>()->childItems())
        if (auto* row = qobject_cast<ViewLiveMatch*>(child); row && row->HasStarted())
            return row;
    return nullptr;
}

/// The engine's own view inside the widget's sealed area, once there is one. Only Qt's meta-objects are asked, since
/// the engine's items carry no type information.
QQuickItem* EnginePage()
{
    InnerPanelLiveMatch* tab = LiveTab();
    if (!tab)
        return nullptr;
    const auto* widget = tab->property("webViewSystem").value<QQuickItem*>();
    for (QQuickItem* child : widget->property("pageArea").value<QQuickItem*>()->childItems())
        if (child->property("loadProgress").isValid())
            return child;
    return nullptr;
}

/// Whether the page shown is `address`, fully loaded, and the server's own page rather than an error: those have no
/// title, and the engine then shows the address.
bool ShowsPage(const QString& address)
{
    const QQuickItem* page = EnginePage();
    return page && page->property("url").toUrl() == QUrl(address) && !page->property("loading").toBool() &&
           page->property("loadProgress").toInt() == 100 && page->property("title").toString() == "Kestrova";
}

/// Runs `script` in the page and waits a little for the title that it sets to read `title`.
Task<bool> PageAnswers(QQuickItem& page, const QString& script, const QString& title)
{
    QMetaObject::invokeMethod(&page, "runJavaScript", Q_ARG(QString, script));
    for (int tries = 0; tries < 20; ++tries) {
        co_await DelayRealTime(100ms);
        if (EnginePage() != &page)
            co_return false;
        if (page.property("title").toString() == title)
            co_return true;
    }
    co_return false;
}

/// Drags the mouse up across the page, as a finger would.
void DragUp(QQuickItem& page)
{
    QQuickWindow* window = page.window();
    const auto at = [&page](double share) { return page.mapToScene({page.width() / 2, page.height() * share}); };
    const auto send = [window](QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, point, window->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::MouseButtonPress, at(0.8), Qt::LeftButton);
    for (double share = 0.75; share >= 0.2; share -= 0.05)
        send(QEvent::MouseMove, at(share), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at(0.2), Qt::NoButton);
}

/// Whether a drag scrolls the page without selecting its text. How long the feed is depends on the hour and on this
/// machine's fonts, so the page is first made three screens tall; the engine takes the drag in its own time, and the
/// page reloads itself every half minute, so the whole is tried again a few times before it counts as a fault.
Task<bool> DragScrollsWithoutSelecting()
{
    for (int tries = 0; tries < 5; ++tries) {
        QQuickItem* page = EnginePage();
        if (!page || !co_await PageAnswers(*page,
                                           "document.body.style.minHeight = '300vh'; document.scrollingElement"
                                           ".scrollTop = 0; getSelection().removeAllRanges(); document.title = 'tall'",
                                           "tall"))
            continue;
        DragUp(*page);
        if (co_await PageAnswers(*page,
                                 "document.title = `scrolled ${document.scrollingElement.scrollTop > 0} "
                                 "selected ${getSelection().toString().length > 0}`",
                                 "scrolled true selected false"))
            co_return true;
    }
    co_return false;
}

} // namespace

Task<> FollowLiveMatch()
{
    co_await HomeUsable();
    co_await PanelService::OpenPanel(PanelTypes::LiveMatch);
    co_await Expect([] { return StartedRow() != nullptr; }, "a match that has kicked off");
    // The tabs take no taps in their first second.
    co_await Delay(1500ms);

    ViewLiveMatch& row = *StartedRow();
    const QString address = InnerPanelLiveMatch::WidgetAddress(row.Data());
    row.property("btnLiveMacth").value<Button*>()->Click();
    co_await Expect([address] { return ShowsPage(address); }, "the match's page in the widget");
    // A load that only looked finished before it began would show otherwise by now.
    co_await Delay(1s);
    if (!ShowsPage(address))
        throw Error("The widget left the match's page");
    Report("widget_pages", 1);

    // A drag scrolls the feed, as on a phone, and selects none of its text.
    if (!co_await DragScrollsWithoutSelecting())
        throw Error("A drag did not scroll the feed, or it selected its text");
}

} // namespace kestrova::bench
