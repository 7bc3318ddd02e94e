#pragma once

#include "core/Cancellation.h"
#include "core/Service.h"
#include "core/Task.h"
#include "foundation/pictures/PictureLifetime.h"

#include <QImage>
#include <QJsonDocument>

class QNetworkAccessManager;

namespace kestrova {

struct HttpResponse
{
    int statusCode = 0;
    QByteArray body;
};

/// A request that got no answer, or an error status.
class HttpClientException : public Error
{
public:
    explicit HttpClientException(const QString& reason, int status = 0) : Error(reason), statusCode(status) {}

    /// 0 where nothing answered.
    int statusCode;
};

/// An answer cut off because the picture answers under way hold all the bytes that they may: it fits once they end.
class AnswerOverBudget : public HttpClientException
{
public:
    using HttpClientException::HttpClientException;
};

/// Requests to web services and picture servers, over HTTP(S) only. Each is made once, completes in a frame and fails
/// with an HttpClientException. Cancelling its token aborts it, and so does an answer beyond the limits below. Every
/// answer is asked for uncompressed, since Qt would inflate a compressed one ahead of those limits; one that is
/// compressed all the same is refused from its head.
class CalvrethHttpClient : public Service<CalvrethHttpClient>
{
public:
    /// The servers are outside ones, so what they send is bounded in bytes and in frame time.
    static constexpr qint64 LargestAnswer = 8 * 1024 * 1024;
    static constexpr std::chrono::seconds LongestAnswer{30};
    /// A picture's answer that brings fewer bytes than this in any span of ProgressSpan is given up, so that a host
    /// that trickles, or sends its head and then nothing, frees its turn.
    static constexpr qint64 LeastProgress = 2 * 1024;
    static constexpr std::chrono::seconds ProgressSpan{5};

    static Task<HttpResponse> Get(QString url, CancellationToken token = {});
    static Task<HttpResponse> PostJson(QString url, QByteArray json, CancellationToken token = {});

    /// The body of the answer. A failure is also logged.
    static Task<QByteArray> GetByteArrayFromUrlAsync(QString path, CancellationToken token = {});
    /// The same for a picture, which is asked for without cookies. It is cut off, with an AnswerOverBudget, as soon
    /// as `mayHold` refuses the bytes received so far. `arrives` hears of the bytes that have come, and of the length
    /// announced where there is one.
    static Task<QByteArray> GetPictureBytes(QString url, CancellationToken token,
                                            std::function<bool(qint64 received)> mayHold,
                                            std::function<void(qint64 received, qint64 announced)> arrives = {});
    /// These two log the answer and parse it; one that is no JSON is an Error.
    static Task<QJsonDocument> GetAsync(QString url);
    static Task<QJsonDocument> PostAsync(QString url, QString data);

    /// The picture at `url`, or a null one; see SpriteCache. To show it, use ShowRemotePicture instead.
    static Task<QImage> GetSpriteAsync(QString url, CancellationToken token = {}, PictureLifetime ttl = {},
                                       bool useCache = true);

    /// Followed by a user's id and ".json", it names that user's history of promo codes.
    static QString FilePath();

private:
    /// What sets a request apart.
    struct Options
    {
        std::optional<QByteArray> json;
        bool isPicture = false;
        std::function<bool(qint64 received)> mayHold;
        std::function<void(qint64 received, qint64 announced)> arrives;
    };

    static Task<QByteArray> BodyOf(Task<HttpResponse> request, QString path);
    Task<HttpResponse> Send(QString address, Options options, CancellationToken token);
    Task<> PrepareFor(const QUrl& url);

    QNetworkAccessManager* _network = nullptr;
    std::optional<Task<>> _warmUp;
};

/// An Error if `text` is no JSON object or array.
QJsonDocument ParseJson(const QByteArray& text);

} // namespace kestrova
