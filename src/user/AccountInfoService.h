#pragma once

#include "core/Cancellation.h"
#include "core/Service.h"
#include "core/Task.h"
#include "protocol/ErrorCodes.h"
#include "protocol/records/AccountRecords.h"

namespace kestrova {

/// The server refused to read or save the account.
class AccountInfoServiceException : public Error
{
public:
    AccountInfoServiceException(SetAccountInfoErrorCodes code, const char* activity)
        : Error("Error({0}) while {1} account data", code, activity), errorCode(code)
    {}

    SetAccountInfoErrorCodes errorCode;
};

/// Reads, caches and saves the user's account form. A request is cancelled when the connection drops.
class AccountInfoService : public Service<AccountInfoService>
{
public:
    /// Fetches the form's lookup lists, once per run, and the account. Await it before showing the form: it joins a
    /// start that is under way, and repeats one that has failed.
    Task<> Init();
    bool IsReady() const { return _start && _start->Succeeded(); }
    /// Forgets the account, for a restart or a sign-out.
    void Dispose();

    /// The cached account, or a fresh one when there is none or the account has changed its kind since.
    Task<ReceiveSendDataSetAccountInfo> GetAccountInfo();
    Task<ReceiveSendDataSetAccountInfo> FetchAccountInfo();
    /// Leaves the cache as it is: fetch again afterwards.
    Task<DataProfileUpdate> SendAccountInfo(ReceiveSendDataSetAccountInfo account);

private:
    Task<> Start(CancellationToken token);

    std::optional<ReceiveSendDataSetAccountInfo> _account;
    std::optional<Task<>> _start;
    bool _listsRequested = false;
    CancellationSource _session;
};

} // namespace kestrova
