#pragma once

#include "core/Task.h"
#include "engine/controls/Button.h"
#include "foundation/sound/SoundManager.h"
#include "ui/panels/base/StandalonePanel.h"

namespace kestrova {

enum class PanelTutorialWebviewTypes
{
    Seer,
    Tournament,
    WomanSeer,
    FanLeague,
    StarHunt,
    TenOutOfTen,
    BugetManagement
};

/// A guide from the content host in an embedded web view. The music is silent while it shows.
class PanelTutorialWebview : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Button, btnBack)
    /// The folder of the guides in the player's language; empty in a process that cannot show a web view.
    STATE(QString, guidesAddress, GuidesAddress, QString())

public:
    using VariantType = PanelTutorialWebviewTypes;

    bool NavbarEnabled() const override { return false; }

protected:
    void Registration() override;
    void UnRegistration() override;

private:
    Task<> ChangeSound();

    std::optional<MusicLayerChoice> _earlierMusic;
};

} // namespace kestrova
