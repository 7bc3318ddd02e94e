#include "foundation/http/CalvrethHttpClient.h"

#include "core/Async.h"
#include "core/FrameLoop.h"
#include "core/Log.h"
#include "core/OutsideWork.h"
#include "platform/DataFolder.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSslConfiguration>

namespace kestrova {

namespace {

QNetworkReply* StartRequest(QNetworkAccessManager& network, const QUrl& url, const std::optional<QByteArray>& json)
{
    QNetworkRequest request(url);
    // Qt inflates what it asked to be compressed ahead of the limit on the answer's size; asked for itself, it
    // inflates nothing.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!json)
        return network.get(request);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return network.post(request, *json);
}

enum class CutOff
{
    None,
    TooLarge,
    Encoded,
};

/// What ended a request under way, in the order of the tasks that it waits for.
enum class RequestEnd
{
    Finished,
    TookTooLong,
};

bool IsEncoded(const QNetworkReply& reply)
{
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    return !encoding.isEmpty() && encoding != "identity";
}

HttpResponse ResponseOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() != QNetworkReply::NoError)
        throw HttpClientException(reply.errorString(), status);
    return {status, reply.readAll()};
}

} // namespace

Task<HttpResponse> CalvrethHttpClient::Get(QString url, CancellationToken token)
{
    return Instance()->Send(std::move(url), std::nullopt, std::move(token));
}

Task<HttpResponse> CalvrethHttpClient::PostJson(QString url, QByteArray json, CancellationToken token)
{
    return Instance()->Send(std::move(url), std::move(json), std::move(token));
}

Task<QByteArray> CalvrethHttpClient::GetByteArrayFromUrlAsync(QString path, CancellationToken token)
{
    return BodyOf(Get(path.trimmed(), std::move(token)), path);
}

Task<QByteArray> CalvrethHttpClient::BodyOf(Task<HttpResponse> request, QString path)
{
    try {
        co_return (co_await request).body;
    } catch (const Error& error) {
        Log::Error("Error fetching data from {0}: {1}", path, error);
        throw;
    }
}

Task<QJsonDocument> CalvrethHttpClient::GetAsync(QString url)
{
    const HttpResponse response = co_await Get(url);
    Log::Info("Get Request => {0}: {1}", url, response.body);
    co_return ParseJson(response.body);
}

Task<QJsonDocument> CalvrethHttpClient::PostAsync(QString url, QString data)
{
    const HttpResponse response = co_await PostJson(url, data.toUtf8());
    Log::Info("Post Request => {0}: {1}", url, response.body);
    co_return ParseJson(response.body);
}

QString CalvrethHttpClient::FilePath()
{
    return DataFolder::File("PlayerCodeData");
}

Task<HttpResponse> CalvrethHttpClient::Send(QString address, std::optional<QByteArray> json, CancellationToken token)
{
    // Qt would as readily read a file: or qrc: address.
    const QUrl url(address);
    if (url.scheme() != "http" && url.scheme() != "https")
        throw HttpClientException("Not an HTTP address");
    co_await PrepareFor(url);
    token.ThrowIfCancelled();

    const std::unique_ptr<QNetworkReply> reply(StartRequest(*_network, url, json));
    std::optional<OutsideWork> underWay(std::in_place);
    const CompletionSource<> finished;
    const QObject listener;
    connect(reply.get(), &QNetworkReply::finished, &listener, [&underWay, finished] {
        underWay.reset();
        FrameLoop::Instance()->Post([finished] { finished.SetResult(); });
    });
    // The answer is held in memory, and a server may send without end: the rest is not waited for. What it announces
    // counts from its head on, since Qt reports progress only now and then.
    CutOff cutOff = CutOff::None;
    const auto measure = [&cutOff, &reply](qint64 bytes) {
        if (cutOff != CutOff::None)
            return;
        if (bytes > LargestAnswer)
            cutOff = CutOff::TooLarge;
        else if (IsEncoded(*reply))
            cutOff = CutOff::Encoded;
        if (cutOff != CutOff::None)
            reply->abort();
    };
    connect(reply.get(), &QNetworkReply::metaDataChanged, &listener,
            [&measure, &reply] { measure(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(reply.get(), &QNetworkReply::downloadProgress, &listener,
            [&measure](qint64 received, qint64 announced) { measure(std::max(received, announced)); });
    // Qt reports progress at most every 50 ms, in which a fast answer without a stated length brings many megabytes;
    // each piece that arrives is counted as it comes, since nothing reads the answer before its end.
    connect(reply.get(), &QNetworkReply::readyRead, &listener,
            [&measure, &reply] { measure(reply->bytesAvailable()); });
    CancellationSource timeLimit;
    const auto endTimeLimit = qScopeGuard([&timeLimit] { timeLimit.Cancel(); });
    const RequestEnd end = RequestEnd(
        co_await WhenAny(WithCancellation(finished.GetTask(), token), Delay(LongestAnswer, timeLimit.Token())));
    if (cutOff == CutOff::TooLarge)
        throw HttpClientException(Format("The answer was cut off at {0} bytes", LargestAnswer));
    if (cutOff == CutOff::Encoded)
        throw HttpClientException(
            Format("The answer is compressed ({0}), which was not asked for", reply->rawHeader("Content-Encoding")));
    if (end == RequestEnd::TookTooLong)
        throw HttpClientException(Format("The answer was cut off after {0} s", LongestAnswer.count()));
    co_return ResponseOf(*reply);
}

Task<> CalvrethHttpClient::PrepareFor(const QUrl& url)
{
    if (!_network)
        _network = new QNetworkAccessManager(this);
    if (url.scheme() != "https")
        return Completed();
    // Qt loads the TLS library, the root certificates and the proxy settings at their first use, on the caller's
    // thread.
    if (!_warmUp)
        _warmUp = RunOffThread([url] {
            QSslConfiguration::defaultConfiguration();
            QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
        });
    return *_warmUp;
}

QJsonDocument ParseJson(const QByteArray& text)
{
    QJsonParseError failure;
    QJsonDocument document = QJsonDocument::fromJson(text, &failure);
    if (document.isNull())
        throw Error("The answer is no JSON: {0}", failure.errorString());
    return document;
}

} // namespace kestrova
