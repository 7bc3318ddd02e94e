#pragma once

#include "engine/controls/ScrollView.h"
#include "engine/scene/SceneObject.h"

namespace kestrova {

/// A part of a scroll view's content, and the ids of what it shows.
struct ScrollBusData
{
    QPointer<QQuickItem> item;
    QList<int> containedIDs;
};

/// Scrolls a view to the part that shows a given id.
class ScrollBusController : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ScrollView, scrollRect)

public:
    void AddScrollDataList(ScrollBusData data);
    /// Centres the first part that holds `id`, as far as the view scrolls. An unknown id does nothing.
    void Redirect(int id);
    /// The first part that holds `id`, or null.
    QQuickItem* Find(int id);
    /// Centres that part.
    void Redirect(QQuickItem* item);

    /// A Redirect() has run to its end.
    Event<> Arrived;

private:
    QList<ScrollBusData> _scrollBusDataList;
};

} // namespace kestrova
