#pragma once

#include "screens/footballer_list/filters/FilterRules.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

class PanelPlayerSelection;

/// A part of the footballer list that shows the shared filter, or changes it. It keeps no choice of its own.
class FilterControl : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the filter's controls")

protected:
    void Registration() override;

    /// Runs after every change of the filter.
    virtual void Draw() = 0;
    static const ListFilter& Filter();
    /// Changes the filter and reloads the list.
    void Change(const std::function<void(ListFilter&)>& change);
    PanelPlayerSelection* List() const;
};

} // namespace kestrova
