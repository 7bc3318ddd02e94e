#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"

namespace kestrova {

/// One step of a sequence. Its task completes when what it waits for has happened, or ends with the token.
class SequenceItem
{
public:
    virtual ~SequenceItem() = default;
    virtual Task<> ExecuteAsync(CancellationToken cancellationToken) = 0;
};

/// A short script of steps, awaited one after another. Only its newest run goes on.
class Sequence
{
public:
    /// A null entry is skipped.
    using Items = std::vector<std::shared_ptr<SequenceItem>>;

    explicit Sequence(Items items = {}) : _items(std::move(items)) {}
    Sequence(const Sequence&) = delete;
    ~Sequence() { Cancel(); }

    /// Fails when a step fails. A cancelled run ends as a finished one does.
    Task<> ExecuteAsync();
    /// Starts a run whose failure is only logged.
    void Execute() { ExecuteAsync(); }
    void Cancel() { _runs.Cancel(); }

private:
    static Task<> Run(Items items, CancellationToken token);

    Items _items;
    CancellationSource _runs;
};

} // namespace kestrova
