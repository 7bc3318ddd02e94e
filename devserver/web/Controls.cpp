/*
 * Carries out the control requests that steer the development server, such as pushing messages,
 * forcing errors, slowing answers or moving deadlines. ServeControl takes the command's name from
 * the path, answers the log queries and the web override itself, and looks up the rest in the
 * Commands table. Each command reads its arguments through Parameters and then calls DevServer or
 * one of its helper controls. A bad argument or a failed command throws, and as nothing here
 * catches it, the exception passes to ServeControl's caller.
 */
#include "devserver/web/Controls.h"

#include "devserver/Time.h"
#include "devserver/World.h"
#include "devserver/front/FanLeagueControls.h"
#include "devserver/front/StoreControls.h"
#include "protocol/MessageJson.h"

namespace kestrova::devserver {

namespace {

// The query of a control request; asking for what is missing or malformed throws.
class Parameters
{
public:
    // Keeps a reference to the query, which must therefore outlive this object.
    explicit Parameters(const QUrlQuery& query) : _query(query) {}

    // Asks only whether the name is present, so a flag counts whatever its value: once=0 still
    // means once.
    bool Has(const char* name) const { return _query.hasQueryItem(name); }

    QString String(const char* name) const
    {
        if (!Has(name))
            throw std::runtime_error(std::string("the parameter '") + name + "' is missing");
        // Percent escapes are decoded, but a plus sign stays a plus and does not become a space.
        return _query.queryItemValue(name, QUrl::FullyDecoded);
    }

    int Number(const char* name) const
    {
        bool isNumber = false;
        // The whole text must be a decimal number within the range of int; "12x" or a larger value
        // fails.
        const int number = String(name).toInt(&isNumber);
        if (!isNumber)
            throw std::runtime_error(std::string("the parameter '") + name + "' is not valid");
        return number;
    }

    // By name or by number.
    template <typename Enum>
    Enum Value(const char* name) const
    {
        // The name is tried first, in any case. Otherwise the text must be a number, which is cast
        // as it is, so a value without a name in the enum can be sent too. A misspelt name ends in
        // the error that Number throws.
        const auto named = EnumFromName<Enum>(String(name), Qt::CaseInsensitive);
        return named ? *named : static_cast<Enum>(Number(name));
    }

