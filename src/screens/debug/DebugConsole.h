#pragma once

#include "core/Service.h"
#include "screens/debug/DebugOption.h"

#include <QPointer>

namespace kestrova {

class DebugPage;

/// Holds the debug options, and opens and closes their page on F12. A release build has none.
class DebugConsole : public Service<DebugConsole>
{
public:
    DebugConsole();

    void Add(DebugCategory category) { _categories.push_back(std::move(category)); }

private:
    void TogglePage();

    std::vector<DebugCategory> _categories;
    QPointer<DebugPage> _page;
};

} // namespace kestrova
