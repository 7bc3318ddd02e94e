#pragma once

#include "core/Service.h"
#include "core/Task.h"
#include "protocol/PanelTypes.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/navigation/PanelData.h"

namespace kestrova {

/// The back stack. Only the screen on top lives; of those below it keeps the number and the data, to open them again.
class StandalonePanelService : public Service<StandalonePanelService>
{
public:
    StandalonePanelService();

    /// The full screen in front, or null.
    static StandalonePanel* CurrentStandalonePanel();
    /// The number that the current screen was opened as; Default if there is none.
    static PanelTypes CurrentPanelType();
    /// The open full screens, oldest first.
    static QList<QPointer<StandalonePanel>> ActivePanels() { return Instance()->_activePanels; }

    /// The open full screen of class T, or null.
    template <class T>
    static T* TryGetPanel()
    {
        return static_cast<T*>(Instance()->FindPanel(T::staticMetaObject));
    }

    /// At the end of the frame, forgets all but the top entry.
    static Task<> ClearPanelStack() { return Instance()->Trim(std::nullopt); }
    /// The same, but spares the entries of `spared` and those that ask to be.
    static Task<> ClearPanelStack(PanelTypes spared) { return Instance()->Trim(spared); }
    /// Forgets the entries of that number below the top one, so that going back passes over them.
    static void DropFromStack(PanelTypes type) { Instance()->Drop(type); }
    /// ClearPanelStack(), then closes every open full screen but the top entry's.
    static Task<> ClearActivePanels() { return Instance()->CloseAllButTop(); }

private:
    struct StackData
    {
        PanelTypes panelType{};
        QPointer<StandalonePanel> panel;
        PanelData data;
        /// Asked while the panel lived.
        bool ignoreClearStack = false;
        /// The screens of the same number that this one was opened over. They close with it.
        QList<QPointer<StandalonePanel>> replaced{};
    };

    void OnPanelActivated(PanelTypes type, MyUI* opened, const PanelData& data);
    void OnPanelDeactivated(PanelTypes type, MyUI* closed);
    void ReplaceTop(StackData entry);
    void Push(StackData entry);
    void OnPanelClosed();
    Task<> ComeBackTo(PanelTypes type, PanelData data);
    static void Close(const QList<QPointer<StandalonePanel>>& panels);

    StandalonePanel* TopPanel() const { return _panelStack.empty() ? nullptr : _panelStack.back().panel; }
    StandalonePanel* FindPanel(const QMetaObject& type) const;
    Task<> Trim(std::optional<PanelTypes> spared);
    void Drop(PanelTypes type);
    Task<> CloseAllButTop();

    std::vector<StackData> _panelStack;
    QPointer<StandalonePanel> _current;
    PanelTypes _currentType = PanelTypes::Default;
    QList<QPointer<StandalonePanel>> _activePanels;
};

} // namespace kestrova
