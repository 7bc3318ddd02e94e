/*
 * Plays the web services that the client calls: pictures, guides, live matches, rates, prices,
 * purchases, mail links and a few fixed pages. ServeWebService picks a handler by method and by
 * the first part of the path, and each handler returns a complete WebAnswer. Most only read fixed
 * tables or draw something; ServePurchase and FollowMailLink act on the server's accounts. Unknown
 * paths give a 404, while bad purchases and mail links throw, which WebServer turns into a 400.
 */
#include "devserver/web/WebServices.h"

#include "devserver/World.h"
#include "devserver/accounts/Credentials.h"
#include "devserver/pictures/Pictures.h"
#include "devserver/rules/Products.h"
#include "devserver/web/Guides.h"
#include "devserver/web/LiveMatchWidget.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace kestrova::devserver {

namespace {

// The picture is a path below /pictures/ without its .svg. All four values are filled in by one
// arg call, so a percent sign in one of them is not taken for a placeholder. They are inserted as
// HTML, without escaping.
WebAnswer ServePage(const char* picture, const char* title, const char* turkish, const char* english)
{
    const QString page = R"(<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>%2</title><body style="background:#0A1322;color:#F4F7FC;font-family:sans-serif;text-align:center">
<img src="/pictures/%1.svg" style="max-width:100%" alt=""><h1>%2</h1><p lang="tr">%3</p><p lang="en">%4</p>)";
    return {200, page.arg(picture, title, turkish, english).toUtf8(), "text/html; charset=utf-8"};
}

constexpr auto StorePage = R"(<!doctype html><meta charset="utf-8"><title>Kestrova</title>
<h1>Kestrova</h1><p>A release build opens the game's page in the app store here.</p>)";

// The browser does all the work: inside the handler `value` is the text area's own text and
// `shown` is the element with that id. A parse error is shown in place of the result.
constexpr auto JsonViewerPage = R"page(<!doctype html><meta charset="utf-8"><title>JSON viewer</title>
<textarea placeholder="Paste JSON here" rows="8" style="width:100%"
  oninput="try { shown.textContent = JSON.stringify(JSON.parse(value), null, 2) } catch (e) { shown.textContent = e }">
</textarea><pre id="shown"></pre>)page";

WebAnswer JsonAnswer(const QJsonObject& object)
{
    return WebAnswer::Json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

WebAnswer ServePicture(const QString& path)
{
    const auto picture = DrawPicture(path);
    return picture ? WebAnswer{200, picture->toUtf8(), "image/svg+xml"} : WebAnswer::NotFound();
}

// Gives how much of each currency one unit of the base buys, by way of the lira: for USD that is
// 40 / 1 = 40 TRY and 40 / 50 = 0.8 EUR.
WebAnswer ServeRates(const QString& base)
{
    static const std::map<QString, double> InLira = {{"TRY", 1}, {"USD", 40}, {"EUR", 50}, {"GBP", 55}};
    // The caller passes the last part of the path, which for plain /rates is "rates" itself; that
    // stands for the lira.
    const auto found = InLira.find(base == "rates" ? "TRY" : base);
    if (found == InLira.end())
        return WebAnswer::NotFound();
    QJsonObject rates;
    for (const auto& [currency, lira] : InLira)
        rates[currency] = found->second / lira;
    return JsonAnswer({{"base", found->first}, {"rates", rates}});
}

WebAnswer ServePrices()
{
    QJsonObject prices;
    for (const Product& product : Products())
        prices[product.id] = PriceOf(product);
    return JsonAnswer(prices);
}

WebAnswer ServePurchase(DevServer& server, const QByteArray& body)
{
    // A body that is not a JSON object reads as an empty one, and a missing field as an empty
    // string, so no separate check for broken JSON is made.
    const QJsonObject order = QJsonDocument::fromJson(body).object();
    const auto userId = Guid::Parse(order["userId"].toString());
    // Purchase runs only once the user id has parsed. The transaction id below is new for each
    // call and is not stored here.
    if (!userId || !server.Purchase(*userId, order["productId"].toString()))
        throw std::runtime_error("a purchase needs a known userId and productId");
    return JsonAnswer({{"transactionId", Guid::NewGuid().ToString()}});
}

// The links of the e-mails that the console prints.
WebAnswer FollowMailLink(World& world, const QString& purpose, const QUrlQuery& query)
{
    // Full decoding matters for the e-mail and the password: the default form leaves some
    // characters percent-encoded, such as the percent sign itself.
    Account* account = world.accounts.WithEmail(query.queryItemValue("email", QUrl::FullyDecoded));
    // The code is checked under the purpose joined with the account's id, so the purpose in the
    // path must be the one that the code was issued for. An unknown e-mail and a wrong code give
    // the same message.
    if (!account ||
        world.codes.Check(purpose + account->id.ToString(), query.queryItemValue("code")) != CodeVerdict::Accepted)
        throw std::runtime_error("this link is not valid");
    // Both kinds of link mark the e-mail as verified; a password reset also replaces the hash.
    // Save comes after both changes, so they are stored together.
    account->emailVerified = true;
    if (purpose == "reset-password")
        account->passwordHash = HashPassword(query.queryItemValue("password", QUrl::FullyDecoded));
    world.accounts.Save();
    return {200, "Done. You can sign in now.\n"};
}

// The pictures of the budget screen's rows, by the names that the client asks for.
WebAnswer ServeBudgetPicture(const QString& name)
{
    static const QHash<QString, QString> motifs{{"tribune", "flame-gold"},
                                                {"oracle", "star-sky"},
                                                {"women_league", "crown-violet"},
                                                {"virivo", "drop-coral"},
                                                {"ads", "bolt-sky"},
                                                {"quiz", "wand-violet"},
                                                {"daily", "sun-gold"},
                                                {"cup_marathon", "trophy-gold"},
                                                {"dailyquestion", "check-sky"}};
    const auto motif = motifs.constFind(name);
    return motif == motifs.cend() ? WebAnswer::NotFound() : ServePicture("icons/" + *motif + ".svg");
}

} // namespace

