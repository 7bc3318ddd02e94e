/*
 * Drives the season recap from one record: SetData keeps it and spreads its values over the page
 * views, and the share button turns the current screen into a PNG and hands it to the share sheet
 * with the record's link. The card-game switch is read in Initialize, so it has to be set before
 * the panel is made. Sharing runs as a coroutine, and its outcome may arrive after the panel has
 * gone.
 */
#include "screens/recap/PanelRecap.h"

#include "core/Async.h"
#include "engine/scene/Stage.h"
#include "foundation/language/Language.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "ui/dialogs/Dialogs.h"
#include "user/state/ServerSwitches.h"

#include <QBuffer>
#include <QQuickWindow>

namespace kestrova {

void PanelRecap::Initialize()
{
    StandalonePanel::Initialize();
    // Without the card game these two items are destroyed, not hidden, so code that uses either
    // field later must allow for its absence.
    if (!ServerSwitches::Instance()->IsCardGameActive()) {
        kestrova::Destroy(viewRecapTen);
        kestrova::Destroy(objPoint);
    }
}

void PanelRecap::Registration()
{
    StandalonePanel::Registration();
    // The link is read from _data at the click, not when subscribing, so a record set after
    // Registration is the one shared.
    btnShare->Clicked.Subscribe(this, [this] { TakeScreenshotAndShare(Text(_data.ShareUrl)); });
    btnSkip->Clicked.Subscribe(this, &PanelRecap::DeActivate);
}

void PanelRecap::SetData(const DataSeasonEndRecap& data)
{
    _data = data;
    SetRecapData(data);
}

void PanelRecap::SetRecapData(const DataSeasonEndRecap& data)
{
    viewRecapTwo->SetUserQuestionOfTheDay(data.DailyQuestionCorrectAnswerCount);
    viewRecapTwo->SetUserSessionTime(data.PlayTime);
    viewRecapTwo->SetViewSessionCount(data.LoginCount);

    viewRecapFour->SetTopUserWeek(data.TopWeeklyPointWeek);
    viewRecapFour->SetTopWeeklyPoint(data.TopWeeklyPoint);
    viewRecapFour->SetGeneralPoint(data.GeneralPoint);
    viewRecapFour->SetGeneralRank(data.GeneralRanking);
    viewRecapFour->SetUserTeamName(Text(data.Username));

    viewRecapFive->SetTactics(Text(data.MostChosenFormation));

    viewRecapSix->SetFootballerCaptainName(Text(data.MostChosenCaptainPlayerName));
    viewRecapSix->SetImageCaptainURL(Text(data.MostChosenCaptainPlayerImageUrl));
    viewRecapSix->SetImageURL(Text(data.MostChosenPlayerImageUrl));
    viewRecapSix->SetFootballerName(Text(data.MostChosenPlayerName));

    // The correct counts write their labels at once from the stored totals, so the order matters:
    // with 25 right out of 40 the label reads "25/40", but on a fresh page with the total set last
    // it would read "25/0".
    viewRecapSeven->SetWomanLeagueCount(data.TotalWomenLeagueOracleEstimateCount);
    viewRecapSeven->SetWomanLeagueCountCurrent(data.TotalWomenLeagueOracleEstimateCorrectCount);
    viewRecapSeven->SetOracleCount(data.TotalOracleEstimateCount);
    viewRecapSeven->SetOracleCurrentCount(data.TotalOracleEstimateCorrectCount);
    viewRecapSeven->SetOnOneOnCount(data.WonTournamentMatchCount);

    viewRecapEight->SetFanLeagueRank(data.GeneralTribuneRanking);
    viewRecapEight->SetImageURL(Text(data.TribuneTeamImageUrl));

    viewRecapNine->SetGeneralRank(data.GeneralRanking);
    viewRecapNine->SetUserPoint(data.GeneralPoint);
    viewRecapNine->SetBestCaptainName(Text(data.MostChosenCaptainPlayerName));
    viewRecapNine->SetBestFootballerName(Text(data.MostChosenPlayerName));
    viewRecapNine->SetTopWeeklyPoint(data.TopWeeklyPoint);
    viewRecapNine->SetCaptainURL(Text(data.MostChosenCaptainPlayerImageUrl));
    viewRecapNine->SetFootballerURL(Text(data.MostChosenPlayerImageUrl));
    viewRecapNine->SetSeason(Text(data.SeasonInfo));
}

// The link is taken by value because the coroutine outlives the caller's temporary string once it
// suspends.
Task<> PanelRecap::TakeScreenshotAndShare(QString url)
{
    co_await NextFrame();
    // RGB888 has no alpha channel, so the shared picture is opaque. Converting a null grab gives a
    // null image again, which the check below catches.
    const QImage screen = Stage::Instance()->Window()->grabWindow().convertToFormat(QImage::Format_RGB888);
    const QString file = DataFolder::TemporaryCache() + '/' + SharedPicture;
    QBuffer encoded;
    // The PNG is encoded in memory first, so a failed grab or encoding throws before the file on
    // disk is touched. The order of the tests matters too: saving needs the buffer to be open.
    if (screen.isNull() || !encoded.open(QIODevice::WriteOnly) || !screen.save(&encoded, "PNG"))
        throw Error("The recap's picture could not be made");
    // Replaced whole, so that a link left at its name is not written through.
    Files::Replace(file, encoded.data());
    ShareSheet::Instance()->Share({.file = file, .subject = "Kestrova", .text = {}, .url = url},
                                  [guarded = QPointer(this)](const ShareOutcome& outcome) {
                                      // The panel can be closed while the share sheet is still up;
                                      // the outcome is then dropped.
                                      if (guarded)
                                          guarded->ShareResultCallback(outcome);
                                  });
}

// An outcome other than a share with a saved path shows nothing.
void PanelRecap::ShareResultCallback(const ShareOutcome& outcome)
{
    // Where sharing means saving, the player is told where the picture went.
    if (outcome.result == ShareResult::Shared && outcome.savedTo)
        Dialogs::ShowSuccess(Language::GetValue("TXT_PANEL_RECAP_SAVED", *outcome.savedTo));
}

} // namespace kestrova
