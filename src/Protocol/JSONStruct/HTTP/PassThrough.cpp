#include "Protocol/JSONStruct/HTTP/PassThrough.h"

#include "Protocol/JSONStruct/HTTP/HTTPCommonJSONStruct.h"

namespace protocol {

const FieldTable<DravikPassThroughReq>& DravikPassThroughReq::Fields() {
    using M = DravikPassThroughReq;
    static const FieldTable<M> table{
        Field<&M::func>("func"),
        Field<&M::command>("command"),
        Field<&M::resourceNo>("resourceNo"),
        Field<&M::count>("count"),
        Field<&M::outBufferLen>("outBufferLen"),
        Field<&M::condBuffer>("condBuffer"),
        Field<&M::condBufferEncoding>("condBufferEncoding"),
        Field<&M::inBuffer>("inBuffer"),
        Field<&M::inBufferEncoding>("inBufferEncoding"),
    };
    return table;
}

const FieldTable<DravikPassThroughRsp>& DravikPassThroughRsp::Fields() {
    using M = DravikPassThroughRsp;
    static const FieldTable<M> table{
        Field<&M::outBuffer>("outBuffer"),
        Field<&M::outBufferEncoding>("outBufferEncoding"),
        Field<&M::statusBuffer>("statusBuffer"),
        Field<&M::statusBufferEncoding>("statusBufferEncoding"),
    };
    return table;
}

const FieldTable<DravikPassThroughRspData>& DravikPassThroughRspData::Fields() {
    static const FieldTable<DravikPassThroughRspData> table{
        Field<&DravikPassThroughRspData::dravikPassThroughRsp>("dravikPassThroughRsp"),
    };
    return table;
}

const FieldTable<KorvexPassThroughReq>& KorvexPassThroughReq::Fields() {
    using M = KorvexPassThroughReq;
    static const FieldTable<M> table =
        FieldTable<M>{
            Field<&M::requestUrl>("requestUrl"),
            Field<&M::inBuffer>("inBuffer"),
            Field<&M::inBufferEncoding>("inBufferEncoding"),
            Field<&M::outBufferEncoding>("outBufferEncoding"),
            Field<&M::picBuffer>("picBuffer"),
            Field<&M::jsonBuffer>("jsonBuffer"),
            Field<&M::recvTimeOut>("recvTimeOut"),
            Field<&M::numOfMultiPart>("numOfMultiPart"),
            Field<&M::forceEncrypt>("forceEncrypt"),
            Field<&M::operateType>("operateType"),
        }
            .WriteOrder({"requestUrl", "inBuffer", "picBuffer", "jsonBuffer", "inBufferEncoding",
                         "outBufferEncoding", "recvTimeOut", "numOfMultiPart", "forceEncrypt",
                         "operateType"});
    return table;
}

const FieldTable<KorvexPassThroughRsp>& KorvexPassThroughRsp::Fields() {
    using M = KorvexPassThroughRsp;
    static const FieldTable<M> table{
        Field<&M::outBuffer>("outBuffer"),
        Field<&M::statusBuffer>("statusBuffer"),
    };
    return table;
}

const FieldTable<KorvexPassThroughRspData>& KorvexPassThroughRspData::Fields() {
    static const FieldTable<KorvexPassThroughRspData> table{
        Field<&KorvexPassThroughRspData::korvexPassThroughRsp>("korvexPassThroughRsp"),
    };
    return table;
}

const FieldTable<UlvexPassThroughReq>& UlvexPassThroughReq::Fields() {
    using M = UlvexPassThroughReq;
    static const FieldTable<M> table{
        Field<&M::command>("command"),
        Field<&M::condBuffer>("condBuffer"),
        Field<&M::inBuffer>("inBuffer"),
    };
    return table;
}

const FieldTable<UlvexPassThroughRsp>& UlvexPassThroughRsp::Fields() {
    using M = UlvexPassThroughRsp;
    static const FieldTable<M> table{
        Field<&M::outBuffer>("outBuffer"),
        Field<&M::statusBuffer>("statusBuffer"),
    };
    return table;
}

const FieldTable<UlvexPassThroughRspData>& UlvexPassThroughRspData::Fields() {
    static const FieldTable<UlvexPassThroughRspData> table{
        Field<&UlvexPassThroughRspData::ulvexPassThroughRsp>("ulvexPassThroughRsp"),
    };
    return table;
}

const FieldTable<BatchSendData>& BatchSendData::Fields() {
    using M = BatchSendData;
    static const FieldTable<M> table{
        Field<&M::id>("id"),
        Field<&M::inBuffer>("inBuffer"),
        Field<&M::inBufferEncoding>("inBufferEncoding"),
    };
    return table;
}

const FieldTable<BatchPassThroughReq>& BatchPassThroughReq::Fields() {
    using M = BatchPassThroughReq;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::flagGuid>("flagGuid"),
        Field<&M::cancel>("cancel"),
        Field<&M::getPreviousData>("getPreviousData"),
        Field<&M::command>("command"),
        Field<&M::hasNext>("hasNext"),
        Field<&M::condBuffer>("condBuffer"),
        Field<&M::condBufferEncoding>("condBufferEncoding"),
        Field<&M::maxResultNum>("maxResultNum"),
        Field<&M::batchSendDataList>("batchSendDataList"),
    };
    return table;
}

// A returned buffer without a code of its own reports success.
BatchReturnData::BatchReturnData(const cJSON* node) : code(ErrorCode2Str(kNoError)) {
    Parse(node);
}

const FieldTable<BatchReturnData>& BatchReturnData::Fields() {
    using M = BatchReturnData;
    static const FieldTable<M> table{
        Field<&M::id>("id"),
        Field<&M::code>("code"),
        Field<&M::outBuffer>("outBuffer"),
        Field<&M::outBufferEncoding>("outBufferEncoding"),
        Field<&M::statusBuffer>("statusBuffer"),
        Field<&M::statusBufferEncoding>("statusBufferEncoding"),
    };
    return table;
}

const FieldTable<BatchPassThroughRsp>& BatchPassThroughRsp::Fields() {
    using M = BatchPassThroughRsp;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::isFinish>("isFinish"),
        Field<&M::batchReturnDataList>("batchReturnDataList"),
    };
    return table;
}

const FieldTable<BatchPassThroughRspData>& BatchPassThroughRspData::Fields() {
    static const FieldTable<BatchPassThroughRspData> table{
        Field<&BatchPassThroughRspData::batchPassThroughRsp>("batchPassThroughRsp"),
    };
    return table;
}

const FieldTable<CredCfgCond>& CredCfgCond::Fields() {
    using M = CredCfgCond;
    static const FieldTable<M> table{
        Field<&M::totalNum>("totalNum"),
        Field<&M::enableCardReader>("enableCardReader"),
    };
    return table;
}

} // namespace protocol
