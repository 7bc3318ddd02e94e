/*
 * Fetches the configuration over HTTP and keeps it in two stages: Fetch fills one map, and
 * Activate copies it to the map that readers see. Values are kept as JSON texts, the form that
 * FirebaseRemoteConfigService parses.
 */
#include "session/config/DevelopmentConfigSource.h"

#include "core/Async.h"
#include "core/Log.h"
#include "foundation/http/CalvrethHttpClient.h"
#include "platform/BuildSettings.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kestrova {

namespace {

QHash<QString, QString> TextsByKey(const QJsonObject& configuration)
{
    QHash<QString, QString> texts;
    for (const QString& key : configuration.keys()) {
        // A QJsonDocument holds only an object or an array, so each value is written inside an
        // array and the brackets are cut off: true becomes "[true]", then "true". A string keeps
        // its quotes.
        const QByteArray wrapped = QJsonDocument(QJsonArray{configuration[key]}).toJson(QJsonDocument::Compact);
        texts.insert(key, QString::fromUtf8(wrapped.sliced(1).chopped(1)));
    }
    return texts;
}

} // namespace

Task<ConfigFetchOutcome> DevelopmentConfigSource::Fetch(FetchSettings settings)
{
    const QString server = BuildSettings::Instance()->developmentServerUrl;
    if (server.isEmpty())
        co_return ConfigFetchOutcome::Unavailable;

    // Declared outside the try so that the handler can still cancel the request.
    CancellationSource request;
    try {
        const HttpResponse response =
            co_await WithTimeout(CalvrethHttpClient::Get(server + "/remote-config", request.Token()), settings.timeout);
        _fetched = TextsByKey(ParseJson(response.body).object());
        co_return ConfigFetchOutcome::Success;
    } catch (const Error& error) {
        request.Cancel();
        Log::Warning("The remote configuration could not be fetched: {0}", error);
        co_return ConfigFetchOutcome::Error;
    }
}

Task<> DevelopmentConfigSource::Activate()
{
    _active = _fetched;
    return Completed();
}

} // namespace kestrova
