#pragma once

#include "engine/controls/Picture.h"
#include "game/squad/model/JokerList.h"
#include "net/MyObject.h"

namespace kestrova {

/// The jokers of a past week: in colour those that its squad played, the others grey.
class PurchasedJokerController : public MyObject
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(Picture, jokerIcons)

public:
    /// What the icons stand for, in their order.
    static constexpr std::array Kinds{JokerRewardTypes::SecondCaptain,        JokerRewardTypes::GreatQuintet,
                                      JokerRewardTypes::ProtectionCard,       JokerRewardTypes::GoldenSubstitute,
                                      JokerRewardTypes::GoldenSubstitutePlus, JokerRewardTypes::SecondSquad};

    void CheckJokers(const JokerList& weeklyJokers);

protected:
    void OnShown() override;
};

} // namespace kestrova
