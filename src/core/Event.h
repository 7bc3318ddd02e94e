#pragma once

#include "core/Error.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kestrova {

namespace detail {

struct Subscriber
{
    QPointer<const QObject> owner;
    bool once = false;
    /// Cancelled, unsubscribed or spent; the owner may live on.
    bool ended = false;
    bool IsLive() const { return !ended && !owner.isNull(); }
};

/// Binds a lambda, or a member function of `owner`, that takes either all the arguments or none.
template <class... Args, class Owner, class Handler>
std::function<void(const Args&...)> BindHandler(Owner* owner, Handler handler)
{
    return [owner, handler = std::move(handler)](const Args&... args) mutable {
        (void)owner;
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Owner*, const Args&...>)
                (owner->*handler)(args...);
            else
                (owner->*handler)();
        } else if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
            handler(args...);
        } else {
            handler();
        }
    };
}

} // namespace detail

/// Ends a subscription before its owner does. It may be dropped, copied and cancelled any number of times.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Subscriber> subscriber) : _subscriber(std::move(subscriber)) {}

    void Cancel() const
    {
        if (const auto subscriber = _subscriber.lock())
            subscriber->ended = true;
    }

    bool IsActive() const
    {
        const auto subscriber = _subscriber.lock();
        return subscriber && subscriber->IsLive();
    }

private:
    std::weak_ptr<detail::Subscriber> _subscriber;
};

/// A synchronous event. Handlers run in subscription order, each until its owner is gone; an error in one is logged
/// and the next still runs. A handler added during a raise first runs at the next one.
template <class... Args>
class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `handler` is a lambda or a member function of `owner` (a coroutine too), taking all the arguments or none.
    template <class Owner, class Handler>
    Subscription Subscribe(Owner* owner, Handler handler)
    {
        return Add(owner, detail::BindHandler<Args...>(owner, std::move(handler)), false);
    }

    template <class Owner, class Handler>
    Subscription SubscribeOnce(Owner* owner, Handler handler)
    {
        return Add(owner, detail::BindHandler<Args...>(owner, std::move(handler)), true);
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const QObject* owner)
    {
        for (const auto& entry : _entries)
            if (entry->owner == owner)
                entry->ended = true;
    }

    void Clear()
    {
        for (const auto& entry : _entries)
            entry->ended = true;
        _entries.clear();
    }

    bool HasSubscribers() const
    {
        return std::any_of(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->IsLive(); });
    }

    /// The arguments and the list are copied, so a handler may destroy the event or what the arguments came from.
    void Raise(Args... args)
    {
        DropEnded();
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (!entry->IsLive())
                continue;
            if (entry->once)
                entry->ended = true;
            Guarded([&] { entry->handler(args...); });
        }
    }

    /// As `Raise`, but against the handlers of the moment it begins: one that ends during it still runs, unless its
    /// owner is gone.
    void RaiseToPresent(Args... args)
    {
        DropEnded();
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (entry->owner.isNull() || (entry->once && entry->ended))
                continue;
            entry->ended = entry->ended || entry->once;
            Guarded([&] { entry->handler(args...); });
        }
    }

private:
    struct Entry : detail::Subscriber
    {
        std::function<void(const Args&...)> handler;
    };

    Subscription Add(const QObject* owner, std::function<void(const Args&...)> handler, bool once)
    {
        DropEnded();
        _entries.push_back(std::make_shared<Entry>(Entry{{owner, once}, std::move(handler)}));
        return Subscription(_entries.back());
    }

    void DropEnded()
    {
        std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace kestrova
