#pragma once

#include "devserver/accounts/Account.h"
#include "devserver/accounts/JsonFile.h"
#include "devserver/season/Season.h"

#include <functional>
#include <list>

namespace kestrova::devserver {

// The accounts, and how far the season has come, kept in one file of the data folder.
class AccountStore
{
public:
    // Throws when the file exists but its accounts cannot be read, rather than overwrite it later. Each part that it
    // keeps of the season (the weeks played, the open week's calendar) is read on its own and set aside alone when it
    // cannot be read, which SetAside tells.
    explicit AccountStore(const QString& dataDir);
    const QString& SetAside() const { return _setAside; }
    // Copies what the file kept of the season, as it was, beside the file, before a save leaves out what was set
    // aside. The copy's path; nothing when the file kept no season or there is no folder.
    std::optional<QString> CopySeasonAside() const;

    // Accounts keep their address for as long as the store lives.
    Account& Create(RegistrationTypes registration);
    QString IssueToken(Account& account);

    Account* Find(const std::function<bool(const Account&)>& matches);
    Account* WithId(const Guid& id);
    void ForEach(const std::function<void(const Account&)>& visit) const;
    Account* WithToken(const QString& token);
    Account* WithEmail(const QString& email);

    int PlayedWeeks() const { return _playedWeeks; }
    const std::vector<KeptWeek>& KeptWeeks() const { return _keptWeeks; }
    const std::optional<OpenWeek>& OpenWeekKept() const { return _openWeek; }
    void SetSeason(const Season& season)
    {
        _playedWeeks = season.PlayedWeeks();
        _keptWeeks = season.KeptWeeks();
        _openWeek = season.Open();
    }

    // Writes the file when its content would change.
    void Save();

private:
    // False, and told in SetAside, when the part is there but cannot be read.
    bool ReadPart(const nlohmann::json& document, const char* name,
                  const std::function<void(const nlohmann::json&)>& read);

    JsonFile _file;
    std::list<Account> _accounts;
    int _playedWeeks;
    std::vector<KeptWeek> _keptWeeks;
    std::optional<OpenWeek> _openWeek;
    QString _setAside;
    nlohmann::json _seasonAsRead = nlohmann::json::object();
};

} // namespace kestrova::devserver
