#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "protocol/records/AccountRecords.h"
#include "protocol/records/MissionRecords.h"
#include "screens/partner_card/ViRivoBudgetSliderView.h"
#include "ui/panels/base/BaseView.h"

namespace kestrova {

/// A mission of the missions screen: its texts, logo and pictures, a normal or a done look, and the buttons that lead
/// to the feature behind it. The kinds below change what the card shows or what its buttons do.
class ViewMissionsBase : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgBG)
    FIELD(Picture, imgInactive)
    FIELD(Picture, imgViewLogo)
    FIELD(Button, btnGoMission)
    FIELD(Button, btnGoMissionFromInfo)
    FIELD(Label, txtViewName)
    FIELD(Label, txtViewDesc)
    /// The done look: the card is dimmed and shows its inactive picture.
    STATE(bool, completed, Completed, false)
    STATE(bool, secondButtonShown, SecondButtonShown, false)

public:
    const ReceiveDataMissions& Data() const { return _data; }
    void SetData(const ReceiveDataMissions& data)
    {
        _data = data;
        Fill(_data);
    }
    void SetActivity(bool completed) { SetCompleted(completed); }
    /// Lets a tutorial hand the main button back.
    void ClosedTutorial() { btnGoMission->SetInteractable(true); }

    Button* BtnFirst() const { return btnGoMission; }
    Button* BtnGoMissionFromInfo() const { return btnGoMissionFromInfo; }
    Label* TxtViewName() const { return txtViewName; }
    Label* TxtViewDesc() const { return txtViewDesc; }

    /// The colour of a mission's pictures, or none for a missing or malformed text.
    static std::optional<QColor> ParseColour(const OptionalText& text);

protected:
    void Registration() override;
    virtual void Fill(const ReceiveDataMissions& data);
    virtual void OnBtnGoMissionClicked();
    /// Whether the missions tutorial lets the buttons act yet.
    static bool TutorialAllows();

private:
    Task<> LoadPictures();

    ReceiveDataMissions _data;
};

/// The women's-league predictions: a budget mark until the user has claimed that budget.
class ViewMissionBaseWomenLeague : public ViewMissionsBase
{
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, budgetIconShown, BudgetIconShown, true)

public:
    ViewMissionBaseWomenLeague();

protected:
    void Fill(const ReceiveDataMissions& data) override;

private:
    bool _alreadyClaimedBudget = false;
};

/// The partner's fuel card: for a user whose card is registered, how much of the fuel budget it has earned this week,
/// in place of the usual content, and the done look.
class ViewMissionBaseViRivo : public ViewMissionsBase
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ViRivoBudgetSliderView, budgetSliderView)
    FIELD(QQuickItem, defaultView)

protected:
    void Fill(const ReceiveDataMissions& data) override;

private:
    Task<> FillFuelBudget(ReceiveDataMissions data);
};

/// Watching adverts for budget: its button opens the watch-and-win flow here instead of a screen.
class ViewMissionsWatchEarn : public ViewMissionsBase
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void Registration() override;
    void OnBtnGoMissionClicked() override;

private:
    Task<> WatchAdvert();
    void OnApplicationPause(bool paused);
};

/// The question of the day's advert: its button leads to the question and plays an advert for the question's budget
/// on the way, one at a time.
class ViewMissionsWatchDailyQuestionsAdEarn : public ViewMissionsBase
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnShown() override;
    void OnHidden() override;
    void OnBtnGoMissionClicked() override;

private:
    Task<> WatchAdvert();

    bool _isAdButtonClicked = false;
    CancellationSource _cts;
};

/// Answering the question of the day: the plain card, which leads to the question.
class ViewMissionsAnswerDailyQuestionEarn : public ViewMissionsBase
{
    Q_OBJECT
    QML_ELEMENT
};

/// A campaign's mission: its picture and colours, and, folded open, a field for the campaign's promotion code and a
/// way to its web page. The server checks the code.
class ViewMissionsCustomBase : public ViewMissionsBase
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgLogo)
    FIELD(Label, txtFirstButton)
    FIELD(Label, txtSecondButton)
    FIELD(Button, btnGoToWebsite)
    FIELD(Button, btnSendCode)
    FIELD(InputField, ifText)
    FIELD(QQuickItem, imgarrow)
    FIELD(Label, txtViewBottomDesc)
    FIELD(QQuickItem, bottomContent)
    /// The colours of the campaign's texts, white where the server's do not parse.
    STATE(QColor, descriptionColour, DescriptionColour, QColor(Qt::white))
    STATE(QColor, firstButtonColour, FirstButtonColour, QColor(Qt::white))
    STATE(QColor, secondButtonColour, SecondButtonColour, QColor(Qt::white))

public:
    static constexpr double ShutHeight = 210;
    static constexpr double OpenHeight = 750;

    bool IsExpanded() const { return isExpanded; }
    bool IsAnimating() const { return isAnimating; }

protected:
    void Registration() override;
    void Fill(const ReceiveDataMissions& data) override;
    void OnBtnGoMissionClicked() override;

private:
    Task<> OnBtnSendCodeClicked();
    void OnBtnGoToWebsiteClicked();
    void SetButtonSendCode(bool enabled);
    void OnPromotionCodeResponse(const std::optional<DataPromotionCodeResponse>& data, ErrorByte error);

    bool isExpanded = false;
    bool isAnimating = false;
    bool canFold = false;
};

} // namespace kestrova
