/*
 * Turns a panel number into a panel by running the provider that a feature registered for it.
 * OpenPanel() joins an open of that number found in _panelOperationCache; otherwise Open() enters
 * its own task there, waits for the end of the frame and calls RunProvider(). That raises
 * PanelActivated before the opener gets the panel, which is how the back stack learns of it, and
 * PanelDeactivated once the panel is first hidden or destroyed. The other functions mostly choose
 * parents for new panels and dialogs.
 */
#include "ui/panels/navigation/PanelService.h"

#include "core/Log.h"
#include "engine/scene/Templates.h"
#include "net/ServerManager.h"
#include "ui/dialogs/Dialog.h"
#include "ui/panels/base/Canvases.h"
#include "ui/panels/navigation/StandalonePanelService.h"
#include "user/state/LegendStatus.h"

namespace kestrova {

namespace {

QString WithDataSuffix(const PanelData& data)
{
    return data ? " with data" : "";
}

/// "void kestrova::PanelHome::OnBtnClicked()" gives "OnBtnClicked"; a lambda counts as the function around it.
QString MemberName(const PanelService::Caller& caller)
{
    // The marker is removed first because it holds a parenthesis: "void kestrova::(anonymous
    // namespace)::Go()" would be cut there and give an empty name instead of "Go".
    QString signature = QString::fromUtf8(caller.function_name()).remove("(anonymous namespace)");
    return signature.section('(', 0, 0).section(' ', -1).section("::", -1);
}

template <class Operation>
const Operation& Implemented(const Operation& operation, const char* what, PanelTypes type)
{
    if (!operation)
        throw Error("{0} is not implemented for panel {1}", what, type);
    return operation;
}

} // namespace

PanelService::PanelService()
{
    // Makes opening Default succeed with a null panel, rather than fail as not implemented.
    _panelProviders[PanelTypes::Default].open = [] { return Completed(QPointer<MyUI>()); };
    ServerManager::Disconnected.Subscribe(this, [] { FailWaitingOpens(); });
    LegendStatus::Instance()->LegendLookRequested.Subscribe(this,
                                                            [](bool legend) { BackgroundRequested.Raise(legend); });
}

PanelTask PanelService::OpenPanel(PanelTypes type, Caller caller)
{
    // The caller is passed on, since the default argument would name this function instead.
    return OpenPanel(type, PanelData(), caller);
}

PanelTask PanelService::OpenPanel(PanelTypes type, PanelData data, Caller caller)
{
    Log::Info("[PanelService] Opening panel {0}{1} from {2} class, {3} method", type, WithDataSuffix(data),
              QString::fromUtf8(caller.file_name()).section('/', -1), MemberName(caller));
    PanelService& service = Require(Instance(), "The panel service");
    const auto inFlight = service._panelOperationCache.find(type);
    if (inFlight != service._panelOperationCache.end())
        return service.Join(type, std::move(data), inFlight->second);
    // A failed open is logged below, with its number; an opener that lets it go, as a button does, is not reported
    // again.
    PanelTask opening = service.Open(type, std::move(data));
    opening.MarkErrorLogged();
    return opening;
}

bool PanelService::IsRegistered(PanelTypes type)
{
    const auto& providers = Instance()->_panelProviders;
    const auto provider = providers.find(type);
    // Default is left out because the constructor itself gave it a provider. An entry alone is not
    // enough: ProviderOf() adds an empty one, as for a feature that declares only its queue
    // target.
    return type != PanelTypes::Default && provider != providers.end() &&
           (provider->second.open || provider->second.openWithData);
}

TargetPanel PanelService::QueueTargetOf(PanelTypes type)
{
    const auto& providers = Instance()->_panelProviders;
    const auto provider = providers.find(type);
    return provider == providers.end() ? TargetPanel::Any : provider->second.queueTarget;
}

bool PanelService::IsOpening(PanelTypes type)
{
    return Instance()->_panelOperationCache.contains(type);
}

PanelProvider& PanelService::ProviderOf(PanelTypes type)
{
    return Instance()->_panelProviders[type];
}

void PanelService::FailWaitingOpens()
{
    Instance()->_waits.Renew();
}

Dialog* PanelService::CreateDialog(const QMetaObject& type, int variant)
{
    if (!type.inherits(&Dialog::staticMetaObject))
        return nullptr;
    return static_cast<Dialog*>(Factory::GetObject(type, DialogParent(false), variant));
}

PanelTask PanelService::Open(PanelTypes type, PanelData data)
{
    if (!IsNamed(type))
        throw Error("Invalid panel type: {0}", type);
    BackgroundRequested.Raise(LegendStatus::Instance()->IsLegend());

    const CompletionSource<QPointer<MyUI>> outcome;
    // Entered before the first wait, so that a second open in the same frame finds it: two quick
    // clicks run the provider once and share the panel.
    _panelOperationCache.emplace(type, outcome.GetTask());
    co_await EndOfFrame();

    // The task is kept because the catch below only logs: its result or failure still has to reach
    // the opener and those who joined.
    const PanelTask opening = RunProvider(type, data);
    try {
        co_await opening;
    } catch (const std::exception& error) {
        Log::Error("[PanelService] Failed to open panel {0}{1}: {2}", type, WithDataSuffix(data), error);
    }
    // Goes before the outcome is set, so that whoever was waiting can open the number again and
    // start a new open, not join the finished one.
    _panelOperationCache.erase(type);
    outcome.SetFrom(opening);
    co_return outcome.GetTask().Result();
}

PanelTask PanelService::Join(PanelTypes type, PanelData data, PanelTask inFlight)
{
    // A failure of the first open is thrown here too. Without data the joiner takes the panel as
    // it is; with data, setData puts the new record into it.
    const QPointer<MyUI> panel = co_await inFlight;
    if (data)
        Implemented(_panelProviders.at(type).setData, "Replacing the data", type)(Require(panel, "The panel"), data);
    Log::Info("[PanelService] Panel {0} opened from cache{1}", type, WithDataSuffix(data));
    co_return panel;
}

PanelTask PanelService::RunProvider(PanelTypes type, PanelData data)
{
    static const PanelProvider none;
    // Looking up with contains() adds no entry for an unknown number; `none` has no operations, so
    // Implemented() then fails with the number in its message.
    const PanelProvider& provider = _panelProviders.contains(type) ? _panelProviders.at(type) : none;
    const PanelTask provided = data ? Implemented(provider.openWithData, "Opening with data", type)(data)
                                    : Implemented(provider.open, "Opening without data", type)();
    const QPointer<MyUI> panel = co_await WhileConnected(provided);
    RegisterPanelEvents(type, panel, data);
    co_return panel;
}

void PanelService::RegisterPanelEvents(PanelTypes type, MyUI* panel, const PanelData& data)
{
    PanelActivated.Raise(type, panel, data);
    // Default's provider completes with no panel, and there is then nothing to follow.
    if (!panel)
        return;
    panel->DeActivated.SubscribeOnce(this, [this, type, panel, data] {
        _panelOperationCache.erase(type);
        PanelDeactivated.Raise(type, panel, data);
    });
}

QQuickItem* PanelService::PanelParent(bool inner)
{
    StandalonePanel* current = StandalonePanelService::CurrentStandalonePanel();
    // An inner panel does not go into a screen that is being destroyed; it falls back to the base
    // canvas.
    if (inner && !IsDoomed(current))
        return current;
    return BaseCanvas::Instance();
}

QQuickItem* PanelService::DialogParent(bool alert)
{
    // A scene without canvases can still show a dialog.
    if (alert || !DialogCanvas::Instance())
        return Stage::Instance()->LayerItem(alert ? Layer::Alerts : Layer::Dialogs);
    return DialogCanvas::Instance();
}

bool PanelService::CanHold(const QQuickItem* parent, const QMetaObject& type)
{
    if (!parent)
        Log::Warning("[PanelService] Failed to create panel {0}: its parent is gone", Templates::ShortName(type));
    return parent != nullptr;
}

} // namespace kestrova
