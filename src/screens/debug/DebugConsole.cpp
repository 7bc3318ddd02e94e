/*
 * Collects the debug categories and builds their page anew at each opening, so a category added
 * while the page is open appears only the next time.
 */
#include "screens/debug/DebugConsole.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "screens/debug/DebugPage.h"

namespace kestrova {

DebugConsole::DebugConsole()
{
    Stage::Instance()->KeyPressed.Subscribe(this, [this](int key) {
        if (key == Qt::Key_F12)
            TogglePage();
    });
}

void DebugConsole::TogglePage()
{
    if (!IsDoomed(_page)) {
        _page->Destroy();
        return;
    }
    // The page lies on the system layer, and _page remembers it for the next press.
    _page = Templates::Instance()->Create<DebugPage>(Stage::Instance()->LayerItem(Layer::System));
    for (const DebugCategory& category : _categories)
        _page->AddCategory(category);
}

} // namespace kestrova
