#pragma once

#include "engine/controls/Controls.h"
#include "engine/tween/Tween.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

class PanelPartnerCardButtonBase;

/// The one open task button of each group, shared by every screen.
class ToggleManager
{
public:
    /// The button that became active, or null when its group closed; then the group's id.
    static inline Event<PanelPartnerCardButtonBase*, int> ToggleChanged;

    static void ActivateToggle(PanelPartnerCardButtonBase* toggle);
    static void DeactivateToggle(int id);
    static PanelPartnerCardButtonBase* ActiveToggle() { return _activeToggle; }

private:
    static inline QPointer<PanelPartnerCardButtonBase> _activeToggle;
};

/// The folding description under a task button. A tap on it folds it again.
class PanelPartnerCardDescriptionTab : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, tapArea)

public:
    void Init(std::function<void()> onClick);

protected:
    void Registration() override;

private:
    std::function<void()> _onClick;
};

/// A task of the partner card: its look says whether the task is done, and a tap unfolds its description, one per
/// group at a time.
class PanelPartnerCardButtonBase : public MyUI
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, button)
    FIELD(QQuickItem, objArrow)
    OPTIONAL_FIELD(PanelPartnerCardDescriptionTab, descriptionTab)
    /// 0: the card's app step, 1: the fuel step, 2: the arena, 3: the legend campaign's plate.
    SETTING(int, conditionId, 0)
    SETTING(bool, isObjectClosedOnComplete, false)
    /// Marked done for the user when the description first opens; empty for none.
    SETTING(QString, selectedCacheKey, {})
    SETTING(int, toggleId, 0)
    /// The look of a done task.
    STATE(bool, done, Done, false)
    /// From 0 (folded) to 1 (open); it overshoots a little while it opens. The template sizes itself by it.
    STATE(double, openness, Openness, 0)

public:
    static constexpr auto PartnerMobileKey = "partnerMobile";
    static constexpr auto PartnerFuelKey = "PartnerFuelButton";

    int Id() const { return toggleId; }
    bool IsOpened() const { return _isOpened; }
    Button* TaskButton() const { return button; }

    void Open() { ToggleManager::ActivateToggle(this); }
    void Close() { ToggleManager::DeactivateToggle(Id()); }
    Task<> OpenDescriptionTab();
    void CloseDescriptionTab();
    /// Re-reads whether the task is done.
    Task<> CheckCondition();

protected:
    void Initialize() override;
    void Registration() override;
    virtual void OnButtonClicked();

private:
    void OnToggleChanged(PanelPartnerCardButtonBase* active, int id);
    void PlayOpenness(double openness, double tabOpacity, Seconds fade);
    Task<bool> Holds();

    Tween _tw;
    bool _isOpened = false;
};

/// The legend campaign's task: it also offers the second squad through the card.
class PanelPartnerCardButtonLegend : public PanelPartnerCardButtonBase
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnButtonClicked() override;
};

} // namespace kestrova
