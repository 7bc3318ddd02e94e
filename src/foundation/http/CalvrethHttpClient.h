#pragma once

#include "core/Cancellation.h"
#include "core/Service.h"
#include "core/Task.h"
#include "foundation/http/HttpError.h"

#include <QJsonDocument>

class QNetworkAccessManager;

namespace kestrova {

struct HttpResponse
{
    int statusCode = 0;
    QByteArray body;
};

/// Requests to web services, over HTTP(S) only, on connections of their own: the pictures' hosts have theirs (see
/// PictureHttpClient). Each is made once, completes in a frame and fails
/// with an HttpClientException. Cancelling its token aborts it, and so does an answer beyond the limits below. Every
/// answer is asked for uncompressed, since Qt would inflate a compressed one ahead of those limits; one that is
/// compressed all the same is refused from its head.
class CalvrethHttpClient : public Service<CalvrethHttpClient>
{
public:
    /// The servers are outside ones, so what they send is bounded in bytes and in frame time.
    static constexpr qint64 LargestAnswer = 8 * 1024 * 1024;
    static constexpr std::chrono::seconds LongestAnswer{30};

    static Task<HttpResponse> Get(QString url, CancellationToken token = {});
    static Task<HttpResponse> PostJson(QString url, QByteArray json, CancellationToken token = {});

    /// The body of the answer. A failure is also logged.
    static Task<QByteArray> GetByteArrayFromUrlAsync(QString path, CancellationToken token = {});
    /// These two log the answer and parse it; one that is no JSON is an Error.
    static Task<QJsonDocument> GetAsync(QString url);
    static Task<QJsonDocument> PostAsync(QString url, QString data);

    /// Followed by a user's id and ".json", it names that user's history of promo codes.
    static QString FilePath();

private:
    static Task<QByteArray> BodyOf(Task<HttpResponse> request, QString path);
    /// A POST of `json` where there is one, else a GET.
    Task<HttpResponse> Send(QString address, std::optional<QByteArray> json, CancellationToken token);
    Task<> PrepareFor(const QUrl& url);

    QNetworkAccessManager* _network = nullptr;
    std::optional<Task<>> _warmUp;
};

/// An Error if `text` is no JSON object or array.
QJsonDocument ParseJson(const QByteArray& text);

} // namespace kestrova
