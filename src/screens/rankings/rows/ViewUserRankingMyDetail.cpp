/*
 * Fills the player's own row by running the base SetData with the session's id and name, then
 * laying the local emblem over the default one and counting points and place up from zero. The
 * base call comes first, because it resets the emblem that SetArma then replaces.
 */
#include "screens/rankings/rows/ViewUserRankingMyDetail.h"

#include "core/Culture.h"
#include "user/state/UserIdentity.h"
#include "user/state/UserProfile.h"

namespace kestrova {

namespace {

Tween CountUp(QObject* owner, Label* label, int to)
{
    label->SetText(Culture::Grouped(0));
    // OutBack runs past the target before settling: a count to 100 climbs to about 110 and comes
    // back. Rounding keeps fractions out of the label.
    return Tween::Value(owner, 0, to, 1s,
                        [label](double value) { label->SetText(Culture::Grouped(std::round(value))); })
        .SetEase(Ease::OutBack);
}

} // namespace

void ViewUserRankingMyDetail::SetData(const QString& /*teamName*/, int userPoint, int userRanking, bool isLegend)
{
    const QString name = UserProfile::Instance()->AccountDetails().Username();
    ViewUserRankingDetail::SetData(
        {.userId = UserIdentity::Instance()->UserId(), .teamName = name, .isLegend = isLegend});
    SetArma(UserProfile::Instance()->ArmaDataDetails());
    txtUserTeamName->SetText(name);
    // A count still running from an earlier call would go on writing to the same label as the new
    // one, or over the dash.
    _pointCount.Kill();
    _rankingCount.Kill();
    _pointCount = CountUp(this, txtUserTeamPoint, userPoint);
    // Where nothing is played yet nobody is ranked, the player neither: a dash rather than a place 0.
    if (userRanking > 0)
        _rankingCount = CountUp(this, txtUserTeamRanking, userRanking);
    else
        txtUserTeamRanking->SetText("–");
    iconEndOfTheView->setVisible(true);
}

void ViewUserRankingMyDetail::SetArma(const std::optional<ArmaData>& arma)
{
    // Both sprites or neither: with one missing, the default emblem stays whole instead of being
    // half replaced.
    if (!arma || arma->IconSprite.isNull() || arma->MaskSprite.isNull())
        return;
    imgArma->SetImage(arma->IconSprite);
    imgArmaFront->SetImage(arma->MaskSprite);
    imgArmaFront->SetTint(arma->ColorOne);
    imgArmaBack->SetTint(arma->ColorTwo);
}

void ViewUserRankingMyDetail::OnBtnClicked()
{
    OpenOwnTeamDetails();
}

} // namespace kestrova
