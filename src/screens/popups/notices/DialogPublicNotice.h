#pragma once

#include "screens/popups/notices/NoticeDialog.h"

namespace kestrova {

/// The plain announcement. Each of its buttons reports it as shown.
class DialogPublicNotice : public NoticeDialog
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Kept for the opener.
    PROPERTY(bool, ShowHomePanel)

public:
    void SetTitleImageUrl(const OptionalText& url);

protected:
    void PanelClosed() override;
    Task<> OnBtnClicked(PanelTypes type) override;
};

} // namespace kestrova
