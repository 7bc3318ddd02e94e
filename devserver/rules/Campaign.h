#pragma once

#include <cstdint>

namespace kestrova::devserver {

// The partner's campaign that the missions offer: a promotion code of its own, good once a week for budget.
inline constexpr int CampaignMissionNumber = 100;
inline constexpr auto CampaignCode = "PINAR50";
inline constexpr std::int64_t CampaignGift = 500'000;

} // namespace kestrova::devserver
