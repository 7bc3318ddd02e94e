#include "core/Error.h"

#include "core/Log.h"

namespace kestrova {

void ReportError(const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& failure) {
        Log::Error("Unhandled error: {0}", failure);
    } catch (...) {
        Log::Error("Unhandled error of an unknown kind");
    }
}

} // namespace kestrova
