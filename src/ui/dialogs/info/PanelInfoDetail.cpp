/*
 * Shows a given title and text until the back button closes it.
 */
#include "ui/dialogs/info/PanelInfoDetail.h"

namespace kestrova {

void PanelInfoDetail::Init(const PanelInfoDetailProvider::Data& info)
{
    SetTitle(info.title);
    // Turns a written-out backslash and n, not a real line break, into a break of rich text.
    SetDescription(QString(info.decription).replace("\\n", "<br>"));
}

void PanelInfoDetail::Registration()
{
    Dialog::Registration();
    backButton->Clicked.Subscribe(this, &PanelInfoDetail::DeActivate);
}

} // namespace kestrova
