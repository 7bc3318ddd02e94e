#pragma once

#include "core/Task.h"
#include "platform/ShareSheet.h"
#include "protocol/records/RecapRecords.h"
#include "screens/recap/pages/RecapPages.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

/// The season looked back on, a page at a time, which the player can share as a picture of the screen.
class PanelRecap : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(ViewRecapTwo, viewRecapTwo)
    FIELD(ViewRecapFour, viewRecapFour)
    FIELD(ViewRecapFive, viewRecapFive)
    FIELD(ViewRecapSix, viewRecapSix)
    FIELD(ViewRecapSeven, viewRecapSeven)
    FIELD(ViewRecapEight, viewRecapEight)
    FIELD(ViewRecapNine, viewRecapNine)
    FIELD(ViewRecapTen, viewRecapTen)
    FIELD(QQuickItem, objPoint)
    FIELD(Button, btnShare)
    FIELD(Button, btnSkip)
    /// No recap came: the pages and the share give way to the empty look.
    STATE(bool, empty, Empty, false)

public:
    /// The name of the picture in the temporary cache folder.
    static constexpr auto SharedPicture = "shared img.png";

    const DataSeasonEndRecap& Data() const { return _data; }
    void SetData(const DataSeasonEndRecap& data);

    bool NavbarEnabled() const override { return false; }

protected:
    void Initialize() override;
    void Registration() override;

private:
    void SetRecapData(const DataSeasonEndRecap& data);
    Task<> TakeScreenshotAndShare(QString url);
    void ShareResultCallback(const ShareOutcome& outcome);

    DataSeasonEndRecap _data;
};

} // namespace kestrova
