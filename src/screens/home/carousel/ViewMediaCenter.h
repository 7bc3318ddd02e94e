#pragma once

#include "core/DateTime.h"
#include "engine/controls/Controls.h"
#include "ui/panels/base/BaseView.h"

#include <QDateTime>

namespace kestrova {

/// One item of a list of news: its picture, title and time, over a line that parts it from the next.
class ViewMediaCenter : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtNewsTitle)
    FIELD(Label, txtTime)
    FIELD(Picture, imgNews)
    FIELD(QQuickItem, objBrace)

public:
    /// The place of a list's last item, which has no line under it.
    static constexpr int LastPlace = 4;

    QString Title() const { return txtNewsTitle->Text(); }
    void SetTitle(const QString& title) { txtNewsTitle->SetText(title); }
    void SetTime(DateTime time) { txtTime->SetText(time.ToQDateTime().toLocalTime().toString("dd.MM.yyyy HH:mm:ss")); }
    QImage NewsImage() const { return imgNews->Image(); }
    void SetNewsImage(const QImage& image) { imgNews->SetImage(image); }
    void SetBrace(int place) { objBrace->setVisible(place != LastPlace); }
};

} // namespace kestrova
