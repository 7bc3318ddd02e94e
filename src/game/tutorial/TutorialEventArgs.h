#pragma once

#include <QPointer>
#include <QQuickItem>

namespace kestrova {

/// A sequence step's request to show one tutorial step: its id, the items to cut out of the dimmed screen and the
/// item that the finger points at (none: the last cut-out).
class TutorialEventArgs
{
public:
    TutorialEventArgs(QString eventId, QList<QQuickItem*> maskObjects = {}, QQuickItem* fingerMask = nullptr)
        : _eventId(std::move(eventId)), _fingerMask(fingerMask)
    {
        for (QQuickItem* item : maskObjects)
            _maskObjects.append(item);
    }

    const QString& EventId() const { return _eventId; }
    const QList<QPointer<QQuickItem>>& MaskObjects() const { return _maskObjects; }
    QQuickItem* FingerMask() const { return _fingerMask; }

private:
    QString _eventId;
    QList<QPointer<QQuickItem>> _maskObjects;
    QPointer<QQuickItem> _fingerMask;
};

} // namespace kestrova
