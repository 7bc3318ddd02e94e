#pragma once

#include "protocol/Enumerations.h"
#include "screens/store/jokerbox/JokerBoxBall.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/headers/TitleHeaderView.h"

namespace kestrova {

/// The joker box: the player picks one of the closed balls, and the server says what it held.
class PanelJokerBox : public StandalonePanel, public ITitleHeader
{
    Q_OBJECT
    QML_ELEMENT
    FIELD_LIST(JokerBoxBall, balls)
    FIELD(Button, btnGetYourReward)
    /// Rises behind the balls once the reward is known.
    STATE(double, characterRise, CharacterRise, 0)
    /// A box that is not the free one has the green look.
    STATE(bool, isFree, IsFree, true)
    /// The reward is known.
    STATE(bool, revealed, Revealed, false)

public:
    bool NavbarEnabled() const override { return false; }
    TitleHeaderView::Data TitleHeaderData() override;
    void SetFree(bool isFree) { SetIsFree(isFree); }
    JokerRewardTypes RewardType() const { return _rewardType; }

protected:
    void Registration() override;

private:
    void OnBallPicked(JokerBoxBall* ball);
    void OnReward(JokerRewardTypes reward, std::optional<std::uint8_t> error);
    void ShowReward(JokerRewardTypes reward);
    void OnAnimationReport();
    void OnGetYourReward();
    Task<> ShowError(std::uint8_t error);

    QPointer<JokerBoxBall> _selectedBall;
    JokerRewardTypes _rewardType = JokerRewardTypes::SecondCaptain;
};

} // namespace kestrova
