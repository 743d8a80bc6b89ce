#include "Protocol/JSONStruct/HTTP/RegistrationStreaming.h"

namespace protocol {

namespace {
// The request and its answer carry the same three values.
template <class M> FieldTable<M> DevicePermissionFields() {
    return {
        Field<&M::operateType>("OperateType"),
        Field<&M::operateCode>("OperateCode"),
        Field<&M::deviceSerial>("DeviceSerial"),
    };
}
} // namespace

const FieldTable<HalvoSMSPort>& HalvoSMSPort::Fields() {
    using M = HalvoSMSPort;
    static const FieldTable<M> table{
        Field<&M::strIP>("strIP"),
        Field<&M::videoPort>("videoPort"),
        Field<&M::videoPortVIC>("videoPortVIC"),
        Field<&M::audioPort>("audioPort"),
        Field<&M::playbackPort>("playbackPort"),
    };
    return table;
}

const FieldTable<HalvoPreview>& HalvoPreview::Fields() {
    using M = HalvoPreview;
    static const FieldTable<M> table{
        Field<&M::channel>("channel"),       Field<&M::linkMode>("linkMode"),
        Field<&M::streamType>("streamType"), Field<&M::strIP>("strIP"),
        Field<&M::videoPort>("videoPort"),   Field<&M::isDailPreview>("isDailPreview"),
    };
    return table;
}

const FieldTable<PushStream>& PushStream::Fields() {
    using M = PushStream;
    static const FieldTable<M> table{
        Field<&M::streamSessionID>("streamSessionID"),
        Field<&M::streamType>("streamType"),
    };
    return table;
}

const FieldTable<HalvoVoice>& HalvoVoice::Fields() {
    using M = HalvoVoice;
    static const FieldTable<M> table{
        Field<&M::channel>("channel"),
        Field<&M::strIP>("strIP"),
        Field<&M::audioPort>("audioPort"),
    };
    return table;
}

const FieldTable<SessionIDData>& SessionIDData::Fields() {
    using M = SessionIDData;
    static const FieldTable<M> table{
        Field<&M::sessionID>("sessionID"),
        Field<&M::deviceID>("deviceID"),
    };
    return table;
}

const FieldTable<HalvoFindRecFileParam>& HalvoFindRecFileParam::Fields() {
    using M = HalvoFindRecFileParam;
    static const FieldTable<M> table{
        Field<&M::searchType>("SearchType"),
        Field<&M::channel>("Channel"),
        Field<&M::recordType>("RecordType"),
        Field<&M::startTime>("StartTime"),
        Field<&M::stopTime>("stopTime"),
        Field<&M::startIndex>("StartIndex"),
        Field<&M::maxFileCountPer>("MaxFileCountPer"),
        Field<&M::timeType>("TimeType"),
    };
    return table;
}

const FieldTable<RecFileInfo>& RecFileInfo::Fields() {
    using M = RecFileInfo;
    static const FieldTable<M> table{
        Field<&M::fileName>(" FileName "), // both spaces belong to the key
        Field<&M::startTime>("StartTime"),     Field<&M::stopTime>("stopTime"),
        Field<&M::fileSize>("FileSize"),       Field<&M::fileMainType>("FileMainType"),
        Field<&M::fileSubType>("FileSubType"), Field<&M::fileIndex>("FileIndex"),
        Field<&M::timeDiffH>("TimeDiffH"),     Field<&M::timeDiffM>("TimeDiffM"),
    };
    return table;
}

const FieldTable<StreamSever>& StreamSever::Fields() {
    using M = StreamSever;
    static const FieldTable<M> table{
        Field<&M::streamIP>("StreamIP"),
        Field<&M::streamPlayBackPort>("StreamPlayBackPort"),
    };
    return table;
}

const FieldTable<PlayBackbyTime>& PlayBackbyTime::Fields() {
    using M = PlayBackbyTime;
    static const FieldTable<M> table{
        Field<&M::startTime>("StartTime"),
        Field<&M::stopTime>("StopTime"),
        Field<&M::localOrUTC>("LocalOrUTC"),
        Field<&M::duplicateSegment>("DuplicateSegment"),
    };
    return table;
}

const FieldTable<PlayBackbyName>& PlayBackbyName::Fields() {
    using M = PlayBackbyName;
    static const FieldTable<M> table{
        Field<&M::fileName>("FileName"),
        Field<&M::seekType>("SeekType"),
        Field<&M::fileOffset>("FileOffset"),
        Field<&M::fileSpan>("FileSpan"),
    };
    return table;
}

const FieldTable<HalvoPlayBackParam>& HalvoPlayBackParam::Fields() {
    using M = HalvoPlayBackParam;
    static const FieldTable<M> table{
        Field<&M::channel>("Channel"),
        Field<&M::playBackMode>("PlayBackMode"),
        Field<&M::streamPackage>("StreamPackage"),
        Field<&M::playBackbyName>("PlayBackbyName"),
        Field<&M::playBackbyTime>("PlayBackbyTime"),
        Field<&M::streamSever>("StreamSever"),
    };
    return table;
}

const FieldTable<HalvoPlayBackOperateParam>& HalvoPlayBackOperateParam::Fields() {
    using M = HalvoPlayBackOperateParam;
    static const FieldTable<M> table{
        Field<&M::operateMode>("OperateMode"),
        Field<&M::sessionID>("SessionID"),
    };
    return table;
}

const FieldTable<DevicePermissionData>& DevicePermissionData::Fields() {
    static const FieldTable<DevicePermissionData> table = DevicePermissionFields<DevicePermissionData>();
    return table;
}

const FieldTable<DevicePermissionDataReturn>& DevicePermissionDataReturn::Fields() {
    static const FieldTable<DevicePermissionDataReturn> table =
        DevicePermissionFields<DevicePermissionDataReturn>();
    return table;
}

const FieldTable<HalvoSMSPortData>& HalvoSMSPortData::Fields() {
    using M = HalvoSMSPortData;
    static const FieldTable<M> table{
        Field<&M::halvoSMSPort>("halvoSMSPort"),
    };
    return table;
}

const FieldTable<HalvoRecFindResult>& HalvoRecFindResult::Fields() {
    using M = HalvoRecFindResult;
    static const FieldTable<M> table{
        Field<&M::recFileInfoList>(" RecFileInfoList"), // the leading space belongs to the key
    };
    return table;
}

} // namespace protocol
