#include "Linkwright/DataStatisticsComm.h"

#include "Linkwright/DeviceRegistry.h"

namespace linkwright {

namespace {
bool finish(const DeviceReply& reply) {
    if (reply.ok) {
        Corlith::Error::ClearLastError();
        return true;
    }
    Corlith::Error::SetLastError(reply.error);
    return false;
}
} // namespace

bool CDataStatisticsComm::korvexRequest(const std::string& deviceId,
                                        protocol::KorvexPassThroughRspData& reply,
                                        const protocol::KorvexPassThroughReq& request) {
    DeviceRequest sent{RequestKind::Api, request.requestUrl, request.inBuffer, 0, request.recvTimeOut};
    const DeviceReply answer = SendToDevice(deviceId, sent);
    reply.korvexPassThroughRsp.outBuffer = answer.body;
    return finish(answer);
}

bool CDataStatisticsComm::dravikrequest(const std::string& deviceId,
                                        protocol::DravikPassThroughRspData& reply,
                                        const protocol::DravikPassThroughReq& request) {
    DeviceRequest sent{RequestKind::Sdk, request.func, request.condBuffer, request.resourceNo, 0};
    const DeviceReply answer = SendToDevice(deviceId, sent);
    if (answer.ok) {
        reply.dravikPassThroughRsp.outBuffer = answer.body;
    } else {
        reply.dravikPassThroughRsp.statusBuffer = answer.body;
    }
    return finish(answer);
}

} // namespace linkwright
