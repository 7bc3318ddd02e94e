/*
 * Renders the live match widget as plain HTML, with no script. ServeLiveMatchWidget reads
 * language, token and match id from the path, checks the token, and looks the match up among those
 * that LiveMatches gives for the present time. MatchPage then turns it into a scoreboard and a
 * list of goals and ticker lines. Nothing is kept between requests: the page reloads itself and is
 * built anew each time.
 */
#include "devserver/web/LiveMatchWidget.h"

#include "devserver/Time.h"
#include "devserver/views/LiveMatchViews.h"

namespace kestrova::devserver {

namespace {

// The refresh tag loads the same address again every 30 seconds, which is what moves the minute
// and the score on.
constexpr auto PageHead = R"(<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<meta http-equiv="refresh" content="30"><title>Kestrova</title><style>
body{margin:0;padding:14px 17px;background:#131F35;color:#9AABC7;font:14px/1.45 Inter,sans-serif;text-align:center}
.teams{display:flex;align-items:center;justify-content:space-between;color:#F4F7FC;font-weight:600}
.teams>div{width:38%}.teams img{width:44px;height:44px;display:block;margin:0 auto 4px}
.score{font:700 30px/1.2 'League Spartan',sans-serif;color:#B8F23D}.minute{font:700 14px/1.4 Inter,sans-serif;color:#FF6B6B}
ul{list-style:none;padding:0;margin:12px 0 0;text-align:left}li{padding:6px 10px;margin-bottom:6px;
border-radius:9px;background:#1C2B47}::-webkit-scrollbar{width:0}</style>)";

// Makes text fit for element content and for attributes in double quotes. Single quotes are not
// escaped, so an attribute that holds such text must be written with double quotes.
QByteArray Escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray Say(bool turkish, const char* tr, const char* en)
{
    return turkish ? tr : en;
}

// What the ticker says at each quarter hour.
constexpr std::pair<const char*, const char*> Ticker[] = {
    {"Oyun dengede, iki takım da pozisyon arıyor.", "An even game, both sides looking for an opening."},
    {"Ev sahibi baskıyı artırdı, korner kazandı.", "The home side pile on the pressure and win a corner."},
    {"Devre arası. Oyuncular soyunma odasında.", "Half time. The players head for the dressing room."},
    {"İkinci yarıda tempo yükseldi.", "The tempo rises after the break."},
    {"Konuk takım kontra atakta etkili.", "The visitors look dangerous on the break."},
    {"Son dakikalara girildi, tribünler ayakta.", "Into the closing minutes, and the stands are on their feet."},
};

QByteArray MatchPage(const LiveMatch& match, bool turkish)
{
    const ReceiveDataWeeklyFixtures& record = match.record;
    QByteArray state;
    // Minute 0 is tested first, so it reads as not started whatever isEnded says. A running match
    // stops at 90: minute 93 is shown as 90'.
    if (match.minute == 0)
        state = Say(turkish, "Başlamadı", "Not started");
    else if (record.isEnded)
        state = Say(turkish, "Maç sonu", "Full time");
    else
        state = QByteArray::number(std::min(match.minute, 90)) + "'";

    QByteArray page = PageHead;
    page += "<div class=teams><div><img src=\"" + Escaped(Text(record.HomeTeamImageUrl)) + "\" alt=\"\">" +
            Escaped(match.homeName) + "</div><div class=score>" + QByteArray::number(record.homeTeamScore) + " - " +
            QByteArray::number(record.awayTeamScore) + "<div class=minute>" + state + "</div></div><div><img src=\"" +
            Escaped(Text(record.AwayTeamImageUrl)) + "\" alt=\"\">" + Escaped(match.awayName) + "</div></div><ul>";
    // The goals of the score and the ticker's quarter hours, the newest first.
    std::vector<std::pair<int, QByteArray>> lines;
    // Minute 15 takes entry 0 and minute 90 entry 5, the last one, so the cap at 90 also keeps the
    // index inside Ticker. At minute 50 the lines for 15, 30 and 45 are there.
    for (int minute = 15; minute <= std::min(match.minute, 90); minute += 15) {
        const auto& [tr, en] = Ticker[std::size_t(minute / 15 - 1)];
        lines.emplace_back(minute, Say(turkish, tr, en));
    }
    const auto addGoals = [&](const std::vector<int>& minutes, const QString& scorer) {
        for (const int minute : minutes)
            lines.emplace_back(minute, Say(turkish, "Gol! ", "Goal! ") + Escaped(scorer));
    };
    addGoals(match.homeGoals, match.homeName);
    addGoals(match.awayGoals, match.awayName);
    // The sort is stable, so lines of the same minute stay in the order they were added: ticker,
    // home goals, away goals.
    std::ranges::stable_sort(lines, std::greater{}, &std::pair<int, QByteArray>::first);
    for (const auto& [minute, text] : lines)
        page += "<li>" + QByteArray::number(minute) + "' " + text + "</li>";
    return page + "</ul>";
}

} // namespace

WebAnswer ServeLiveMatchWidget(World& world, const QString& path, const QUrlQuery& query)
{
    // For /client/LiveMatchWidget/1/TOKEN/MATCH this leaves 1, TOKEN and MATCH. Empty parts are
    // dropped, so a trailing slash changes nothing.
    const QStringList parts = path.section('/', 3).split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        // Only "0" means English; a missing lang gives an empty value and so Turkish. The language
        // part of a match's path follows the same rule.
        const bool turkish = query.queryItemValue("lang") != "0";
        return {200,
                PageHead + Say(turkish, "<p>Canlı izlemek için aşağıdan başlamış bir maç seç.</p>",
                               "<p>Pick a match that has kicked off below to follow it live.</p>"),
                "text/html; charset=utf-8"};
    }
    if (parts.size() != 3)
        return WebAnswer::NotFound();
    // The token is checked before the match is looked up, so an unknown token gets 403 whether or
    // not the match exists.
    if (!world.accounts.WithToken(parts[1]))
        return {403, "This page is for signed-in players.\n"};
    for (const LiveMatch& match : LiveMatches(world, Now()))
        if (match.record.matchId && match.record.matchId->ToString() == parts[2])
            return {200, MatchPage(match, parts[0] != "0"), "text/html; charset=utf-8"};
    return WebAnswer::NotFound();
}

} // namespace kestrova::devserver
