/*
 * Turns a team's raw figures into the texts of its block on the card. Results outside the three
 * known outcomes fall back to one "none" value, which both the colour state and the letter key
 * use. The card rounds the three shares together and then passes each whole number on for display.
 */
#include "screens/predictions/card/TeamInfoTableContentMan.h"

#include "core/Culture.h"
#include "core/Format.h"
#include "foundation/language/Language.h"
#include "foundation/pictures/RemotePicture.h"

#include <cfenv>
#include <cmath>

namespace kestrova {

namespace {

int KnownResult(std::optional<MatchResults> result)
{
    return result && int(*result) >= 0 && int(*result) <= 2 ? int(*result) : -1;
}

} // namespace

const char* ResultKey(std::optional<MatchResults> result)
{
    // Indexed by the result's number, so the order must stay win, loss, draw.
    static const char* const keys[] = {"TXT_PANEL_EVENTS_SEER_WOMAN_WIN", "TXT_PANEL_EVENTS_SEER_WOMAN_LOSE",
                                       "TXT_PANEL_EVENTS_SEER_WOMAN_DRAW"};
    const int known = KnownResult(result);
    return known >= 0 ? keys[known] : "TXT_PANEL_EVENTS_SEER_WOMAN_NONE";
}

void SeerMatchResultView::SetInfo(std::optional<MatchResults> result)
{
    SetResult(KnownResult(result));
    textArea->SetTextKey(ResultKey(result));
}

void TeamInfoTableContentMan::SetTeamInfoContent(const QString& logoUrl,
                                                 const std::vector<std::optional<MatchResults>>& results,
                                                 float averagePoint, const QString& teamName)
{
    ShowRemotePicture(imgTeamLogo, logoUrl, Days(90));
    // Stops at the shorter of the two lists; labels without a result keep what they show.
    for (std::size_t k = 0; k < results.size() && k < std::size_t(txtListLastFiveMatches.size()); ++k)
        txtListLastFiveMatches[qsizetype(k)]->SetInfo(results[k]);
    avarageTextPoint->SetText(
        Format("{0} {1}", Language::GetValue("PANEL_SEER_AVG_POINT"), Culture::Fixed(std::round(averagePoint), 0)));
    teamNameText->SetText(teamName);
}

void TeamInfoTableContentMan::SetRate(int shown)
{
    txtRate->SetText(RateText(shown));
}

QString RateText(int shown)
{
    return Language::GetValue("PANEL_SEER_CHOOSE_RATE") + u' ' + Culture::Percent(Culture::Number(shown));
}

std::array<int, 3> RoundingEstimates(float home, float away, float draw)
{
    // The three fractions go to the draw together: 33.9, 33.9 and 32.2 leave 2.0, so the result is
    // 33, 33 and 34, which adds up to 100.
    const float rest = std::fmod(home, 1.F) + std::fmod(away, 1.F) + std::fmod(draw, 1.F);
    // Half to even: 0.5 gives 0, 1.5 gives 2.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const int rounded = int(std::nearbyint(rest));
    // The rounding mode belongs to the whole thread, so the earlier one is put back.
    std::fesetround(saved);
    return {int(std::floor(home)), int(std::floor(away)), rounded + int(std::floor(draw))};
}

} // namespace kestrova
