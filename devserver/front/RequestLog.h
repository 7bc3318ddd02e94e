#pragma once

#include "devserver/front/Controls.h"
#include "devserver/web/WebAnswer.h"
#include "protocol/Catalogue.h"

namespace kestrova::devserver {

// What was received, oldest first.
class RequestLog : public Controls
{
public:
    const std::vector<RequestFrame>& Requests() const;
    std::vector<Opcodes> RequestOpcodes() const;
    int Count(Opcodes opcode) const;
    template <Opcodes Opcode>
    std::vector<RequestOf<Opcode>> Requests() const
    {
        std::vector<RequestOf<Opcode>> decoded;
        for (const RequestFrame& request : Requests()) {
            if (request.opcode == Opcode)
                decoded.push_back(Decode<RequestOf<Opcode>>(request.payload));
        }
        return decoded;
    }
    std::vector<WebRequest> WebRequests(const QString& pathPrefix = {}) const;
    void ClearRequests();

protected:
    using Controls::Controls;
};

} // namespace kestrova::devserver
