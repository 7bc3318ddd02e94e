/*
 * Lays out a section for each category and a row for each option, and keeps the rows so that one
 * use can refresh them all. A row reports its use through the Used event.
 */
#include "screens/debug/DebugPage.h"

#include "engine/scene/Templates.h"
#include "screens/debug/DebugSection.h"

namespace kestrova {

void DebugPage::OnCreate()
{
    KeepAcrossScenes();
    btnCloseDebug->Clicked.Subscribe(this, &DebugPage::Destroy);
}

void DebugPage::AddCategory(const DebugCategory& category)
{
    auto* section = Templates::Instance()->Create<DebugSection>(sections);
    section->SetTitle(category.name);
    for (const DebugOption& option : category.options) {
        auto* row = Templates::Instance()->Create<DebugOptionRow>(section->Rows());
        row->SetOption(option);
        row->Used.Subscribe(this, &DebugPage::OnOptionUsed);
        _rows.append(row);
    }
}

void DebugPage::OnOptionUsed(bool closesPage)
{
    // One option may change what another shows.
    for (const DebugOptionRow* row : _rows)
        row->Refresh();
    // Closing comes last, after the loop has finished with the rows that belong to the page.
    if (closesPage)
        Destroy();
}

} // namespace kestrova
