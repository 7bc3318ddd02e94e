/*
 * Keeps the back stack by following PanelActivated and PanelDeactivated. An opened screen replaces
 * a top entry of its own number, is pushed, or stays off the stack if it asks to; a push closes
 * the covered screen but keeps its number and data. When the top screen closes, its entry is
 * popped and the one below is opened again through PanelService, so it returns by the same events.
 * Closing a panel leads back into this class, so the stack is brought up to date before Close() is
 * called.
 */
#include "ui/panels/navigation/StandalonePanelService.h"

#include "analytics/AnalyticsContext.h"
#include "foundation/queue/ActionQueueService.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/PanelService.h"

namespace kestrova {

StandalonePanelService::StandalonePanelService()
{
    ActionQueueService::Instance()->SetShownTarget(this,
                                                   [] { return PanelService::QueueTargetOf(CurrentPanelType()); });
    AnalyticsContext::Instance()->CurrentScreen.Provide(this, [] { return CurrentStandalonePanel(); });
    PanelService::PanelActivated.Subscribe(this, &StandalonePanelService::OnPanelActivated);
    PanelService::PanelDeactivated.Subscribe(
        this, [this](PanelTypes type, MyUI* panel, const PanelData&) { OnPanelDeactivated(type, panel); });
}

StandalonePanel* StandalonePanelService::CurrentStandalonePanel()
{
    return Instance() ? Instance()->_current : nullptr;
}

PanelTypes StandalonePanelService::CurrentPanelType()
{
    return CurrentStandalonePanel() ? Instance()->_currentType : PanelTypes::Default;
}

void StandalonePanelService::OnPanelActivated(PanelTypes type, MyUI* opened, const PanelData& data)
{
    auto* panel = qobject_cast<StandalonePanel*>(opened);
    if (!panel)
        return;
    _activePanels.append(panel);
    _current = panel;
    _currentType = type;
    panel->PanelActivatedAndReadyToUse.Raise();

    // One number does not get two entries in a row: [Home, Quiz] keeps its length when Quiz opens
    // again. A screen that comes back finds its own entry on top in the same way and takes it
    // over.
    StackData entry{type, panel, data, panel->IgnoreClearStack()};
    if (!_panelStack.empty() && _panelStack.back().panelType == type)
        ReplaceTop(std::move(entry));
    else if (!panel->IgnoreJoinStack())
        Push(std::move(entry));
}

void StandalonePanelService::ReplaceTop(StackData entry)
{
    StackData& top = _panelStack.back();
    // The list is carried on: the third screen opened in a row under one number holds the first
    // two.
    entry.replaced = top.replaced;
    if (top.panel && top.panel != entry.panel) {
        // Screens are see-through, so the earlier one would show behind the new one.
        top.panel->setOpacity(0);
        entry.replaced.append(top.panel);
    }
    top = std::move(entry);
}

void StandalonePanelService::Push(StackData entry)
{
    QList<QPointer<StandalonePanel>> covered;
    if (!_panelStack.empty()) {
        covered = std::exchange(_panelStack.back().replaced, {});
        covered.append(_panelStack.back().panel);
    }
    // A screen that is kept between opens may come back while it is still the one below.
    covered.removeAll(entry.panel);
    // Has to come before Close(): OnPanelDeactivated() takes the closing of the top screen for
    // going back, and would pop the covered entry and open another screen.
    _panelStack.push_back(std::move(entry));
    Close(covered);
}

void StandalonePanelService::OnPanelDeactivated(PanelTypes type, MyUI* closed)
{
    auto* panel = qobject_cast<StandalonePanel*>(closed);
    if (!panel)
        return;
    _activePanels.removeOne(panel);
    if (panel->IgnoreJoinStack()) {
        _current = TopPanel();
        _currentType = _current ? _panelStack.back().panelType : PanelTypes::Default;
    } else if (panel == TopPanel() && type == _panelStack.back().panelType) {
        // A screen that Push() covered is no longer on top, so its entry stays. The number is
        // compared too, since a panel kept between opens may have been opened under two.
        OnPanelClosed();
    }
}

void StandalonePanelService::OnPanelClosed()
{
    const StackData closed = _panelStack.back();
    _panelStack.pop_back();
    Close(closed.replaced);

    if (IsDoomed(BaseCanvas::Instance())) {
        _panelStack.clear(); // The whole scene is going.
    } else if (closed.panelType == PanelTypes::Tournament) {
        _panelStack.clear();
        PanelService::OpenPanel(PanelTypes::Home);
    } else if (!_panelStack.empty()) {
        const StackData below = _panelStack.back();
        // On the way back from Fixtures, CreateTeam is opened without its record, so its
        // provider's `open` runs, not `openWithData`.
        const bool dropsData = closed.panelType == PanelTypes::Fixtures && below.panelType == PanelTypes::CreateTeam;
        ComeBackTo(below.panelType, dropsData ? PanelData() : below.data);
    }
}

Task<> StandalonePanelService::ComeBackTo(PanelTypes type, PanelData data)
{
    try {
        co_await PanelService::OpenPanel(type, std::move(data));
        co_return;
    } catch (const OperationCanceled&) {
        co_return;
    } catch (const std::exception&) {
        // The panel service has logged why.
    }
    // The screen above has gone, and the one below cannot come back, as when the server refuses what it shows: rather
    // than leave the player before an empty stage, the game goes Home.
    if (type == PanelTypes::Home || TopPanel() || IsDoomed(BaseCanvas::Instance()))
        co_return;
    // A failing Home is not retried, and a screen that has come up meanwhile is left alone. The
    // failed entry is cleared, or going back from Home would try it again.
    _panelStack.clear();
    PanelService::OpenPanel(PanelTypes::Home);
}

void StandalonePanelService::Close(const QList<QPointer<StandalonePanel>>& panels)
{
    for (StandalonePanel* panel : panels)
        if (!IsDoomed(panel))
            Guarded([panel] { panel->DeActivate(); });
}

StandalonePanel* StandalonePanelService::FindPanel(const QMetaObject& type) const
{
    if (type.cast(TopPanel()))
        return TopPanel();
    for (StandalonePanel* panel : _activePanels)
        if (type.cast(panel))
            return panel;
    return nullptr;
}

Task<> StandalonePanelService::Trim(std::optional<PanelTypes> spared)
{
    co_await EndOfFrame();
    if (_panelStack.empty())
        co_return;
    // With Home spared, [Home, Fixtures, Quiz] becomes [Home, Quiz], unless Fixtures asks to stay;
    // with nothing spared only [Quiz] is left, and ignoreClearStack does not count.
    const auto dropped = [spared](const StackData& entry) {
        return !spared || (entry.panelType != *spared && !entry.ignoreClearStack);
    };
    const auto top = _panelStack.end() - 1;
    _panelStack.erase(std::remove_if(_panelStack.begin(), top, dropped), top);
}

void StandalonePanelService::Drop(PanelTypes type)
{
    if (_panelStack.empty())
        return;
    const auto top = _panelStack.end() - 1;
    const auto dropped = [type](const StackData& entry) { return entry.panelType == type; };
    QList<QPointer<StandalonePanel>> covered;
    for (auto entry = _panelStack.begin(); entry != top; ++entry)
        if (dropped(*entry))
            covered.append(entry->replaced);
    // The lists are collected before this, because remove_if moves entries over the dropped ones.
    // The top entry stays even if it has the number.
    _panelStack.erase(std::remove_if(_panelStack.begin(), top, dropped), top);
    Close(covered);
}

Task<> StandalonePanelService::CloseAllButTop()
{
    co_await Trim(std::nullopt);
    // A copy, since each closing removes its panel from _activePanels.
    QList<QPointer<StandalonePanel>> others = _activePanels;
    others.removeAll(TopPanel());
    Close(others);
}

} // namespace kestrova
