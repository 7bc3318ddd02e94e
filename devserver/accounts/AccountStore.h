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
    // Throws when the file exists but its accounts cannot be read, rather than overwrite it later. What it keeps of
    // the season is set aside when it cannot be read, which SetAside tells.
    explicit AccountStore(const QString& dataDir);
    const QString& SetAside() const { return _setAside; }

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
    JsonFile _file;
    std::list<Account> _accounts;
    int _playedWeeks;
    std::vector<KeptWeek> _keptWeeks;
    std::optional<OpenWeek> _openWeek;
    QString _setAside;
};

} // namespace kestrova::devserver
