#pragma once

#include "core/Service.h"
#include "session/GameManager.h"

namespace kestrova {

/// The referral number that the server has verified. It outlasts the entry panel, which every other screen replaces.
class Referral : public Service<Referral>
{
public:
    /// Lets the coming sign-up carry the number, if there is one.
    void RefCodeRegistration() const
    {
        if (!userRefNo.isEmpty())
            GameManager::Instance()->SetUserRefCodeRegister(userRefNo);
    }

    QString userRefNo;
};

} // namespace kestrova
