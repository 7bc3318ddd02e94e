/*
 * Stores what the server gives for a notice, shows it in SetInfo and routes the clicks. Close
 * buttons lead to PanelClosed and the others to OnBtnClicked; both are virtual, so a derived
 * dialog changes the outcome without subscribing again. The second button and the main label may
 * be absent, hence the checks.
 */
#include "screens/popups/notices/NoticeDialog.h"

#include "foundation/formatting/HtmlColor.h"
#include "screens/popups/PopupActions.h"
#include "ui/kit/Theme.h"

namespace kestrova {

void NoticeDialog::SetBgColor(const QString& html)
{
    SetGround(ParseHtmlColor(html).value_or(Ground()));
}

void NoticeDialog::SetDescriptionColor(const QString& html)
{
    if (const std::optional<QColor> color = ParseHtmlColor(html); color && txtMain)
        txtMain->SetColor(*color);
}

void NoticeDialog::SetInfo()
{
    // One label holds both texts: the title bold and in heading size, an empty line, then the
    // description.
    if (txtMain)
        txtMain->SetText(Format("<b><size={0}>{1}</size></b>\n\n{2}", Theme::HeadingSize, Title(), Description()));
    btnFirst->SetText(FirstButtonText());
    if (btnSecond)
        btnSecond->SetText(SecondButtonText());
}

void NoticeDialog::Registration()
{
    Dialog::Registration();
    for (Button* button : std::as_const(closeButtons))
        button->Clicked.Subscribe(this, &NoticeDialog::PanelClosed);
    btnFirst->Clicked.Subscribe(this, [this] { OnBtnClicked(FirstButtonType()); });
    if (btnSecond)
        btnSecond->Clicked.Subscribe(this, [this] { OnBtnClicked(SecondButtonType()); });
}

Task<> NoticeDialog::OnBtnClicked(PanelTypes type)
{
    co_await OpenButtonTarget(type, Url());
    DeActivate();
}

} // namespace kestrova
