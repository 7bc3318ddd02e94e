#include "devserver/front/FaultControls.h"

#include "devserver/front/ServerCore.h"
#include "devserver/web/WebServer.h"

#include <map>

namespace kestrova::devserver {

void FaultControls::Replace(Opcodes opcode, std::optional<AnswerFrame> substitute, Times times)
{
    Core().faults.Replace(opcode, std::move(substitute), times);
}

void FaultControls::SetDelay(std::chrono::milliseconds delay)
{
    Core().faults.SetDelay(delay);
}

void FaultControls::SetDelay(Opcodes opcode, std::chrono::milliseconds delay)
{
    Core().faults.SetDelay(opcode, delay);
}

void FaultControls::SetFraming(Framing framing)
{
    Core().faults.SetFraming(framing);
}

void FaultControls::Restore(Opcodes opcode)
{
    Core().faults.Restore(opcode);
}

void FaultControls::RestoreAll()
{
    Core().faults.RestoreAll();
    Core().web->RestoreAll();
    Core().flood.reset();
    SpreadPictures(1, false);
    SlowPictures(0);
    Core().web->AnswerWithoutEnd({}, {});
}

void FaultControls::FailWeb(const QString& pathPrefix, int status)
{
    Core().web->Replace(pathPrefix, {status});
}

void FaultControls::OverrideWeb(const QString& pathPrefix, const QByteArray& body, const QByteArray& encoding,
                                bool setsCookies, const QString& onlyAt)
{
    Core().web->Replace(pathPrefix, {200, body, "application/octet-stream", false, encoding, setsCookies, onlyAt});
}

void FaultControls::SpreadPictures(int hosts, bool areFresh, bool areVersioned)
{
    if (hosts < 1 || hosts > 1000)
        throw std::runtime_error("the parameter 'hosts' is not from 1 to 1000");
    Core().web->OpenHosts(hosts);
    Core().world.pictureAddresses.hosts = hosts;
    Core().world.pictureAddresses.areFresh = areFresh;
    Core().world.pictureAddresses.areVersioned = areVersioned;
}

void FaultControls::SlowPictures(int ports, int hosts, int rate)
{
    if (ports < 0 || ports > 10)
        throw std::runtime_error("the parameter 'ports' is not from 0 to 10");
    if (hosts < 1 || hosts > 10)
        throw std::runtime_error("the parameter 'hosts' is not from 1 to 10");
    if (rate < 1 || rate > 1024 * 1024)
        throw std::runtime_error("the parameter 'rate' is not from 1 to 1048576");
    Core().world.pictureAddresses.slowPorts = Core().web->OpenSlowPorts(ports, hosts, rate);
}

void FaultControls::HostilePictures(const QString& form, int rate)
{
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Each form's head, and the piece that follows it over and over.
    const std::map<QString, std::pair<QByteArray, QByteArray>> forms = {
        {"status-line", {"HTTP/1.1 200 ", "x"}},
        {"header-line", {"HTTP/1.1 200 OK\r\nX-Filler: ", "x"}},
        {"header-lines", {"HTTP/1.1 200 OK\r\n", "X-Filler: x\r\n"}},
        {"continue", {"", "HTTP/1.1 100 Continue\r\n\r\n"}},
        {"chunk-size", {chunked + "1", "0"}},
        {"chunk-extension", {chunked + "1;", "x"}},
        {"one-byte-chunks", {chunked, "1\r\nx\r\n"}},
        {"trailer", {chunked + "0\r\n", "X-Filler: x\r\n"}},
        {"huge-length",
         {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 9223372036854775807\r\n\r\n", "x"}},
        {"switching", {"HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\n\r\n", "x"}},
    };
    const auto found = forms.find(form);
    if (found == forms.end())
        throw std::runtime_error("the parameter 'form' is not one of status-line, header-line, header-lines, "
                                 "continue, chunk-size, chunk-extension, one-byte-chunks, trailer, huge-length and "
                                 "switching");
    if (rate < 0 || rate > 1024 * 1024)
        throw std::runtime_error("the parameter 'rate' is not from 0 to 1048576");
    Core().web->AnswerWithoutEnd(found->second.first, found->second.second, rate);
    Core().world.pictureAddresses.slowPorts = Core().web->OpenSlowPorts(1);
}

void FaultControls::EndlessWeb(const QString& pathPrefix)
{
    Core().web->Replace(pathPrefix, {200, QByteArray(64 * 1024, '\0'), "application/octet-stream", true});
}

} // namespace kestrova::devserver
