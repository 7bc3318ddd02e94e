#pragma once

#include "protocol/Enumerations.h"
#include "protocol/records/AnnouncementRecords.h"
#include "protocol/records/DailyLoginRecords.h"
#include "protocol/records/QuestionRecords.h"
#include "protocol/records/StoreRecords.h"

// What the store and the screens that hand out rewards open with.
namespace kestrova {

namespace PanelDailyLoginProvider {
struct Data
{
    DataDailyLoginPopup dailyLoginData{};
};
} // namespace PanelDailyLoginProvider

namespace PanelQuestionFreeJokerProvider {
struct Data
{
    DataQuestionAnswer dataQuestionFreeJoker{};
};
} // namespace PanelQuestionFreeJokerProvider

namespace PanelJokerBoxProvider {
struct Data
{
    bool isFree{};
};
} // namespace PanelJokerBoxProvider

namespace PanelSpecialOfferProvider {
struct Data
{
    OptionalList<DataBundle> bundleList{};
};
} // namespace PanelSpecialOfferProvider

namespace PanelLuckyBallProvider {
struct Data
{
    AnnouncementData dataAnnoucment{};
};
} // namespace PanelLuckyBallProvider

namespace PanelScrollStoreProvider {
struct Data
{
    ProductRefType ProductTypeToScroll{};
};
} // namespace PanelScrollStoreProvider

} // namespace kestrova
