#pragma once

#include "core/Service.h"

namespace kestrova {

class BasePanel;

/// Gives each opened panel the header bars of the header interfaces that it implements.
class PanelHeaderService : public Service<PanelHeaderService>
{
public:
    PanelHeaderService();

private:
    static void CreateHeaders(BasePanel& panel);

    template <class Holder, class Data>
    static void CreateHeader(BasePanel& panel, Data (Holder::*data)(), bool shown = true);
};

} // namespace kestrova
