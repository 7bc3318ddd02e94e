#pragma once

#include "devserver/front/Controls.h"
#include "devserver/link/Faults.h"
#include "protocol/Catalogue.h"

namespace kestrova::devserver {

// Faults. They hold for answers, whose request then changes nothing, and for the server's own pushes alike.
class FaultControls : public Controls
{
public:
    void Fail(Opcodes opcode, int code, Times times = Times::Always)
    {
        Replace(opcode, ErrorFrame(opcode, code), times);
    }
    void Silence(Opcodes opcode, Times times = Times::Always) { Replace(opcode, std::nullopt, times); }
    template <Opcodes Opcode>
    void Override(const AnswerOf<Opcode>& answer, Times times = Times::Always)
    {
        Replace(Opcode, AnswerFrame{Opcode, false, Encode(answer)}, times);
    }
    void Replace(Opcodes opcode, std::optional<AnswerFrame> substitute, Times times);
    void SetDelay(std::chrono::milliseconds delay);
    void SetDelay(Opcodes opcode, std::chrono::milliseconds delay);
    void Restore(Opcodes opcode);
    void SetFraming(Framing framing);
    // Also the web side's faults, the framing and a flood; the general delay stays.
    void RestoreAll();

    // Every web request whose path starts so gets this status, or this body.
    void FailWeb(const QString& pathPrefix, int status = 503);
    // The body is sent as it is given, said to be compressed by `encoding` where there is one.
    // With `onlyAt`, only the requests to that loopback address get it.
    void OverrideWeb(const QString& pathPrefix, const QByteArray& body, const QByteArray& encoding = {},
                     bool setsCookies = false, const QString& onlyAt = {});
    // The pictures' addresses from now on lie on so many loopback hosts, and may each be new, or a new version.
    void SpreadPictures(int hosts, bool areFresh, bool areVersioned = false);
    // Every second picture address from now on lies on one of so many ports of 127.0.0.2 (or of so many hosts from
    // 127.0.0.2 on, in turn), whose answers come a byte a second, or `rate` bytes.
    void SlowPictures(int ports, int hosts = 1, int rate = 1);
    // Every second picture address from now on lies on a port of 127.0.0.2, whose answers are a head, or a body's
    // framing, that never ends, or a body without end after a head that no picture's answer may have, as fast as they
    // are read or `rate` bytes a second.
    void HostilePictures(const QString& form, int rate = 0);
    // An answer that never ends.
    void EndlessWeb(const QString& pathPrefix);

protected:
    using Controls::Controls;
};

} // namespace kestrova::devserver
