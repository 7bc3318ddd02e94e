#pragma once

#include <QString>

namespace kestrova::devserver {

struct WebRequest
{
    QString method;
    QString path;
    QByteArray body;
    // The loopback address that it came to.
    QString host{};
};

struct WebAnswer
{
    int status = 200;
    QByteArray body{};
    QByteArray type = "text/plain; charset=utf-8";
    // The body again and again, with no stated length, for as long as the client reads.
    bool isEndless = false;
    // Said in the head: the body's compression, as it is given.
    QByteArray encoding{};
    // Each answer sets a new cookie.
    bool setsCookies = false;
    // As a replacement, it answers only the requests that come to this loopback address, where there is one.
    QString onlyAt{};

    static WebAnswer Json(QByteArray body) { return {200, std::move(body), "application/json"}; }
    static WebAnswer NotFound() { return {404, "There is nothing here.\n"}; }
};

} // namespace kestrova::devserver
