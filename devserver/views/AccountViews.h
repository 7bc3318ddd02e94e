#pragma once

#include "devserver/World.h"
#include "protocol/records/InitialDataRecords.h"

namespace kestrova::devserver {

DataOwnedJokers JokerRecord(const Account& account, int week);
// Whether the week's free joker is spent.
DataJokerUsages JokerUsages(const Account& account, int week);
// The key under which an account remembers that the week's free joker is spent.
QString FreeJokerKey(int week);
// The key under which an account keeps the week's joker box, earned by a right answer and spent by opening it.
QString JokerBoxKey(int week);
OrderedMap<Guid, VipStates> LegendWeeks(const Account& account);
ReceiveDataInitial InitialData(const World& world, const Account& account, AvailableLanguages language);

} // namespace kestrova::devserver