    Opcodes Opcode() const { return Value<Opcodes>("opcode"); }
    Times HowOften() const { return Has("once") ? Times::Once : Times::Always; }
    // fromHex skips characters that are not hex digits, so the bytes may be written with spaces
    // between them.
    AnswerFrame Frame() const { return {Opcode(), false, QByteArray::fromHex(String("hex").toLatin1())}; }
    Guid User(DevServer& server) const
    {
        // Without a user the demo player is meant. Text that does not parse as an identifier gives
        // the default Guid instead of throwing.
        return Has("user") ? Guid::Parse(String("user")).value_or(Guid()) : server.DemoPlayer().id;
    }

private:
    const QUrlQuery& _query;
};

void PushMessage(DevServer& server, const Parameters& in)
{
    // The most explicit choice wins: raw bytes before an error number, and a sample only when
    // neither is given.
    if (in.Has("hex"))
        server.Push(in.Frame());
    else if (in.Has("error"))
        server.PushError(in.Opcode(), in.Number("error"));
    else if (!server.PushSample(in.Opcode()))
        throw std::runtime_error("nobody is connected, or this opcode needs 'hex' or 'error'");
}

// By default a frame that does not decode as any message: a byte that starts no MessagePack value.
void Flood(DevServer& server, const Parameters& in)
{
    const AnswerFrame frame = in.Has("hex") ? in.Frame() : AnswerFrame{in.Opcode(), false, QByteArray("\xc1", 1)};
    // Lasts a minute unless told otherwise.
    server.Flood(frame, std::chrono::seconds(in.Has("seconds") ? in.Number("seconds") : 60));
}

void DelayAnswers(DevServer& server, const Parameters& in)
{
    const std::chrono::milliseconds delay(in.Number("ms"));
    // With an opcode the delay is set for that opcode; without one the general overload is called.
    in.Has("opcode") ? server.SetDelay(in.Opcode(), delay) : server.SetDelay(delay);
}

void SetFraming(DevServer& server, const Parameters& in)
{
    const QString mode = in.String("mode");
    if (mode == "split")
        server.SetFraming(Framing::Split);
    else if (mode == "joined")
        server.SetFraming(Framing::Joined);
    else if (mode == "whole")
        server.SetFraming(Framing::Whole);
    else
        throw std::runtime_error("the parameter 'mode' is not split, joined or whole");
}

void AcceptAgain(DevServer& server, const Parameters&)
{
    if (!server.AcceptConnections())
        throw std::runtime_error("the port has been taken");
}

using In = const Parameters&;

// The editors' lists and the partner slides, or those that `lists` names, so long, or as they are without `entries`.
void LengthenLists(DevServer& server, In in)
{
    // Clamped, so -5 becomes 0 and too large a number becomes MostListEntries. Zero, also the
    // default, stands for lists as they are.
    const int entries = in.Has("entries") ? std::clamp(in.Number("entries"), 0, World::MostListEntries) : 0;
    const QString lists = in.Has("lists") ? in.String("lists") : "all";
    // Checked before either list is changed, so an unknown name leaves both as they were.
    if (lists != "all" && lists != "editors" && lists != "partners")
        throw std::runtime_error("the parameter 'lists' is not all, editors or partners");
    // Each test excludes only the other list's name, so "all" passes both.
    if (lists != "partners")
        server.State().longEditorLists = entries;
    if (lists != "editors")
        server.State().longPartnerList = entries;
}

// A week that is ended by hand ends as at its deadline: the clients' countdowns run out a moment later.
constexpr int WeekEndLead = 5;

// By default a choice of one joker, of a pair, and the triple pack that needs no choice.
// An e-mail account still to be confirmed; or, with a point of the main tutorial, a confirmed one that stands there.
void NewAccount(DevServer& server, const Parameters& in)
{
    const bool inTutorial = in.Has("tutorial");
    const auto point = inTutorial ? TutorialPointNamed(in.String("tutorial")) : std::nullopt;
    // Thrown before the account is created, so a misspelt tutorial point leaves no account behind.
    if (inTutorial && !point)
        throw std::runtime_error("the parameter 'tutorial' is not valid");
    const Player player = server.NewEmailPlayer(in.String("email"), in.String("password"), inTutorial);
    // Comes after the creation because it needs the new player's identifier.
    if (point)
        server.PlaceInTutorial(player.id, *point);
}

void GiftJoker(DevServer& server, const Parameters& in)
{
    const QStringList products =
        in.Has("products") ? in.String("products").split(',')
                           : QStringList{"kestrova.second_captain", "kestrova.great_quintet",
                                         "kestrova.golden_substitute_second_captain", "kestrova.joker_triple"};
    // A result of zero is reported as an error, so that the request does not answer OK without
    // effect.
    if (StoreControls(server).GiftJoker(in.User(server), products) == 0)
        throw std::runtime_error("the player has no store open");
}

// The commands that ServeControl finds by name and runs on POST only. The entries are plain
// function pointers, so a lambda here cannot capture anything and must take all it needs from the
// server and the parameters.
constexpr std::pair<const char*, void (*)(DevServer&, In)> Commands[] = {
    {"push", PushMessage},
    {"flood", Flood},
    {"announce", [](DevServer& server, In in) { server.Announce({in.Number("category")}); }},
    {"notice", [](DevServer& server, In in) { server.ForceNotice(in.Value<PopupType>("type")); }},
    {"fail", [](DevServer& server, In in) { server.Fail(in.Opcode(), in.Number("error"), in.HowOften()); }},
    {"silence", [](DevServer& server, In in) { server.Silence(in.Opcode(), in.HowOften()); }},
    {"override", [](DevServer& server, In in) { server.Replace(in.Opcode(), in.Frame(), in.HowOften()); }},
    {"delay", DelayAnswers},
    {"framing", SetFraming},
    {"fail-web", [](DevServer& server, In in) { server.FailWeb(in.String("path")); }},
    {"endless-web", [](DevServer& server, In in) { server.EndlessWeb(in.String("path")); }},
    {"spread-pictures",
     [](DevServer& server, In in) { server.SpreadPictures(in.Number("hosts"), in.Has("fresh"), in.Has("versioned")); }},
    {"slow-pictures",
     [](DevServer& server, In in) {
         // One host and a rate of 1 unless given; the number of ports is required.
         server.SlowPictures(in.Number("ports"), in.Has("hosts") ? in.Number("hosts") : 1,
                             in.Has("rate") ? in.Number("rate") : 1);
     }},
    {"hostile-pictures",
     [](DevServer& server, In in) {
         server.HostilePictures(in.String("form"), in.Has("rate") ? in.Number("rate") : 0);
     }},
    {"restore", [](DevServer& server, In in) { in.Has("opcode") ? server.Restore(in.Opcode()) : server.RestoreAll(); }},
    {"drop", [](DevServer& server, In) { server.DropConnections(); }},
    {"refuse", [](DevServer& server, In) { server.RefuseConnections(); }},
    {"accept", AcceptAgain},
    {"end-week", [](DevServer& server, In) { server.SetDeadline(Now().addSecs(WeekEndLead)); }},
    {"deadline", [](DevServer& server, In in) { server.SetDeadline(Now().addSecs(in.Number("seconds"))); }},
    {"budget", [](DevServer& server, In in) { server.GrantBudget(in.User(server), in.Number("amount")); }},
    {"joker", [](DevServer& server, In in) { server.GrantJoker(in.User(server), in.Value<JokerRewardTypes>("kind")); }},
    {"offers", [](DevServer& server, In in) { StoreControls(server).SetFirstOfferEnd(in.Number("seconds")); }},
    {"gift-joker", GiftJoker},
    {"tribune",
     [](DevServer& server, In in) {
         // Leaving out the club passes an empty optional, which is distinct from club 0.
         FanLeagueControls(server).SetTribune(in.User(server),
                                              in.Has("club") ? std::optional(in.Number("club")) : std::nullopt);
     }},
    {"account", NewAccount},
    {"long-lists", LengthenLists},
    {"tutorials",
     [](DevServer& server, In in) {
         // Empty parts are dropped, so an empty "finished" gives an empty list, just as leaving it
         // out does.
         const QStringList names =
             in.Has("finished") ? in.String("finished").split(',', Qt::SkipEmptyParts) : QStringList();
         server.SetTutorials(in.User(server), {names.begin(), names.end()});
     }},
};

// One line for each request: the opcode's name, a space and the payload as JSON.
QByteArray RequestLines(const DevServer& server)
{
    QString lines;
    for (const RequestFrame& request : server.Requests())
        lines += EnumName(request.opcode) + ' ' + RequestJson(request.opcode, request.payload) + '\n';
    return lines.toUtf8();
}

QByteArray WebRequestLines(const DevServer& server)
{
    QByteArray lines;
    for (const WebRequest& request : server.WebRequests())
        lines += (request.method + ' ' + request.path + ' ').toUtf8() + request.body.simplified() + '\n';
    return lines;
}

} // namespace

WebAnswer ServeControl(DevServer& server, const WebRequest& request, const QUrlQuery& query)
{
    // Takes all that follows the second slash: "/a/push" gives "push", while "/a/push/b" gives
    // "push/b" and matches no command.
    const QString name = request.path.section('/', 2);
    if (name == "requests")
        return {200, RequestLines(server)};
    if (name == "web-requests")
        return {200, WebRequestLines(server)};
    if (name == "code")
        return {200, server.LastCode().toUtf8() + '\n'};
    // Handled apart from the table because it needs the request's body, which the table's
    // functions do not receive. With another method it falls through and ends as not found.
    if (name == "override-web" && request.method == "POST") {
        const Parameters in(query);
        server.OverrideWeb(in.String("path"), request.body, in.Has("encoding") ? in.String("encoding").toUtf8() : "",
                           in.Has("cookies"), in.Has("host") ? in.String("host") : QString());
        return {200, "OK\n"};
    }

    for (const auto& [command, run] : Commands) {
        if (name != QLatin1String(command))
            continue;
        // Tested only once the name has matched, so a known command sent with the wrong method
        // gets 405 and an unknown name gets not found.
        if (request.method != "POST")
            return {405, "Use POST.\n"};
        // OK is answered only if the command returns; one that throws never reaches the next line.
        run(server, Parameters(query));
        return {200, "OK\n"};
    }
    return WebAnswer::NotFound();
}

} // namespace kestrova::devserver
