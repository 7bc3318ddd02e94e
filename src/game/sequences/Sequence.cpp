/*
 * Awaits the steps in order under a token that is renewed for each run.
 */
#include "game/sequences/Sequence.h"

namespace kestrova {

Task<> Sequence::ExecuteAsync()
{
    return Run(_items, _runs.Renew());
}

// The items come by value, so the coroutine keeps its steps alive even if the Sequence is
// destroyed meanwhile.
Task<> Sequence::Run(Items items, CancellationToken token)
{
    try {
        for (const auto& item : items) {
            token.ThrowIfCancelled();
            if (item)
                co_await item->ExecuteAsync(token);
        }
    } catch (const OperationCanceled&) {
    }
}

} // namespace kestrova
