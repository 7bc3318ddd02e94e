/*
 * Writes the recap's figures, names and pictures into the page views, with shared helpers for
 * digit grouping and for loading or clearing a picture. Most setters stand alone and can run in
 * any order; on page seven the correct counts depend on totals stored before them. Missing values
 * are handled setter by setter: a dash, a blank label, or the earlier look left alone.
 */
#include "screens/recap/pages/RecapPages.h"

#include "core/Culture.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"

namespace kestrova {

namespace {

QString Grouped(int value)
{
    return Culture::Grouped(value);
}

/// Without a picture the image is cleared; a failed load leaves it as it was.
Task<> ShowOrClear(Picture* image, QString url)
{
    // The image may be destroyed while the load is awaited, so the pointer is guarded before
    // suspending and tested only after the wait.
    const QPointer<Picture> guarded = image;
    if (!co_await ShowRemotePicture(image, url, Days(90)) && guarded)
        ClearRemotePicture(guarded);
}

} // namespace

void ViewRecapTwo::SetUserSessionTime(int minutes)
{
    txtUserSessionTime->SetText(Grouped(minutes));
}

void ViewRecapTwo::SetViewSessionCount(int count)
{
    txtViewSessionCount->SetText(Grouped(count));
}

// Before any week has brought points there is no best week to name.
void ViewRecapFour::SetTopUserWeek(int week)
{
    const QString text = week > 0 ? Language::GetValue("TXT_PANEL_RECAP_VIEWFOUR_TOP_USER_POINT_WEEK", week) : "–";
    // Both looks of the page are filled, the medal one and the one with figures, because the rank
    // that decides which is visible is set separately.
    txtThreeTopWeeklyPointWeek->SetText(text);
    txtVsTopWeeklyPointWeek->SetText(text);
}

void ViewRecapFour::SetTopWeeklyPoint(int points)
{
    const QString text = Language::GetValue("TXT_PANEL_RECAP_VIEWFOUR_TOP_USER_POINT_POINT", points);
    txtVsTopWeeklyPoint->SetText(text);
    txtThreeTopWeeklyPoint->SetText(text);
}

void ViewRecapFour::SetGeneralPoint(int points)
{
    txtVsGeneralPoint->SetText(Grouped(points));
    txtThreeGeneralPoint->SetText(Grouped(points));
}

void ViewRecapFour::SetGeneralRank(int rank)
{
    // Returning here leaves the visibility of both looks untouched, so the page keeps the one it
    // had.
    if (rank <= 0)
        return;
    // All four items are set each time, so a later rank can switch the look back: rank 2 shows the
    // medal side with spriteSecond, and rank 7 then hides it and shows "7" on the other side.
    const bool podium = rank <= 3;
    objectTheFirstThree->setVisible(podium);
    objFirstThreeVfx->setVisible(podium);
    objVsVfx->setVisible(!podium);
    objectVs->setVisible(!podium);
    if (podium)
        imgThreeRank->SetArt(rank == 1 ? spriteFirst : rank == 2 ? spriteSecond : spriteThird);
    else
        txtVsRank->SetText(Grouped(rank));
}

void ViewRecapSix::SetImageURL(const QString& url)
{
    // An empty link leaves the current image standing, unlike on page nine, where it is passed on
    // to ShowOrClear.
    if (!url.isEmpty())
        ShowOrClear(imgFootballer, url);
}

void ViewRecapSix::SetImageCaptainURL(const QString& url)
{
    if (!url.isEmpty())
        ShowOrClear(imgCaptainFootballer, url);
}

void ViewRecapSeven::SetOracleCurrentCount(int correct)
{
    // Uses the total as it stands now; setting another total later does not rewrite the label.
    txtOracle->SetText(Format("{0}/{1}", correct, oracleCount));
}

void ViewRecapSeven::SetWomanLeagueCountCurrent(int correct)
{
    txtWomanLeague->SetText(Format("{0}/{1}", correct, womanLeagueCount));
}

void ViewRecapEight::SetFanLeagueRank(std::optional<int> rank)
{
    // Only a missing rank blanks the label; a rank of 0 would be written as "0".
    txtFanLeagueRank->SetText(rank ? Grouped(*rank) : QString());
}

void ViewRecapEight::SetImageURL(const QString& url)
{
    // Without a picture the logo stays as it was.
    if (!url.isEmpty())
        ShowRemotePicture(imageTeamLogo, url, Days(90));
}

void ViewRecapNine::SetUserPoint(int points)
{
    txtUserPoint->SetText(Grouped(points));
}

// As on page four: before the player has a place, a dash rather than a place 0.
void ViewRecapNine::SetGeneralRank(int rank)
{
    txtUserGeneralRank->SetText(rank > 0 ? Grouped(rank) : "–");
}

void ViewRecapNine::SetCaptainURL(const QString& url)
{
    ShowOrClear(imgCaptainPlayer, url);
}

void ViewRecapNine::SetFootballerURL(const QString& url)
{
    ShowOrClear(imgFootbalerPlayer, url);
}

void ViewRecapNine::SetSeason(const QString& season)
{
    txtNineTitle->SetText(Language::GetValue("TXT_PANEL_RECAP_VIEWNINE_TITLE", season));
}

} // namespace kestrova
