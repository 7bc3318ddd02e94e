#pragma once

#include "core/Service.h"
#include "core/Task.h"
#include "foundation/lookup/ServerFetchException.h"

namespace kestrova {

/// A value that is fetched from the server on first demand and then served from memory for the rest of the run.
/// Callers share a fetch that is under way, and its ServerFetchException.
template <class Helper, class Value>
class Lookup : public Service<Helper>
{
public:
    /// An empty value when the server has none; it is then asked again the next time.
    static Task<Value> Get() { return Self().HeldOrFetched(); }

    /// Asks the server even if a value is held.
    static Task<> Fetch()
    {
        Lookup& self = Self();
        if (!self._fetching || self._fetching->IsDone())
            self._fetching = self.Refresh();
        return *self._fetching;
    }

protected:
    /// Sends forced: one fetch runs at a time, and a retry may follow its failure at once.
    virtual Task<std::optional<Value>> Request() = 0;

    const std::optional<Value>& Held() const { return _held; }

private:
    static Lookup& Self() { return *Service<Helper>::Instance(); }

    Task<Value> HeldOrFetched()
    {
        if (!_held)
            co_await Fetch();
        co_return _held.value_or(Value());
    }

    Task<> Refresh()
    {
        try {
            _held = co_await Request();
        } catch (const ServerFetchException&) {
            _held.reset();
            throw;
        } catch (const OperationCanceled&) {
            throw ServerFetchException(std::nullopt);
        }
    }

    std::optional<Value> _held;
    std::optional<Task<>> _fetching;
};

} // namespace kestrova
