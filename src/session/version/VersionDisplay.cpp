/*
 * Joins the build settings' version name and code into one label text at start; both getters are
 * static, so they need no display.
 */
#include "session/version/VersionDisplay.h"

#include "platform/BuildSettings.h"

namespace kestrova {

QString VersionDisplay::GetVersionCode()
{
    return QString::number(BuildSettings::Instance()->versionCode);
}

QString VersionDisplay::GetVersionName()
{
    return BuildSettings::Instance()->version;
}

void VersionDisplay::OnStart()
{
    versionDisplayText->SetText(Format("{0} ({1})", GetVersionName(), GetVersionCode()));
}

} // namespace kestrova
