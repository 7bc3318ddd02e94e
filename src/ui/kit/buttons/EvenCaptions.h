#pragma once

#include "ui/kit/Theme.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace kestrova {

/// The largest caption size at which every visible button of a row fits its caption, with its icon, so that buttons
/// given it read alike. It follows the buttons' widths, captions and visibility, and so a change of language.
class EvenCaptions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* row READ Row WRITE SetRow NOTIFY rowChanged)
    Q_PROPERTY(int size READ Size NOTIFY sizeChanged)

public:
    using QObject::QObject;

    QQuickItem* Row() const { return _row; }
    void SetRow(QQuickItem* row);
    int Size() const { return _size; }

signals:
    void rowChanged();
    void sizeChanged();

private slots:
    void Update();

private:
    void Follow();
    int Fitting() const;

    QPointer<QQuickItem> _row;
    std::vector<QMetaObject::Connection> _followed;
    int _size = Theme::StrongSize;
};

} // namespace kestrova
