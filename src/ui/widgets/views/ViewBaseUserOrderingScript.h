#pragma once

#include "engine/controls/Label.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// The base of ranking rows. The template draws the place with `RankingFrame { rank: root.userRanking }`.
class ViewBaseUserOrderingScript : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    STATE(int, userRanking, UserRanking, 0)

public:
    /// Puts the text for a deleted account in place of the name.
    static void CheckIfDeletedAccount(bool isDeletedAccount, Label* username)
    {
        if (isDeletedAccount)
            username->SetTextKey("TXT_ONEONONE_DELETED_ACCOUNT");
    }
};

/// Any view can be a cell of a RecyclingList, so recycled rows have the same base.
using ViewBaseUserOrderingScriptEnhanced = ViewBaseUserOrderingScript;

} // namespace kestrova
