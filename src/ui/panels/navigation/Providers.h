#pragma once

#include "net/ServerFetchHelper.h"
#include "ui/panels/navigation/PanelService.h"

// How a feature says, from its Register<Name>Feature(), what its panel numbers open:
//
//     Providers::Plain<PanelEmailSignIn>(PanelTypes::EmailSignIn);
//     Providers::Plain<PanelX>(PanelTypes::X, [](PanelX& panel) { panel.SetUp(); });
//     Providers::WithData<PanelOnset, PanelOnsetProvider::Data>(PanelTypes::Onset, &PanelOnset::SetData);
//     Providers::Fetching<PanelX, Opcodes::GetX>(PanelTypes::X, &PanelX::Init);   // asks the server first
//     Providers::Custom(PanelTypes::Home, OpenHome);
//     Providers::QueueTarget(PanelTypes::Home, TargetPanel::Home);   // the queued popups that may show on it
//
// `fill` is a member function of the panel, or a lambda that takes the panel first. It runs after the panel's
// Initialize, Registration and shown steps, and before its header is made and its AfterInitialize runs.
// One number may have both a provider without data and one with data.
namespace kestrova::Providers {

/// The variant of the template, and the canvas where it is not the default one: `{.parent = On<DialogCanvas>}`.
struct Placement
{
    int variant = 0;
    QQuickItem* (*parent)() = nullptr;
};

template <class Canvas>
QQuickItem* On()
{
    return Canvas::Instance();
}

/// Creates a panel or dialog for a provider. Unlike CreatePanel() it fails if there is none.
template <class T>
T& Create(Placement placement = {})
{
    T* panel = nullptr;
    if (placement.parent)
        panel = PanelService::CreatePanel<T>(placement.parent(), placement.variant);
    else if constexpr (std::is_base_of_v<Dialog, T>)
        panel = PanelService::CreateDialog<T>(placement.variant);
    else
        panel = PanelService::CreatePanel<T>(placement.variant);
    return Require(panel, "The panel");
}

/// Sends the request with the loading indicator on and gives the answer's record, absent when the server sent none or
/// one that could not be read. It fails with the error's number as its message, or when the connection ends.
template <Opcodes Opcode, class... Request>
auto FetchMaybe(Request... request) -> Task<AnswerOf<Opcode>>
{
    auto answer = co_await PanelService::WhileConnected(ServerFetchHelper::Fetch<Opcode>(request...));
    if (answer.HasError())
        throw Error("{0}", answer.error);
    co_return std::move(answer.data);
}

namespace detail {

/// Tells the player that a screen could not open because the server's answer held nothing to show.
void TellUnanswered(Opcodes opcode);

} // namespace detail

/// The same, but the answer is never absent: one without its record tells the player with the usual error dialog and
/// fails, since the screen has nothing to stand on.
template <Opcodes Opcode, class... Request>
auto Fetch(Request... request) -> Task<typename AnswerOf<Opcode>::value_type>
{
    auto record = co_await FetchMaybe<Opcode>(request...);
    if (!record) {
        detail::TellUnanswered(Opcode);
        throw Error("The answer to {0} holds no record", Opcode);
    }
    co_return std::move(*record);
}

/// The same for a screen that has an empty look: an answer without its record gives the empty record.
template <Opcodes Opcode, class... Request>
auto FetchOrEmpty(Request... request) -> Task<typename AnswerOf<Opcode>::value_type>
{
    auto record = co_await FetchMaybe<Opcode>(request...);
    co_return record ? std::move(*record) : typename AnswerOf<Opcode>::value_type{};
}

/// Asks `condition` once a frame until it holds. It fails when the connection ends.
Task<> WaitFor(std::function<bool()> condition);

namespace detail {

inline PanelTask AsTask(PanelTask task)
{
    return task;
}

inline PanelTask AsTask(MyUI* panel)
{
    return Completed(QPointer<MyUI>(panel));
}

template <class Data>
std::shared_ptr<Data> RecordOf(const PanelData& data, PanelTypes type)
{
    if (auto record = data.As<Data>())
        return record;
    throw Error("Invalid data type for Panel{0}Provider", type);
}

/// Creates the panel and fills it. One that cannot be filled does not stay.
template <class T, class Fill, class... Args>
MyUI* CreateFilled(Placement placement, const Fill& fill, Args&&... args)
{
    T& panel = Create<T>(placement);
    try {
        std::invoke(fill, panel, std::forward<Args>(args)...);
    } catch (...) {
        panel.Destroy();
        throw;
    }
    return &panel;
}

template <class T, Opcodes Opcode, class Fill>
PanelTask FetchThenCreate(Fill fill, Placement placement)
{
    const auto answer = co_await FetchOrEmpty<Opcode>();
    co_return CreateFilled<T>(placement, fill, answer);
}

template <class T, class Fill>
PanelTask WaitThenCreate(std::function<bool()> condition, Fill fill, Placement placement)
{
    co_await WaitFor(std::move(condition));
    co_return CreateFilled<T>(placement, fill);
}

} // namespace detail

/// Declares which queued popups may show while the screen of `type` is in front. Without it, only those for any
/// screen do.
inline void QueueTarget(PanelTypes type, TargetPanel target)
{
    PanelService::ProviderOf(type).queueTarget = target;
}

/// Any other open without data. `open()` gives the panel, or is a coroutine that returns PanelTask.
template <class Open>
void Custom(PanelTypes type, Open open)
{
    PanelService::ProviderOf(type).open = [open]() mutable { return detail::AsTask(open()); };
}

/// Any other open with data. `open(std::shared_ptr<Data>)` gets the record that the back stack keeps.
template <IPanelProviderData Data, class Open>
void CustomWithData(PanelTypes type, Open open)
{
    PanelService::ProviderOf(type).openWithData = [type, open](const PanelData& data) mutable {
        return detail::AsTask(open(detail::RecordOf<Data>(data, type)));
    };
}

/// Lets an open with data join one in flight: `fill(T&, const Data&)`. WithData() includes it.
template <class T, IPanelProviderData Data, class Fill>
void Refill(PanelTypes type, Fill fill)
{
    PanelService::ProviderOf(type).setData = [type, fill](MyUI& panel, const PanelData& data) {
        const std::shared_ptr<Data> record = detail::RecordOf<Data>(data, type);
        T* typed = qobject_cast<T*>(&panel);
        if (!typed)
            throw Error("Panel is not of type {0}", Templates::ShortName(T::staticMetaObject));
        std::invoke(fill, *typed, *record);
    };
}

/// Creates a T and calls `fill(T&)`.
template <class T, std::invocable<T&> Fill>
void Plain(PanelTypes type, Fill fill, Placement placement = {})
{
    Custom(type, [=] { return detail::CreateFilled<T>(placement, fill); });
}

template <class T>
void Plain(PanelTypes type, Placement placement = {})
{
    Custom(type, [=] { return &Create<T>(placement); });
}

/// Creates a T and calls `fill(T&, const Data&)`.
template <class T, IPanelProviderData Data, std::invocable<T&, const Data&> Fill>
void WithData(PanelTypes type, Fill fill, Placement placement = {})
{
    CustomWithData<Data>(type,
                         [=](std::shared_ptr<Data> data) { return detail::CreateFilled<T>(placement, fill, *data); });
    Refill<T, Data>(type, fill);
}

/// Lets a number that takes data open without: with the record that `make()` gives.
template <class Make>
void DefaultData(PanelTypes type, Make make)
{
    Custom(type, [=] { return PanelService::ProviderOf(type).openWithData(PanelData(make())); });
}

/// Asks the server, then creates a T and calls `fill(T&, answer)`; an answer without its record is the empty one, so
/// the screen must show its empty look for it.
template <class T, Opcodes Opcode, class Fill>
void Fetching(PanelTypes type, Fill fill, Placement placement = {})
{
    Custom(type, [=] { return detail::FetchThenCreate<T, Opcode>(fill, placement); });
}

/// Waits until `condition()` holds, then creates a T and calls `fill(T&)`.
template <class T, std::invocable<T&> Fill>
void Waiting(PanelTypes type, std::function<bool()> condition, Fill fill, Placement placement = {})
{
    Custom(type, [=] { return detail::WaitThenCreate<T>(condition, fill, placement); });
}

} // namespace kestrova::Providers
