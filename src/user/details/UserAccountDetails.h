#pragma once

#include "core/Property.h"
#include "protocol/Record.h"

namespace kestrova {

/// The user's name, registration date and partner fuel card.
class UserAccountDetails
{
public:
    OBSERVED_PROPERTY(QString, Username, UsernameChanged)
    /// Whether the user has used the right to change the name.
    PROPERTY(bool, IsUsernameChanged)
    PROPERTY(DateTime, RegistrationDate)

    /// The number of the fuel card while one is linked.
    OBSERVED_PROPERTY(OptionalText, ViRivoIntegration, ViRivoIntegrationChanged)
    PROPERTY(OptionalText, ViRivoPlateNo)
    OBSERVED_PROPERTY(bool, HasRightToRemoveCard, HasRightToRemoveViRivoChanged, true)

    /// Whether the player has asked for this week's fuel purchases in this run, so that their budget shows at once
    /// rather than waiting for Home. The entry screen clears it.
    PROPERTY(bool, PartnerCardCheck, false)
    bool HasPartnerCard() const { return !Text(ViRivoIntegration()).isEmpty(); }
};

} // namespace kestrova
