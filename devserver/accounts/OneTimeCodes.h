#pragma once

#include <QDateTime>

#include <map>

namespace kestrova::devserver {

enum class CodeVerdict
{
    Accepted,
    Wrong,
    Expired,
    NotIssued
};

// The codes, of four digits unless told otherwise, that a real server would send by SMS or e-mail.
class OneTimeCodes
{
public:
    // Replaces the recipient's earlier code.
    QString Issue(const QString& recipient, std::chrono::seconds lifetime, int digits = 4);
    // An accepted code is used up, and so is one that was guessed at too often.
    CodeVerdict Check(const QString& recipient, const QString& code);
    QString Last() const { return _last; }

private:
    struct Issued
    {
        QString code;
        QDateTime expiry;
        int attemptsLeft = 5;
    };

    std::map<QString, Issued> _issued;
    QString _last;
};

} // namespace kestrova::devserver
