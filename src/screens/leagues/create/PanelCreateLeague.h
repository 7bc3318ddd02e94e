#pragma once

#include "engine/controls/Controls.h"
#include "ui/panels/base/StandalonePanel.h"
#include "ui/panels/data/LeaguePanelData.h"

namespace kestrova {

/// Creates a league, or lets its owner rename it, change its slogan or password, or delete it. The server decides
/// what a name or a password may be; the screen checks only that a name is there and that a password is repeated.
class PanelCreateLeague : public StandalonePanel
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(InputField, ifLeagueName)
    FIELD(InputField, ifLeagueDetail)
    FIELD(InputField, ifPassword)
    FIELD(InputField, ifPasswordRepeat)
    FIELD(Button, btnCreateLeague)
    FIELD(Button, btnUpdateLeague)
    FIELD(Button, btnDeleteLeague)
    FIELD(Button, btnBack)
    FIELD(Label, txtSettingsOrCreateLeague)

public:
    static constexpr const char* LEAGUE_ERROR_DESC = "TXT_DIALOG_PANEL_LEAGUE_ERROR_{0}";

    /// Tells that the server refused a change to a league (its settings, its deletion, its members) by `error`: in
    /// that code's own words, or in those of any refusal.
    static void ShowLeagueRefusal(std::uint8_t error);

    bool NavbarEnabled() const override { return true; }
    LeagueState State() const { return Variant() == 1 ? LeagueState::Legend : LeagueState::Default; }

    /// Create mode, or the settings of the league that it names.
    void SetData(const ReceiveDataCreateLeague& data);
    /// What the providers do: the mode, then the name and slogan to show.
    void Open(const PanelCreateLeagueProvider::Data& data);

    Guid CurrentLeagueId() const { return _currentLeagueId; }
    QString CurrentLeagueName() const { return _currentLeagueName; }
    QString CurrentLeagueDetail() const { return _currentLeagueDetail; }

    /// True after a league was updated or deleted, false when the user goes back.
    Event<bool> IsLeagueUpdated;
    /// After a league was created, with a row for it.
    static inline Event<ReceiveDataMyLeagues> Created;

protected:
    void Registration() override;
    void OnStart() override;

private:
    void OnNameChanged(const QString& name);
    void CreateLeague();
    Task<> Create(SendDataCreateLeague league);
    Task<> UpdateLeague();
    Task<> DeleteLeague();
    void GoBack();
    void OnCreated(const std::optional<Guid>& id, std::optional<std::uint8_t> error);
    void OnUpdated(const std::optional<bool>& answer, std::optional<std::uint8_t> error);
    void OnDeleted(const std::optional<bool>& answer, std::optional<std::uint8_t> error);

    ReceiveDataCreateLeague _data;
    Guid _currentLeagueId;
    QString _currentLeagueName;
    QString _currentLeagueDetail;
};

} // namespace kestrova
