/*
 * Turns exceptions into log lines and announces them to the listeners of
 * `UnhandledErrors::Reported`.
 */
#include "core/Error.h"

#include "core/Log.h"
#include "core/UnhandledErrors.h"

#include <QScopedValueRollback>

namespace kestrova {

QString AllInnerExceptionMessages(const std::exception& error)
{
    try {
        // This throws the nested exception, if there is one, and the recursion descends into it;
        // otherwise control reaches the last line.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return ToText(error) + "\n\t->\t" + AllInnerExceptionMessages(inner);
    } catch (...) {
    }
    return ToText(error);
}

void ReportError(const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return;
    } catch (const std::exception& failure) {
        Log::Error("Unhandled error: {0}", AllInnerExceptionMessages(failure));
    } catch (...) {
        Log::Error("Unhandled error of an unknown kind");
    }

    // An error of a listener comes back here, and must not be announced in its turn.
    static bool announcing = false;
    if (announcing)
        return;
    // The rollback clears the flag on leaving, so that the next separate error is announced again.
    const QScopedValueRollback guard(announcing, true);
    UnhandledErrors::Reported.Raise(error);
}

} // namespace kestrova
