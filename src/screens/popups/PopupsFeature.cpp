/*
 * Connects the popups to what triggers them. RegisterPopupsFeature() adds the services and ties
 * the LuckyBall panel type to its dialog. The constructor of RequestedPopups subscribes to the
 * static events of the session and squad code, which can thus ask for a dialog without knowing its
 * class.
 */
#include "game/squad/aftersave/PopupAfterSaveSquad.h"
#include "screens/popups/announcements/DialogLuckBox.h"
#include "screens/popups/notices/DialogPublicForceNotification.h"
#include "screens/popups/partners/DialogLegendPartnerShip.h"
#include "screens/popups/partners/DialogSquadSavedRedirection.h"
#include "screens/popups/queue/InitialPanelReferrer.h"
#include "session/notices/ForceRegistrationListener.h"
#include "ui/panels/navigation/Providers.h"

namespace kestrova {

namespace {

/// Shows the dialogs that the layers without screens ask for.
class RequestedPopups : public QObject
{
public:
    // The object exists only to hold these subscriptions. A request raised before it is built
    // finds no subscriber here.
    RequestedPopups()
    {
        ForceRegistrationListener::NotificationReady.Subscribe(this, [](const GenericNotificationData& notification) {
            Providers::Create<DialogPublicForceNotification>().SetNotification(notification);
        });
        PopupAfterSaveSquad::PartnerOfferReceived.Subscribe(this, [](const DataCustomPopupPartnerShip& popup) {
            Providers::Create<DialogLegendPartnerShip>().SetData(popup);
        });
        PopupAfterSaveSquad::RedirectionRequested.Subscribe(
            this, [](const DataCustomPopupPartnerShip& popup, const std::optional<ReceiveDataJoinLeagueView>& league) {
                auto& dialog = Providers::Create<DialogSquadSavedRedirection>();
                // Set before SetData(), so the league is in place when the dialog is filled. It
                // may be empty.
                dialog.leagueInfo = league;
                dialog.SetData(popup);
            });
    }
};

// Fits the dialog to the form that CustomWithData() takes. The prize must not be null, as it is
// dereferenced at once.
MyUI* OpenLuckBox(const std::shared_ptr<PanelLuckyBallProvider::Data>& prize)
{
    auto& dialog = Providers::Create<DialogLuckBox>();
    dialog.SetData(*prize);
    return &dialog;
}

} // namespace

void RegisterPopupsFeature(ServiceStack& services)
{
    services.Add<InitialPanelReferrer>();
    services.Add<RequestedPopups>();
    Providers::CustomWithData<PanelLuckyBallProvider::Data>(PanelTypes::LuckyBall, OpenLuckBox);
}

} // namespace kestrova
