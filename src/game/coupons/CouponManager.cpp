#include "game/coupons/CouponManager.h"

#include "core/Log.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "net/ServerManager.h"
#include "platform/Files.h"
#include "user/UserManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace kestrova {

namespace {

/// The codes that the coupon history has shown. A file that cannot be read counts as absent.
QJsonArray SeenCodes()
{
    const QString path = CalvrethHttpClient::FilePath() + UserManager::Instance()->UserId().ToString() + ".json";
    if (!QFile::exists(path))
        return {};
    try {
        return ParseJson(Files::Read(path))["list"].toArray();
    } catch (const Error& error) {
        Log::Warning("[CouponManager] The seen codes cannot be read: {0}", error.what());
        return {};
    }
}

} // namespace

void CouponManager::Initialize()
{
    Cleanup();
    ServerManager* server = ServerManager::Instance();
    _actionCouponServerListener = server->RegisterHandler<Opcodes::FreeKickGetCoupons>(this, &CouponManager::OnCoupons);
    server->Send<Opcodes::FreeKickGetCoupons>({.showLoading = false});
}

void CouponManager::OnCoupons(const std::optional<DataFreeKickCoupons>& answer, std::optional<bool> error)
{
    if (error.value_or(false))
        return;
    Cleanup();

    const QJsonArray seen = SeenCodes();
    const auto isNew = [&seen](const DataFreeKickCoupon& coupon) { return !seen.contains(Text(coupon.Code)); };
    OnNewCouponAvailable.Raise(answer && std::ranges::any_of(Items(answer->Coupons), isNew));
}

} // namespace kestrova
