/*
 * Subscribes both buttons in Registration() and looks their actions up at each click, so
 * InitButtons() and SetBackAction() can swap an action without subscribing again.
 */
#include "ui/panels/headers/HeaderView.h"

namespace kestrova {

void HeaderView::OnBtnBackClicked()
{
    // The copy keeps the function alive while it runs, even if it replaces _backAction.
    if (const auto action = _backAction)
        action();
    if (!_backAction && DependentPanel())
        DependentPanel()->DeActivate();
}

void HeaderView::Registration()
{
    InnerPanel::Registration();
    btnBack->Clicked.Subscribe(this, &HeaderView::OnBtnBackClicked);
    btnInfo->Clicked.Subscribe(this, [this] {
        if (const auto action = _infoAction)
            action();
    });
}

void HeaderView::InitButtons(const HeaderViewData& buttons)
{
    _backAction = buttons.backAction;
    _infoAction = buttons.infoAction;
    btnBack->setVisible(!buttons.disableBackButton);
    btnInfo->setVisible(_infoAction != nullptr);
}

} // namespace kestrova
