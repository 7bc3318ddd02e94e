#pragma once

#include "ui/panels/headers/HeaderView.h"

namespace kestrova {

/// A header bar with a title.
class TitleHeaderView : public HeaderView
{
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, title, Title, QString())

public:
    struct Data
    {
        /// Shown as it is; not a language key.
        QString title{};
        HeaderViewData buttons{};
    };

    void Init(const Data& data)
    {
        InitButtons(data.buttons);
        SetTitle(data.title);
    }
};

/// A screen that derives from this gets a title bar when it is opened.
class ITitleHeader : public IHeaderHolder<TitleHeaderView>
{
public:
    virtual TitleHeaderView::Data TitleHeaderData() = 0;
    TitleHeaderView* TitleHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
