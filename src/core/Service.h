#pragma once

#include "core/TaskState.h"

#include <QObject>

#include <memory>
#include <vector>

namespace kestrova {

/// Gives a class an `Instance()` that finds its newest living object, or null. It owns nothing.
template <class T>
class Findable
{
public:
    static T* Instance() { return static_cast<T*>(_instance); }

    Findable(const Findable&) = delete;
    Findable& operator=(const Findable&) = delete;

protected:
    Findable() { _instance = this; }

    ~Findable()
    {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline Findable* _instance = nullptr;
};

/// A process-wide object: `class Language : public Service<Language>`. It owns subscriptions and coroutines, and is
/// itself owned by a ServiceStack.
template <class T>
class Service : public QObject, public Findable<T>
{};

/// Owns objects and destroys them in the reverse order of their making.
class ServiceStack
{
public:
    ServiceStack() = default;
    ServiceStack(const ServiceStack&) = delete;
    ~ServiceStack() { Clear(); }

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        T* service = new T(std::forward<Args>(args)...);
        _services.emplace_back(service, [](void* object) {
            if constexpr (std::is_base_of_v<QObject, T>)
                UnwindTasks(static_cast<T*>(object));
            delete static_cast<T*>(object);
        });
        return *service;
    }

    void Clear()
    {
        while (!_services.empty()) {
            const auto last = std::move(_services.back());
            _services.pop_back();
        }
    }

private:
    std::vector<std::unique_ptr<void, void (*)(void*)>> _services;
};

} // namespace kestrova
