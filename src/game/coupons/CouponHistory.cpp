/*
 * Keeps the seen coupon codes as a small JSON file for each user. Format builds the text by hand,
 * with JsonText for each code, and Write puts it in place of the old file; Read takes the same
 * "list" member back out.
 */
#include "game/coupons/CouponHistory.h"

#include "core/Log.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "platform/Files.h"

#include <QFile>
#include <QJsonDocument>

namespace kestrova {

namespace {

QByteArray JsonText(const OptionalText& code)
{
    if (!code)
        return "null";
    // A one-element array is the shortest way to Qt's escaping of a string.
    const QByteArray array = QJsonDocument(QJsonArray{*code}).toJson(QJsonDocument::Compact);
    // Cuts off the array's brackets and keeps the quotes: ["AB1"] has 7 characters, and the 5 from
    // index 1 are "AB1".
    return array.mid(1, array.size() - 2);
}

} // namespace

QString CouponHistory::Path(const Guid& userId)
{
    return CalvrethHttpClient::FilePath() + userId.ToString() + ".json";
}

QJsonArray CouponHistory::Read(const Guid& userId)
{
    const QString path = Path(userId);
    // A missing file is the normal state of a user without history, so it is not logged.
    if (!Files::IsThere(path))
        return {};
    try {
        // Far more than the codes that a player sees.
        return ParseJson(Files::ReadStored(path, 4 * 1024 * 1024))["list"].toArray();
    } catch (const Error& error) {
        Log::Warning("[CouponHistory] The seen codes cannot be read: {0}", error.what());
        return {};
    }
}

QByteArray CouponHistory::Format(const std::vector<OptionalText>& codes)
{
    QByteArray text = "{\n  \"list\": [";
    for (size_t index = 0; index < codes.size(); ++index)
        text += (index == 0 ? "\n    " : ",\n    ") + JsonText(codes[index]);
    // The closing bracket gets its own line after at least one code; without codes the list stays
    // on one line as [].
    text += codes.empty() ? "]\n}" : "\n  ]\n}";
    return text;
}

void CouponHistory::Write(const Guid& userId, const std::vector<OptionalText>& codes)
{
    Files::Replace(Path(userId), Format(codes));
}

} // namespace kestrova
