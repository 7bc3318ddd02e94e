#pragma once

#include "core/Cancellation.h"
#include "core/Task.h"
#include "protocol/Catalogue.h"

namespace kestrova {

/// Signs in on every connection with the stored token, or opens the sign-in screen, and keeps the token that a sign-in
/// brings. The game scene makes it when the version gate has opened.
class AuthenticationManager : public QObject
{
public:
    AuthenticationManager();

    /// At every successful authentication, just before Home is opened.
    static inline Event<> Authenticated;

private:
    template <Opcodes... SignIn>
    void StoreTokensOf();
    Task<> Authenticate();
    void OnAuthentication(std::optional<bool> accepted, ErrorByte error);

    QString _udId;
    CancellationSource _attempt;
};

} // namespace kestrova
