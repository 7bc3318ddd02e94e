#pragma once

#include "core/DateTime.h"
#include "engine/controls/Controls.h"
#include "ui/panels/base/BaseView.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/widgets/dropdown/ViewDropdown.h"

#include <QDate>

namespace kestrova {

/// A day of the calendar's month. A tap on any day tells every day and the calendar.
class ViewDay : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnDay)
    FIELD(Label, txtDay)
    STATE(bool, marked, Marked, false)
    /// A place before the first of the month.
    STATE(bool, blank, Blank, false)

public:
    QDate Day() const { return _day; }
    void SetDay(QDate day);
    /// The date that the mark compares with, to the tick.
    void SetImage(DateTime date) { SetMarked(DateTime::FromUtc(_day.year(), _day.month(), _day.day()) == date); }

    static inline Event<QDate> Clicked;

protected:
    void Registration() override;

private:
    QDate _day;
};

/// The birth-date picker of the account form: one month as a grid of days, weeks from Monday, over the last 101 years
/// and never beyond today.
class PanelCalendar : public InnerPanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtDateTimeInfo)
    FIELD(Label, txtYearMonth)
    FIELD(ViewDropdown, dropdownYears)
    FIELD(QQuickItem, daysContent)
    FIELD(Button, btnNextMonth)
    FIELD(Button, btnPreviousMonth)
    FIELD(Button, btnNextYear)
    FIELD(Button, btnPreviousYear)
    FIELD(Button, btnOk)
    FIELD(Button, btnCancel)
    /// The short names of the days from Monday, in the player's language.
    STATE(QStringList, weekdays, Weekdays, {})

public:
    struct Data
    {
        std::optional<DateTime> birthDate{};
    };
    void Init(const Data& data);

    QDate CurrentDate() const { return _currentDate; }
    void SetCurrentDate(QDate date);
    /// Raised by OK with the shown date, as midnight UTC.
    Event<DateTime> Selected;

    /// The local date of today, which a test may fix.
    static QDate Today();

protected:
    void Registration() override;

private:
    void UpdateCalendar();
    void Move(int months);
    void ClampYear();
    void OnDaySelected(QDate day);

    QDate _currentDate;
};

} // namespace kestrova
