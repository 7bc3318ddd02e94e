#pragma once

#include "engine/controls/Controls.h"
#include "protocol/PanelTypes.h"
#include "protocol/records/BudgetRecords.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

class PanelBudgetManagment;

/// What a row of the budget screen is about: the mission that it stands for, the part of the week's budget that it
/// shows, its picture and texts, and where its button leads.
struct BudgetEarnKind
{
    PanelTypes action;
    /// None for a row whose look does not follow the budget.
    std::uint32_t DataUserTeamDetailBudget::*amount;
    const char* picture;
    const char* titleKey;
    const char* descriptionKey;
    /// A done row moves to the bottom, unless it keeps its place.
    bool keepsPlace = false;
    std::vector<const char*> events{};

    static const BudgetEarnKind* Of(PanelTypes action);
};

/// One way of earning budget on the budget screen: a picture, what it has earned this week, and a button to where it
/// is earned. It follows every breakdown of the week's budget that the screen receives.
class ViewBudgetManagment : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnWonBudget)
    FIELD(Label, txtWonBudget)
    FIELD(Label, txtTitle)
    FIELD(Label, txtDesc)
    FIELD(Picture, imgIcon)
    /// Shows the earned look in place of the not-earned one.
    STATE(bool, budgetAdded, BudgetAdded, false)

public:
    void SetKind(const BudgetEarnKind& kind);
    const BudgetEarnKind* Kind() const { return _kind; }
    void SetIsCompleted(bool completed) { isCompleted = completed; }
    bool IsCompleted() const { return isCompleted; }
    const std::optional<DataUserTeamDetailBudget>& Data() const { return _data; }
    void SetData(const DataUserTeamDetailBudget& data)
    {
        _data = data;
        Apply(data);
    }

    Button* BtnWonBudget() const { return btnWonBudget; }
    Label* TxtWonBudget() const { return txtWonBudget; }
    void SetTxtWonBudget(std::uint32_t value);
    void SetActiveLayout(bool status) { SetBudgetAdded(status); }

protected:
    void Registration() override;
    virtual void Apply(const DataUserTeamDetailBudget& data);
    virtual void CheckButtonStatus();
    virtual void OnBtnWonBudgetClicked();
    void MoveToBottom();
    PanelBudgetManagment* Screen() const;

    bool isCompleted = false;

private:
    const BudgetEarnKind* _kind = nullptr;
    std::optional<DataUserTeamDetailBudget> _data;
};

/// Watching adverts for budget: its button starts the watch-and-win flow, and its amount follows the adverts watched.
class ViewBudgetManagementWatchEarn : public ViewBudgetManagment
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Registration() override;
    void Apply(const DataUserTeamDetailBudget& data) override;
    void CheckButtonStatus() override;
    void OnBtnWonBudgetClicked() override;

private:
    Task<> WatchAdvert();
};

/// The women's-league predictions: besides its way there, a button that claims the budget earned, once.
class ViewBudgetManagementWomanSeerEarn : public ViewBudgetManagment
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, _btnClaim)
    FIELD(Picture, imgIcons)

protected:
    void Registration() override;
    void OnStart() override;
    void Apply(const DataUserTeamDetailBudget& data) override;

private:
    void OnClaimed(std::optional<std::uint32_t> amount, ErrorByte error);
};

/// The partner's fuel card: besides its way to the card, a button that asks what this week's fuel purchases earned,
/// for a player who has linked a card. It keeps its place when done.
class ViewBudgetManagmentFuelEarn : public ViewBudgetManagment
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnFuelEarnPurshase)

protected:
    void Registration() override;
    void OnStart() override;
    void Apply(const DataUserTeamDetailBudget& data) override;
};

} // namespace kestrova
