#include "devserver/front/RequestLog.h"

#include "devserver/front/ServerCore.h"
#include "devserver/web/WebServer.h"

namespace kestrova::devserver {

const std::vector<RequestFrame>& RequestLog::Requests() const
{
    return Core().requests;
}

std::vector<Opcodes> RequestLog::RequestOpcodes() const
{
    std::vector<Opcodes> opcodes;
    for (const RequestFrame& request : Requests())
        opcodes.push_back(request.opcode);
    return opcodes;
}

int RequestLog::Count(Opcodes opcode) const
{
    return static_cast<int>(std::ranges::count(Requests(), opcode, &RequestFrame::opcode));
}

std::vector<WebRequest> RequestLog::WebRequests(const QString& pathPrefix) const
{
    std::vector<WebRequest> matching;
    std::ranges::copy_if(Core().web->Requests(), std::back_inserter(matching),
                         [&](const WebRequest& request) { return request.path.startsWith(pathPrefix); });
    return matching;
}

void RequestLog::ClearRequests()
{
    Core().requests.clear();
    Core().web->ClearRequests();
}

} // namespace kestrova::devserver