WebAnswer ServeWebService(DevServer& server, const WebRequest& request, const QUrlQuery& query)
{
    // The part between the first two slashes: /pictures/cards/a.svg gives "pictures".
    const QString service = request.path.section('/', 1, 1);
    // POST is settled completely in this block, so none of the pages below ever answers one.
    if (request.method == "POST") {
        if (request.path == "/push/hardal")
            return WebAnswer::Json("{}");
        return service == "purchase" ? ServePurchase(server, request.body) : WebAnswer::NotFound();
    }
    if (service == "pictures") {
        // A spread address's "fresh-N/" and a long list's "many/N/" only make the address new.
        QString path = request.path.section('/', 2);
        // The order of the two steps counts: fresh-3/many/20/icons/a.svg becomes
        // many/20/icons/a.svg and then icons/a.svg. With many/ in front, the fresh- part would
        // stay in the path.
        if (path.startsWith("fresh-"))
            path = path.section('/', 1);
        if (path.startsWith("many/"))
            path = path.section('/', 2);
        return ServePicture(path);
    }
    if (request.path == "/EventImages/Quiz.png")
        return ServePicture("icons/star-gold.svg");
    // Cuts the name at its first dot, whatever the extension: daily.png becomes "daily".
    if (service == "budget_management")
        return ServeBudgetPicture(request.path.section('/', 2).section('.', 0, 0));
    // For /guides/tr/budget the name is "budget". Any language other than "tr" gives the English
    // guide.
    if (service == "guides")
        return ServeGuide(request.path.section('/', 3), request.path.section('/', 2, 2) == "tr");
    if (request.path.startsWith("/client/LiveMatchWidget"))
        return ServeLiveMatchWidget(server.State(), request.path, query);
    if (service == "geo")
        return JsonAnswer({{"ip", "203.0.113.7"}, {"country", "TR"}, {"city", "Istanbul"}});
    // Has to stand before the plain answer below, which takes every other request for "ip". Both
    // give the same address as "geo".
    if (service == "ip" && query.queryItemValue("format") == "json")
        return JsonAnswer({{"ip", "203.0.113.7"}});
    if (service == "ip")
        return {200, "203.0.113.7"};
    if (service == "rates")
        return ServeRates(request.path.section('/', -1));
    if (service == "remote-config") {
        return JsonAnswer({{"store_button_config", true},
                           {"player_suggestion", true},
                           {"squad_save_button", true},
                           {"ramadan_event_config", QJsonObject{{"isActive", false}, {"expireDate", 0}}}});
    }
    if (service == "products")
        return ServePrices();
    if (service == "confirm-email" || service == "reset-password")
        return FollowMailLink(server.State(), service, query);
    // The whole path is compared, so `service` can only be one of the two names here and is enough
    // to choose the page.
    if (request.path == "/store" || request.path == "/json-viewer")
        return {200, service == "store" ? StorePage : JsonViewerPage, "text/html; charset=utf-8"};
    if (request.path == "/pages/recap")
        return ServePage("cards/trophy-gold", "Kestrova", "Sezonun bitti, yenisi başlıyor. Kadronu kur!",
                         "The season is over and the next one starts. Build your squad!");
    if (request.path == "/pages/partner")
        return ServePage("cards/drop-sky", "Pınarbaşı", "Doksan dakika ferahlık.", "Fresh for all ninety minutes.");
    return WebAnswer::NotFound();
}

} // namespace kestrova::devserver
