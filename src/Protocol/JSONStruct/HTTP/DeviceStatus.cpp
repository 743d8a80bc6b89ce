#include "Protocol/JSONStruct/HTTP/DeviceStatus.h"

namespace protocol {

const FieldTable<AlarmOutputParam>& AlarmOutputParam::Fields() {
    using M = AlarmOutputParam;
    static const FieldTable<M> table{
        Field<&M::id>("id"),
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::state>("state"),
        Field<&M::deviceGuid>("deviceGuid"),
        Field<&M::deviceIp>("deviceIp"),
    };
    return table;
}

const FieldTable<AlarmOutputInfo>& AlarmOutputInfo::Fields() {
    static const FieldTable<AlarmOutputInfo> table{
        Field<&AlarmOutputInfo::alarmOutputParamList>("alarmOutputParamList"),
    };
    return table;
}

const FieldTable<AlarmOutputInfoData>& AlarmOutputInfoData::Fields() {
    static const FieldTable<AlarmOutputInfoData> table{
        Field<&AlarmOutputInfoData::alarmOutputInfo>("alarmOutputInfo"),
    };
    return table;
}

const FieldTable<ChannelStatus>& ChannelStatus::Fields() {
    using M = ChannelStatus;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
        Field<&M::isRecording>("isRecording"),
        Field<&M::signalStatus>("signalStatus"),
        Field<&M::hardwareStatus>("hardwareStatus"),
        Field<&M::connectionStatus>("connectionStatus"),
        Field<&M::ipcConnectionStatus>("ipcConnectionStatus"),
        Field<&M::brokenRecordStatus>("brokenRecordStatus"),
        Field<&M::gasDetectorStates>("gasDetectorStates"),
        Field<&M::temperatureDetectorStates>("temperatureDetectorStates"),
        Field<&M::mazeDetectorStates>("mazeDetectorStates"),
        Field<&M::shelterDetectorStates>("shelterDetectorStates"),
        Field<&M::motionDetectorStates>("motionDetectorStates"),
        Field<&M::tamperDetectorStates>("tamperDetectorStates"),
    };
    return table;
}

const FieldTable<VideoDeviceStatus>& VideoDeviceStatus::Fields() {
    using M = VideoDeviceStatus;
    static const FieldTable<M> table{
        Field<&M::alias>("alias"),
        Field<&M::deviceGuid>("deviceGuid"),
        Field<&M::hdIsNormal>("hdIsNormal"),
        Field<&M::hdFreeSpace>("hdFreeSpace"),
        Field<&M::hdAllSpace>("hdAllSpace"),
        Field<&M::isCVR>("isCVR"),
        Field<&M::isSupportDetectorCameraStates>("isSupportDetectorCameraStates"),
        Field<&M::channelStatusList>("channelStatusList"),
    };
    return table;
}

const FieldTable<Siren>& Siren::Fields() {
    using M = Siren;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
        Field<&M::status>("status"),
        Field<&M::tamperEvident>("tamperEvident"),
        Field<&M::charge>("charge"),
    };
    return table;
}

const FieldTable<SecurityCPStatus>& SecurityCPStatus::Fields() {
    using M = SecurityCPStatus;
    static const FieldTable<M> table{
        Field<&M::wired>("wired"),
        Field<&M::wifi>("wifi"),
        Field<&M::wifiSignal>("wifiSignal"),
        Field<&M::mobile>("mobile"),
        Field<&M::mobileSignal>("mobileSignal"),
        Field<&M::flow>("flow"),
        Field<&M::monFlowLimit>("monFlowLimit"),
        Field<&M::cloud>("cloud"),
        Field<&M::sirenList>("sirenList"),
    };
    return table;
}

const FieldTable<DeviceStatus>& DeviceStatus::Fields() {
    using M = DeviceStatus;
    static const FieldTable<M> table{
        Field<&M::videoDeviceStatus>("videoDeviceStatus"),
        Field<&M::securityCPStatus>("securityCPStatus"),
    };
    return table;
}

const FieldTable<DeviceStatusData>& DeviceStatusData::Fields() {
    static const FieldTable<DeviceStatusData> table{
        Field<&DeviceStatusData::deviceStatus>("deviceStatus"),
    };
    return table;
}

const FieldTable<OnlineUser>& OnlineUser::Fields() {
    using M = OnlineUser;
    static const FieldTable<M> table{
        Field<&M::id>("id"), Field<&M::username>("username"),   Field<&M::userType>("userType"),
        Field<&M::ip>("ip"), Field<&M::loginTime>("loginTime"),
    };
    return table;
}

const FieldTable<OnlineUserListData>& OnlineUserListData::Fields() {
    static const FieldTable<OnlineUserListData> table{
        Field<&OnlineUserListData::onlineUserList>("onlineUserList"),
    };
    return table;
}

const FieldTable<NetworkParam>& NetworkParam::Fields() {
    using M = NetworkParam;
    static const FieldTable<M> table{
        Field<&M::bondingEnable>("bondingEnable"), Field<&M::flow1SendSize>("flow1SendSize"),
        Field<&M::flow1RecvSize>("flow1RecvSize"), Field<&M::flow2SendSize>("flow2SendSize"),
        Field<&M::flow2RecvSize>("flow2RecvSize"),
    };
    return table;
}

const FieldTable<NetworkParamData>& NetworkParamData::Fields() {
    static const FieldTable<NetworkParamData> table{
        Field<&NetworkParamData::networkParam>("networkParam"),
    };
    return table;
}

} // namespace protocol
