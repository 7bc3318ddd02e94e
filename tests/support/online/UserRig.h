#pragma once

#include "net/ServerManager.h"
#include "support/online/OnlineRig.h"
#include "user/UserManager.h"
#include "user/UserServices.h"

namespace kestrova {

/// An OnlineRig with the user's services, to which it hands every initial data as the session does.
class UserRig : public OnlineRig
{
public:
    UserRig()
    {
        AddUserServices(services);
        user = UserManager::Instance();
        ServerManager::Instance()->RegisterHandler<Opcodes::GetInitialData>(
            &owner, [this](const std::optional<ReceiveDataInitial>& data) {
                initialData = *data;
                user->SetInitialData(*data);
            });
    }

    UserManager* user = nullptr;
    ReceiveDataInitial initialData;
};

} // namespace kestrova
