#pragma once

#include "core/Async.h"
#include "core/Service.h"
#include "engine/scene/Stage.h"
#include "foundation/queue/QueueItem.h"
#include "foundation/views/Factory.h"
#include "protocol/PanelTypes.h"
#include "ui/panels/base/InnerPanel.h"
#include "ui/panels/navigation/PanelData.h"

#include <map>
#include <source_location>

namespace kestrova {

class Dialog;

/// An open under way. It gives the panel, which is never null at that moment except for Default's, or fails.
using PanelTask = Task<QPointer<MyUI>>;

/// How one panel number comes up; an operation left empty fails as not implemented. Providers.h fills these in.
struct PanelProvider
{
    std::function<PanelTask()> open;
    std::function<PanelTask(const PanelData&)> openWithData;
    /// Hands a record to the panel of an open that the caller joined.
    std::function<void(MyUI&, const PanelData&)> setData;
    /// The queued popups that may show while this is the screen in front.
    TargetPanel queueTarget = TargetPanel::Any;
};

/// A variant of the class T: a number, or a value of the enumeration that T names as its `VariantType`.
template <class Variant, class T>
concept VariantOf = std::is_integral_v<Variant> || std::is_same_v<Variant, typename T::VariantType> ||
    (std::is_enum_v<Variant> && !requires { typename T::VariantType; });

/// The one entry for navigation: opens screens by number and creates panels and dialogs from their templates.
class PanelService : public Service<PanelService>
{
public:
    using Caller = std::source_location;

    /// Once for every open that went through its provider. The panel is null if the provider gave none.
    static inline Event<PanelTypes, MyUI*, PanelData> PanelActivated;
    /// When the panel of such an open is first hidden or destroyed.
    static inline Event<PanelTypes, MyUI*, PanelData> PanelDeactivated;
    /// As an open begins or the legend state is set: asks for the product background, in the legend look if true.
    static inline Event<bool> BackgroundRequested;

    // Once the season is over, missions that lead to these screens are left out, or shown as completed.
    static constexpr std::array IgnoredPanelTypesWhenSeasonFinished{
        PanelTypes::WeeklyAds, PanelTypes::DailyLogin, PanelTypes::Quiz,         PanelTypes::FreeKick,
        PanelTypes::Survey,    PanelTypes::CreateTeam, PanelTypes::ArenaRanking, PanelTypes::Default};
    static constexpr std::array DisabledPanelTypesWhenSeasonFinished{
        PanelTypes::Tournament, PanelTypes::FootballSeerMan, PanelTypes::FootballSeerWoman, PanelTypes::FanLeague};

    PanelService();

    /// Opens at the end of this frame. Opens of one number that overlap share one panel.
    static PanelTask OpenPanel(PanelTypes type, Caller caller = Caller::current());
    static PanelTask OpenPanel(PanelTypes type, PanelData data, Caller caller = Caller::current());

    template <IPanelProviderData Record>
    static PanelTask OpenPanel(PanelTypes type, Record data, Caller caller = Caller::current())
    {
        return OpenPanel(type, PanelData(std::move(data)), caller);
    }

    /// Whether a feature has given the number a provider.
    static bool IsRegistered(PanelTypes type);
    /// What its feature declared with Providers::QueueTarget(); Any if nothing did.
    static TargetPanel QueueTargetOf(PanelTypes type);
    static bool IsOpening(PanelTypes type);
    static PanelProvider& ProviderOf(PanelTypes type);

    /// Fails the opens whose providers are waiting. A lost connection does so by itself; a restart calls it.
    static void FailWaitingOpens();

    /// The outcome of `task`, or an Error at the next FailWaitingOpens().
    template <class T>
    static Task<T> WhileConnected(Task<T> task)
    {
        const CancellationToken token = Instance()->_waits.Token();
        try {
            co_return co_await WithCancellation(task, token);
        } catch (const OperationCanceled&) {
            if (token.IsCancelled())
                throw Error("The connection ended before the panel could open");
            throw;
        }
    }

    /// A new T on the base canvas, or inside the current screen if it is an InnerPanel. Null, after a warning, if its
    /// template or its parent is missing.
    template <class T, VariantOf<T> Variant = int>
    static T* CreatePanel(Variant variant = {})
    {
        return CreatePanel<T>(PanelParent(std::is_base_of_v<InnerPanel, T>), variant);
    }

    template <class T, VariantOf<T> Variant = int>
    static T* CreatePanel(QQuickItem* parent, Variant variant = {})
    {
        if (!CanHold(parent, T::staticMetaObject))
            return nullptr;
        return Factory::GetObject<T>(parent, static_cast<int>(variant));
    }

    /// A new T on the dialog canvas: `CreateDialog<DialogOkay>(DialogOkayType::Warning)`. Null, after a warning, only
    /// if its template is missing.
    template <class T, VariantOf<T> Variant = int>
    static T* CreateDialog(Variant variant = {})
    {
        return CreatePanel<T>(DialogParent(T::IsAlert(static_cast<int>(variant))), variant);
    }

    template <class T, VariantOf<T> Variant = int>
    static T* CreateDialog(QQuickItem* parent, Variant variant = {})
    {
        return CreatePanel<T>(parent, variant);
    }

    /// The same for a class known only at run time; null if it is no dialog.
    static Dialog* CreateDialog(const QMetaObject& type, int variant);

private:
    PanelTask Open(PanelTypes type, PanelData data);
    PanelTask Join(PanelTypes type, PanelData data, PanelTask inFlight);
    PanelTask RunProvider(PanelTypes type, PanelData data);
    void RegisterPanelEvents(PanelTypes type, MyUI* panel, const PanelData& data);

    static QQuickItem* PanelParent(bool inner);
    static QQuickItem* DialogParent(bool alert);
    static bool CanHold(const QQuickItem* parent, const QMetaObject& type);

    std::map<PanelTypes, PanelProvider> _panelProviders;
    std::map<PanelTypes, PanelTask> _panelOperationCache;
    CancellationSource _waits;
};

} // namespace kestrova
