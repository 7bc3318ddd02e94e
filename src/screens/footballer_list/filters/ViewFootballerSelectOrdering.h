#pragma once

#include "engine/controls/Controls.h"
#include "screens/footballer_list/filters/FilterControl.h"

namespace kestrova {

/// One way of ordering the list. A tap chooses it; the next turns it round, if it has a direction.
class ViewFootballerSelectOrdering : public FilterControl
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, optionButton)
    STATE(bool, hasDirection, HasDirection, true)
    STATE(bool, ascending, Ascending, false)

public:
    void SetOption(const OrderingOption& option);

protected:
    void Registration() override;
    void Draw() override;

private:
    OrderingOption _option = Orderings.front();
};

} // namespace kestrova
