#pragma once

#include "core/Cancellation.h"
#include "engine/controls/Controls.h"
#include "game/adverts/IronSourceManager.h"
#include "protocol/records/BannerRecords.h"
#include "ui/panels/base/MyUI.h"

namespace kestrova {

/// A place for a picture that the server chooses and that leads to a screen or a web address. With nothing to show it
/// hides itself, and in some places the item that encloses it.
class ViewBannerSource : public MyUI, public IBannerCallbacks
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Picture, imgBanner)
    FIELD(QQuickItem, objLocalBanner)
    FIELD(Button, btnBanner)
    /// The place, as a BannerTypes number.
    SETTING(int, bannerTypes, -1)
    /// Tells several banners of one place apart.
    STATE(QString, dynamicBannerId, DynamicBannerId, QString())
    /// Whether the banner gives way under a finger, which it does not during the tutorial.
    STATE(bool, buttonEffect, ButtonEffect, true)

public:
    void SetBannerTypes(BannerTypes place) { bannerTypes = EnumNumber(place); }
    /// A definition to use instead of the user's list.
    void SetPrivateBanner(std::optional<DataBannerSource> banner) { _dataPrivateBanner = std::move(banner); }
    /// Chooses the definition and shows it. A cell whose owner has not called it by its start does so itself.
    void Init();

    void OnFailBanner(const AdError& error) override;
    void OnSuccessBanner(const AdInfo&) override {}

    /// After a tap has opened a screen of the app.
    Event<> OnBannerClicked;

protected:
    void Registration() override;
    void AfterInitialize() override;

private:
    BannerTypes Place() const { return static_cast<BannerTypes>(bannerTypes); }
    std::optional<DataBannerSource> FindDefinition() const;
    Task<> Show(CancellationToken token);
    void ShowLocal();
    void Hide();
    Task<> OnTapped();
    void ReportTap() const;
    /// The place and the dynamic id as analytics names them.
    QString ReportedName(const QString& separator = {}) const;

    static inline Event<> _advertFailed;

    std::optional<DataBannerSource> _dataPrivateBanner;
    std::optional<DataBannerSource> _data;
    /// What Hide() has hidden, for the next binding to show again.
    QList<QPointer<QQuickItem>> _hidden;
    CancellationSource _showing;
    bool _bound = false;
};

} // namespace kestrova
