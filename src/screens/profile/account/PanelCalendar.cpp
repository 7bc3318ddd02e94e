/*
 * Draws one month as a grid of day cells and lets the user page through months and years to pick a
 * date. Paging goes through SetCurrentDate, which stores the date and rebuilds the grid, while a
 * tap only updates the stored date and its caption. Cells report taps through one static event
 * that both the cells and the panel hear. The caller learns of a choice when OK raises Selected.
 */
#include "screens/profile/account/PanelCalendar.h"

#include "core/Culture.h"
#include "core/FrameLoop.h"
#include "engine/scene/Items.h"
#include "foundation/views/Factory.h"

namespace kestrova {

namespace {

constexpr int Years = 100;

QString Show(QDate date, const QString& pattern)
{
    // Noon leaves room on both sides, so a small time shift in formatting cannot show a
    // neighbouring day.
    return Culture::Date(QDateTime(date, QTime(12, 0)), pattern);
}

} // namespace

void ViewDay::SetDay(QDate day)
{
    _day = day;
    txtDay->SetText(QString::number(day.day()));
}

void ViewDay::Registration()
{
    BaseView::Registration();
    btnDay->Clicked.Subscribe(this, [this] { Clicked.Raise(_day); });
    // Each cell hears taps on any cell, so the tapped one marks itself and the others drop their
    // mark.
    Clicked.Subscribe(this, [this](QDate day) { SetMarked(day == _day); });
}

QDate PanelCalendar::Today()
{
    return FrameLoop::Instance()->UtcNow().toLocalTime().date();
}

void PanelCalendar::Registration()
{
    InnerPanel::Registration();
    btnNextMonth->Clicked.Subscribe(this, [this] {
        const QDate next = _currentDate.addMonths(1);
        const QDate today = Today();
        if (next.year() > today.year() || (next.year() == today.year() && next.month() > today.month()))
            return;
        SetCurrentDate({next.year(), next.month(), 1});
    });
    btnPreviousMonth->Clicked.Subscribe(this, [this] { Move(-1); });
    btnPreviousYear->Clicked.Subscribe(this, [this] { Move(-12); });
    // Never into a month after this one, which would offer a future birth date.
    btnNextYear->Clicked.Subscribe(this, [this] {
        const QDate today = Today();
        if (_currentDate.year() >= today.year())
            return;
        // With today 10 May 2024 and August 2023 shown, this gives 1 August 2024, which is ahead
        // and falls back to 1 May 2024.
        QDate next(_currentDate.year() + 1, _currentDate.month(), 1);
        if (next > today)
            next = QDate(today.year(), today.month(), 1);
        SetCurrentDate(next);
    });
    dropdownYears->Selected.Subscribe(this, [this](const QString& year) {
        if (year.isEmpty())
            return;
        const QDate today = Today();
        QDate chosen(year.toInt(), _currentDate.month(), 1);
        if (chosen > today)
            chosen = QDate(today.year(), today.month(), 1);
        SetCurrentDate(chosen);
    });
    btnOk->Clicked.Subscribe(this, [this] {
        // Without a tap this is the date Init set or the first of the month last paged to.
        Selected.Raise(DateTime::FromUtc(_currentDate.year(), _currentDate.month(), _currentDate.day()));
        DeActivate();
    });
    btnCancel->Clicked.Subscribe(this, &PanelCalendar::DeActivate);
    ViewDay::Clicked.Subscribe(this, &PanelCalendar::OnDaySelected);
}

void PanelCalendar::Init(const Data& data)
{
    const QDate today = Today();
    QStringList weekdays;
    // Wednesday is day 3, so 1 - 3 steps back two days to Monday.
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    for (int day = 0; day < 7; ++day)
        weekdays.append(Show(monday.addDays(day), "ddd"));
    SetWeekdays(weekdays);
    DropdownOptions years;
    for (int year = today.year(); year >= today.year() - Years; --year)
        years[QString::number(year)] = QString::number(year);
    dropdownYears->SetOptions(years);
    if (data.birthDate) {
        const QDate birth = data.birthDate->ToQDateTime().date();
        dropdownYears->SetValue(QString::number(birth.year()));
        SetCurrentDate(birth);
        // These cells are created by SetCurrentDate, so the search for the birth day comes after
        // it.
        for (ViewDay* day : FindBelow<ViewDay>(daysContent, true)) {
            if (day->Day().day() == birth.day())
                day->SetImage(*data.birthDate);
        }
    } else {
        SetCurrentDate({today.year(), today.month(), 1});
    }
}

void PanelCalendar::SetCurrentDate(QDate date)
{
    _currentDate = date;
    UpdateCalendar();
}

void PanelCalendar::Move(int months)
{
    const QDate moved = _currentDate.addMonths(months);
    SetCurrentDate({moved.year(), moved.month(), 1});
    ClampYear();
}

void PanelCalendar::ClampYear()
{
    // Going back a year from June 1924 in 2024 gives June 1923, which is put back to June 1924.
    const int year = std::clamp(_currentDate.year(), Today().year() - Years, Today().year());
    if (year != _currentDate.year())
        SetCurrentDate({year, _currentDate.month(), 1});
}

void PanelCalendar::UpdateCalendar()
{
    if (dropdownYears->Options().Contains(QString::number(_currentDate.year())))
        dropdownYears->SetText(QString::number(_currentDate.year()));
    txtDateTimeInfo->SetText(Show(_currentDate, "dd MMMM ddd"));
    txtYearMonth->SetText(Show(_currentDate, "MMMM"));
    DestroyChildren(daysContent);

    const QDate first(_currentDate.year(), _currentDate.month(), 1);
    // Counts the empty cells before the first: Monday (1) gives 0, Wednesday (3) gives 2, Sunday
    // (7) gives 6.
    const int blanks = (first.dayOfWeek() % 7 + 6) % 7;
    for (int blank = 0; blank < blanks; ++blank) {
        if (ViewDay* cell = Factory::GetObject<ViewDay>(daysContent))
            cell->SetBlank(true);
    }
    const QDate today = Today();
    // The current month stops at today, so its future days are not offered.
    const bool thisMonth = first.year() == today.year() && first.month() == today.month();
    const int days = thisMonth ? today.day() : first.daysInMonth();
    for (int day = 1; day <= days; ++day) {
        if (ViewDay* view = Factory::GetObject<ViewDay>(daysContent))
            view->SetDay(first.addDays(day - 1));
    }
}

void PanelCalendar::OnDaySelected(QDate day)
{
    // Skips SetCurrentDate, whose rebuild would destroy the cell being tapped and lose its mark.
    _currentDate = day;
    txtDateTimeInfo->SetText(Show(day, "dd MMMM ddd"));
}

} // namespace kestrova
