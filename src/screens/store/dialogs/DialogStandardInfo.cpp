/*
 * Turns popup data into text, flags and child lines, with a partnership popup rebuilt as a plain
 * popup of one line so that both Init overloads end in the same code.
 */
#include "screens/store/dialogs/DialogStandardInfo.h"

#include "foundation/language/Language.h"
#include "game/squad/ISquadScreen.h"
#include "screens/store/dialogs/StoreInfoLine.h"

namespace kestrova {

void DialogStandardInfo::Init(const DataStoreInfoPopup& data, bool info)
{
    SetInfoText(Text(data.InfoText));
    // An empty text gets no rule above it, even when `info` is true.
    SetHasInfoLine(info && !InfoText().isEmpty());
    StoreInfoLine::Fill(linesParent, Items(data.Lines), StoreInfoLine::StandardLine);
}

void DialogStandardInfo::Init(const DataCustomPopupPartnerShip& data, bool info)
{
    const DataLine line{
        .LineTitle = data.Title, .LineDescripion = data.Description, .IconUrl = data.ImageUrl, .TitleColor = "#FFFFFF"};
    Init(DataStoreInfoPopup{std::vector{line}, data.ExtraInfo}, info);
    // A missing or empty text leaves the label the button already has.
    if (!Text(data.ButtonText).isEmpty())
        SetTxtButtonYes(*data.ButtonText);
}

void DialogStandardInfo::ConvertToSuccessPopup()
{
    SetTitle(Language::GetValue("TXT_STORE_PURCHASE_DONE"));
    SetIcon("celebration");
    SetDialogTone(Reward);
    SetOffersUse(ISquadScreen::Find() == nullptr);
}

void DialogStandardInfo::Initialize()
{
    DialogYesNo::Initialize();
    SetTxtButtonYes(Language::GetValue("TXT_DIALOG_BTN_SQUAD"));
    SetTxtButtonNo(Language::GetValue("TXT_OK"));
}

} // namespace kestrova
