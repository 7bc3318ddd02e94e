/*
 * Gets a URL through CalvrethHttpClient and parses a 2xx body as a JSON object; other statuses
 * return just their code.
 */
#include "foundation/http/Util.h"

#include "foundation/http/CalvrethHttpClient.h"

namespace kestrova::Util {

Task<Payload> SendGetRequest(QString url)
{
    const HttpResponse answer = co_await CalvrethHttpClient::Get(url);
    // Integer division keeps the status class: 204 gives 2, 304 gives 3.
    if (answer.statusCode / 100 != 2)
        co_return Payload{answer.statusCode};
    const QJsonDocument document = ParseJson(answer.body);
    if (!document.isObject())
        throw Error("The answer is no JSON object.");
    co_return Payload{answer.statusCode, document.object()};
}

} // namespace kestrova::Util
