#include "devserver/handlers/Router.h"
#include "devserver/views/CustomisationViews.h"
#include "devserver/views/RankingViews.h"
#include "protocol/ErrorCodes.h"

namespace kestrova::devserver {

namespace {

// The asked-for user, or the caller when none is named.
const Account* Whose(const Caller& call, const std::optional<Guid>& userId)
{
    return userId ? call.world.accounts.WithId(*userId) : &call.User();
}

void ListEmblemParts(const Call<Opcodes::GetArmaData>& call)
{
    call.Answer(EmblemOffer(call.world, call.User()));
}

void SetEmblem(const Call<Opcodes::SetArmaData>& call)
{
    if (!ChooseEmblem(call.User(), call.request))
        return call.Refuse(JerseyErrorCodes::SetJersey);
    call.Answer(true);
}

void GetEmblem(const Call<Opcodes::GetUserEmblemByUserId>& call)
{
    // A team without an account wears on its profile the crest of its rows.
    if (const auto emblem = AccountlessEmblem(call.world, call.request))
        return call.Answer(*emblem);
    const Account* account = Whose(call, call.request);
    if (!account)
        return call.Refuse(JerseyErrorCodes::GetJerseyByUserId);
    call.Answer(EmblemRecord(call.world, *account));
}

void ListStadiums(const Call<Opcodes::GetStadiums>& call)
{
    call.Answer(StadiumList(call.world, call.User(), call.connection.language));
}

// The earlier stadium message, which carries nothing back: it only says whether the user is known.
void CheckStadiumOwner(const Call<Opcodes::GetStadiumByUserId>& call)
{
    if (!Whose(call, call.request))
        return call.Refuse(StadiumErrorCodes::GetStadiumByUserId);
    call.Answer(NoData{});
}

void ListStadiumParts(const Call<Opcodes::GetStadiumData>& call)
{
    call.Answer(StadiumOffer(call.world, call.User()));
}

void SetStadium(const Call<Opcodes::SetStadiumData>& call)
{
    if (!ChooseStadium(call.User(), call.request))
        return call.Refuse(StadiumErrorCodes::SetStadium);
    call.Answer(true);
}

void GetStadium(const Call<Opcodes::GetUserStadiumLogoByUserId>& call)
{
    const Account* account = Whose(call, call.request);
    if (!account)
        return call.Refuse(StadiumErrorCodes::GetStadiumByUserId);
    call.Answer(StadiumRecord(call.world, *account));
}

// The profile wizard's choice is the client's own record of places in its pictures; it is kept as it came.
void SetWizardChoice(const Call<Opcodes::SetNewStadium>& call)
{
    call.User().looks.wizard = Encode(call.request);
    call.Answer(true);
}

void GetWizardChoice(const Call<Opcodes::GetNewStadium>& call)
{
    const QByteArray& stored = call.User().looks.wizard;
    if (!stored.isEmpty())
        return call.Answer(Decode<PanelProfileCustomizationData>(stored));
    const CustomizeData none{.FirstImageIndex = 0};
    call.Answer(PanelProfileCustomizationData{none, none, none});
}

} // namespace

void AddCustomisationHandlers(Router& router)
{
    router.Add(ListEmblemParts);
    router.Add(SetEmblem);
    router.Add(GetEmblem);
    router.Add(ListStadiums);
    router.Add(CheckStadiumOwner);
    router.Add(ListStadiumParts);
    router.Add(SetStadium);
    router.Add(GetStadium);
    router.Add(SetWizardChoice);
    router.Add(GetWizardChoice);
}

} // namespace kestrova::devserver
