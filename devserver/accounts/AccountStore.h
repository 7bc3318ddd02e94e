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
    // Throws when the file exists but cannot be read, rather than overwrite it later.
    explicit AccountStore(const QString& dataDir);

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
    void SetSeason(const Season& season)
    {
        _playedWeeks = season.PlayedWeeks();
        _keptWeeks = season.KeptWeeks();
    }

    // Writes the file when its content would change.
    void Save();

private:
    JsonFile _file;
    std::list<Account> _accounts;
    int _playedWeeks;
    std::vector<KeptWeek> _keptWeeks;
};

} // namespace kestrova::devserver
