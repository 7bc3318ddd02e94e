#pragma once

#include "protocol/records/CouponRecords.h"

#include <QJsonArray>

/// The codes that the coupon history last showed on this device, one file for each user.
namespace kestrova::CouponHistory {

/// "PlayerCodeData" in the data folder, followed by the user's id and ".json".
QString Path(const Guid& userId);
/// The stored codes; none when the file is absent or cannot be read.
QJsonArray Read(const Guid& userId);
/// Replaces the file with the codes in their order, an absent one as null. An Error if it cannot be written.
void Write(const Guid& userId, const std::vector<OptionalText>& codes);
/// The file's text: an object whose one member "list" holds the codes, two spaces deep, the codes four.
QByteArray Format(const std::vector<OptionalText>& codes);

} // namespace kestrova::CouponHistory
