#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/BaseView.h"

// The pages of the season recap, each filled by PanelRecap from one record.
namespace kestrova {

/// Days in the game: questions answered right, time played and visits.
class ViewRecapTwo : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtUserQuestionOfTheDay)
    FIELD(Label, txtUserSessionTime)
    FIELD(Label, txtViewSessionCount)

public:
    void SetUserQuestionOfTheDay(int count) { txtUserQuestionOfTheDay->SetText(QString::number(count)); }
    void SetUserSessionTime(int minutes);
    void SetViewSessionCount(int count);
};

/// The best week and the final place: a medal for the first three, the place in figures from the fourth on.
class ViewRecapFour : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(QQuickItem, objectVs)
    FIELD(Label, txtVsRank)
    FIELD(Label, txtVsTopWeeklyPointWeek)
    FIELD(Label, txtVsTopWeeklyPoint)
    FIELD(Label, txtVsGeneralPoint)
    FIELD(QQuickItem, objVsVfx)
    FIELD(QQuickItem, objectTheFirstThree)
    FIELD(Picture, imgThreeRank)
    FIELD(Label, txtThreeTopWeeklyPoint)
    FIELD(Label, txtThreeTopWeeklyPointWeek)
    FIELD(Label, txtThreeGeneralPoint)
    FIELD(QQuickItem, objFirstThreeVfx)
    FIELD(Label, txtUserTeamName)
    SETTING(QString, spriteFirst, QString())
    SETTING(QString, spriteSecond, QString())
    SETTING(QString, spriteThird, QString())

public:
    void SetTopUserWeek(int week);
    void SetTopWeeklyPoint(int points);
    void SetGeneralPoint(int points);
    /// From 1 to 3 a medal, from 4 on the figure; 0 or less changes nothing.
    void SetGeneralRank(int rank);
    void SetUserTeamName(const QString& name) { txtUserTeamName->SetText(name); }
};

/// The favourite formation.
class ViewRecapFive : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtTactics)

public:
    void SetTactics(const QString& formation) { txtTactics->SetText(formation); }
};

/// The footballer and the captain chosen most.
class ViewRecapSix : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgFootballer)
    FIELD(Label, txtFootballerName)
    FIELD(Picture, imgCaptainFootballer)
    FIELD(Label, txtCaptainName)

public:
    void SetFootballerName(const QString& name) { txtFootballerName->SetText(name); }
    void SetImageURL(const QString& url);
    void SetFootballerCaptainName(const QString& name) { txtCaptainName->SetText(name); }
    void SetImageCaptainURL(const QString& url);
};

/// Predictions and one-on-one wins.
class ViewRecapSeven : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtOnOneOnCount)
    FIELD(Label, txtOracle)
    FIELD(Label, txtWomanLeague)

public:
    /// Each total before its correct count, which writes "correct/total".
    void SetOracleCount(int total) { oracleCount = total; }
    void SetOracleCurrentCount(int correct);
    void SetWomanLeagueCount(int total) { womanLeagueCount = total; }
    void SetWomanLeagueCountCurrent(int correct);
    void SetOnOneOnCount(int wins) { txtOnOneOnCount->SetText(QString::number(wins)); }

private:
    int oracleCount = 0;
    int womanLeagueCount = 0;
};

/// The place of the user's stand in the fan league.
class ViewRecapEight : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imageTeamLogo)
    FIELD(Label, txtFanLeagueRank)

public:
    void SetFanLeagueRank(std::optional<int> rank);
    void SetImageURL(const QString& url);
};

/// The season on one card.
class ViewRecapNine : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtUserPoint)
    FIELD(Label, txtUserGeneralRank)
    FIELD(Label, txtUserTopWeeklyPoint)
    FIELD(Label, txtUserBestCaptainName)
    FIELD(Label, txtUserBestFootballerName)
    FIELD(Picture, imgFootbalerPlayer)
    FIELD(Picture, imgCaptainPlayer)
    FIELD(Label, txtNineTitle)

public:
    void SetUserPoint(int points);
    void SetGeneralRank(int rank);
    void SetTopWeeklyPoint(int points) { txtUserTopWeeklyPoint->SetText(QString::number(points)); }
    void SetBestCaptainName(const QString& name) { txtUserBestCaptainName->SetText(name); }
    void SetBestFootballerName(const QString& name) { txtUserBestFootballerName->SetText(name); }
    void SetCaptainURL(const QString& url);
    void SetFootballerURL(const QString& url);
    void SetSeason(const QString& season);
};

/// The card game's page, shown only to those who play it.
class ViewRecapTen : public BaseView
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnCardGame)
};

} // namespace kestrova
