#pragma once

#include "protocol/records/SeasonRecords.h"
#include "ui/panels/headers/SelectionHeaderView.h"

namespace kestrova {

/// A header bar with one list of the general seasons and the main league's weeks.
class SeasonAndWeekSelectionHeaderView : public SelectionHeaderView
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Data
    {
        /// A language key.
        QString title{};
        std::vector<ReceiveDataGeneralSeason> seasons{};
        std::vector<ReceiveDataWeek> weeks{};
        /// Adds an entry for the whole season, whose key is the empty id.
        bool hasGeneralWeek = false;
        /// The id of the entry chosen at first, as text.
        QString selectedOption{};
        PanelDropdownType type{};
        std::function<void(const QString& key, bool isGeneral)> selectedChangedAction{};
        HeaderViewData buttons{};
    };

    void Init(const Data& data);

    QString Selected() const { return _selected; }
    void SetSelected(const QString& key);

    Event<QString, bool> SelectedChanged;

protected:
    void OnIdSelected(const Guid& id) override;

private:
    QString _selected;
    bool _isGeneral = false;
};

/// A screen that derives from this gets such a bar when it is opened.
class ISeasonAndWeekSelectionHeader : public IHeaderHolder<SeasonAndWeekSelectionHeaderView>
{
public:
    virtual SeasonAndWeekSelectionHeaderView::Data SeasonAndWeekHeaderData() = 0;
    SeasonAndWeekSelectionHeaderView* SeasonAndWeekHeader() const { return HeaderViewInstance(); }
};

} // namespace kestrova
