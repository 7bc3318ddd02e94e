/*
 * Swaps a picture's art when the language changes, and once after initialisation, since the event
 * alone would not set the first picture. Both paths read the language's name from LocalPrefs.
 */
#include "ui/widgets/animated/ChangeImage.h"

#include "foundation/language/Language.h"
#include "foundation/storage/LocalPrefs.h"

namespace kestrova {

void ChangeImage::Registration()
{
    MyObject::Registration();
    Language::LanguageChanged.Subscribe(this, &ChangeImage::FollowLanguage);
}

void ChangeImage::AfterInitialize()
{
    MyObject::AfterInitialize();
    FollowLanguage();
}

void ChangeImage::FollowLanguage()
{
    const QString language = LocalPrefs::GetString("CurrentLanguage");
    if (language == "Turkish")
        image->SetArt(turkishSprites);
    else if (language == "English")
        image->SetArt(englishSprites);
}

} // namespace kestrova
