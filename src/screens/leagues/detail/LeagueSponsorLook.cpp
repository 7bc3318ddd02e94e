/*
 * Paints the crest and the sponsor's logo and colours straight onto the standings' controls,
 * keeping no look of its own. DrawOwnCrest() sets the crest once from the profile and
 * FollowOwnCrest() applies single changes to the same images, so both have to agree on which image
 * takes which part.
 */
#include "screens/leagues/detail/LeagueSponsorLook.h"

#include "core/Async.h"
#include "foundation/formatting/HtmlColor.h"
#include "foundation/pictures/RemotePicture.h"
#include "screens/leagues/detail/PanelLeagueDetail.h"
#include "user/state/UserProfile.h"

namespace kestrova {

void LeagueSponsorLook::FollowOwnCrest()
{
    UserUniformDetails& uniform = UserProfile::Instance()->UniformDetails();
    uniform.BaseUniformColorChanged.Subscribe(
        this, [this](const QColor& colour) { _standings.imgBaseUniform->SetTint(colour); });
    uniform.DesignUniformColorChanged.Subscribe(
        this, [this](const QColor& colour) { _standings.imgDesignUniform->SetTint(colour); });
    uniform.LogoUniformColorChanged.Subscribe(this,
                                              [this](const QColor& colour) { _standings.imgLogo->SetTint(colour); });
    uniform.UniformDesignSpriteChanged.Subscribe(this, [this](const QString& design) {
        // The drawn emblem gives way to the newly chosen design's art.
        _standings.imgDesignUniform->SetImage({});
        _standings.imgDesignUniform->SetArt(design);
    });
}

void LeagueSponsorLook::DrawSponsor(const MySponsoredLeague& sponsor)
{
    ShowRemotePicture(_standings.imgIconMySponsoredLeague, sponsor.LogoUrl, Days(30));
    _standings.imgIconMySponsoredLeague->setVisible(true);
    _standings.SetSponsored(true);
    // A colour that does not parse becomes transparent instead of leaving the one set before.
    _standings.SetGroundColor(ParseHtmlColor(Text(sponsor.BGColor)).value_or(Qt::transparent));
    _standings.SetTitleColor(ParseHtmlColor(Text(sponsor.FontTitleColor)).value_or(Qt::transparent));
}

Task<> LeagueSponsorLook::DrawOwnCrest()
{
    // The profile may not have the crest yet, and the dereference below relies on this wait. No
    // further suspension follows, so the reference into the profile is used up before control goes
    // back to the event loop.
    co_await WaitUntil(this, [] { return UserProfile::Instance()->ArmaDataDetails().has_value(); });
    const ArmaData& arma = *UserProfile::Instance()->ArmaDataDetails();
    _standings.imgLogo->SetImage(arma.IconSprite);
    _standings.imgDesignUniform->SetImage(arma.MaskSprite);
    _standings.imgDesignUniform->SetTint(arma.ColorOne);
    _standings.imgBaseUniform->SetTint(arma.ColorTwo);
}

} // namespace kestrova
