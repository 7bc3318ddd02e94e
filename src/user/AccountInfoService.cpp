#include "user/AccountInfoService.h"

#include "core/Async.h"
#include "core/Log.h"
#include "foundation/lookup/LookupLists.h"
#include "net/ServerFetchHelper.h"
#include "user/UserManager.h"
#include "user/state/UserIdentity.h"

namespace kestrova {

namespace {

constexpr int FETCH_RETRY_COUNT = 3;

template <class List>
Task<> FetchHelperWithRetry(const char* name)
{
    for (int tries = 0; tries < FETCH_RETRY_COUNT; ++tries) {
        try {
            co_await List::Fetch();
            co_return;
        } catch (const ServerFetchException&) {
        }
    }
    Log::Error("{0} fetch failed after {1} retries", name, FETCH_RETRY_COUNT);
}

template <class Answer>
void ThrowIfRefused(const Answer& answer, const char* activity)
{
    if (answer.HasError())
        throw AccountInfoServiceException(static_cast<SetAccountInfoErrorCodes>(*answer.error), activity);
}

} // namespace

Task<> AccountInfoService::Init()
{
    if (!_start || _start->Failed() || _start->IsCancelled())
        _start = Start(_session.Token());
    // Awaited rather than returned, so that a failure is logged when the caller drops its task.
    co_await *_start;
}

Task<> AccountInfoService::Start(CancellationToken token)
{
    if (!std::exchange(_listsRequested, true)) {
        co_await FetchHelperWithRetry<CountryHelper>("Country list");
        co_await FetchHelperWithRetry<GenderHelper>("Gender list");
        co_await FetchHelperWithRetry<SupportableTeamHelper>("Supportable team list");
        co_await FetchHelperWithRetry<CityHelper>("City list");
        co_await FetchHelperWithRetry<CarBrandsHelper>("Car brand list");
    }
    token.ThrowIfCancelled();
    co_await FetchAccountInfo();
}

void AccountInfoService::Dispose()
{
    _account.reset();
    _start.reset();
    _session.Renew();
}

Task<ReceiveSendDataSetAccountInfo> AccountInfoService::GetAccountInfo()
{
    // A guest who has linked the account since holds a verified number or a games account: the kept form predates it.
    const UserManager* user = UserManager::Instance();
    const bool current =
        _account && (!user || _account->registrationType == UserIdentity::Instance()->RegistrationType());
    return current ? Completed(*_account) : FetchAccountInfo();
}

Task<ReceiveSendDataSetAccountInfo> AccountInfoService::FetchAccountInfo()
{
    // Forced: several services ask at the start of a session, and the send gate would drop all but the first.
    const auto answer =
        co_await WithCancellation(ServerFetchHelper::Fetch<Opcodes::GetAccountInfo>({.force = true}), _session.Token());
    _account = answer.data;
    ThrowIfRefused(answer, "fetching");
    co_return Require(answer.data, "The account");
}

Task<DataProfileUpdate> AccountInfoService::SendAccountInfo(ReceiveSendDataSetAccountInfo account)
{
    const auto answer = co_await ServerFetchHelper::Fetch<Opcodes::SetAccountInfo>(account);
    ThrowIfRefused(answer, "saving");
    co_return Require(answer.data, "The answer to the save");
}

} // namespace kestrova
