#pragma once

#include "core/Format.h"

#include <stdexcept>

namespace kestrova {

/// Ends one operation. Whatever started the operation (an event, a task, a frame step) logs it and carries on.
class Error : public std::runtime_error
{
public:
    template <class... Args>
    explicit Error(const QString& pattern, const Args&... args)
        : std::runtime_error(Format(pattern, args...).toStdString())
    {}
};

class TimeoutError : public Error
{
public:
    TimeoutError() : Error("The operation timed out.") {}
};

/// Ends an operation quietly. It is no Error, so `catch (const Error&)` lets it pass.
class OperationCanceled : public std::exception
{
public:
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

/// What an optional or a pointer holds; an Error naming `what` if it holds nothing.
template <class Holder>
decltype(auto) Require(Holder&& holder, const char* what)
{
    if (!holder)
        throw Error("{0} is absent", what);
    if constexpr (std::is_rvalue_reference_v<decltype(*std::forward<Holder>(holder))>)
        return std::remove_cvref_t<decltype(*holder)>(*std::forward<Holder>(holder));
    else
        return *holder;
}

/// The message of `error` and of those nested in it, from the outermost to the innermost.
QString AllInnerExceptionMessages(const std::exception& error);

/// Logs `error` unless it is a cancellation.
void ReportError(const std::exception_ptr& error) noexcept;

/// Runs `work`; an error is logged and goes no further.
template <class Work>
void Guarded(Work&& work) noexcept
{
    try {
        work();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

} // namespace kestrova
