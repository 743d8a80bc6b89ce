#include "Protocol/JSONStruct/HTTP/AnalysisTasksAndApps.h"

namespace protocol {

const FieldTable<TaskInfoReq>& TaskInfoReq::Fields() {
    using M = TaskInfoReq;
    static const FieldTable<M> table{
        Field<&M::relatedServer>("relatedServer"),
        Field<&M::relateChannelNo>("relateChannelNo"),
    };
    return table;
}

const FieldTable<TaskRuleInfo>& TaskRuleInfo::Fields() {
    using M = TaskRuleInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::id>("id"),
        Field<&M::name>("name"),
        Field<&M::eventType>("eventType"),
    };
    return table;
}

const FieldTable<TaskRuleInfoData>& TaskRuleInfoData::Fields() {
    static const FieldTable<TaskRuleInfoData> table{
        Field<&TaskRuleInfoData::ruleInfo>("ruleInfo"),
    };
    return table;
}

const FieldTable<TaskInfo>& TaskInfo::Fields() {
    using M = TaskInfo;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::iD>("ID"),
        Field<&M::relatedServer>("relatedServer"),
        Field<&M::monitorPointIndex>("monitorPointIndex"),
        Field<&M::channelNo>("channelNo"),
        Field<&M::relateChannelNo>("relateChannelNo"),
        Field<&M::ruleInfoList>("ruleInfoList"),
        Field<&M::algorithmType>("algorithmType"),
    };
    return table;
}

const FieldTable<TaskInfoData>& TaskInfoData::Fields() {
    static const FieldTable<TaskInfoData> table{
        Field<&TaskInfoData::taskInfo>("taskInfo"),
    };
    return table;
}

const FieldTable<AppInfo>& AppInfo::Fields() {
    using M = AppInfo;
    static const FieldTable<M> table{
        Field<&M::id>("id"),
        Field<&M::name>("name"),
        Field<&M::softVersion>("softVersion"),
    };
    return table;
}

const FieldTable<AppList>& AppList::Fields() {
    static const FieldTable<AppList> table{
        Field<&AppList::appInfoList>("AppInfoList"),
    };
    return table;
}

const FieldTable<AppListData>& AppListData::Fields() {
    static const FieldTable<AppListData> table{
        Field<&AppListData::appList>("AppList"),
    };
    return table;
}

const FieldTable<AppTask>& AppTask::Fields() {
    using M = AppTask;
    static const FieldTable<M> table{
        Field<&M::appPath>("appPath"),
        Field<&M::gUIDlist>("GUIDlist"),
    };
    return table;
}

const FieldTable<AppManage>& AppManage::Fields() {
    using M = AppManage;
    static const FieldTable<M> table{
        Field<&M::id>("id"),
        Field<&M::manualCmd>("manualCmd"),
    };
    return table;
}

const FieldTable<IntercomStatusRsp>& IntercomStatusRsp::Fields() {
    static const FieldTable<IntercomStatusRsp> table{
        Field<&IntercomStatusRsp::armStatus>("armStatus"),
    };
    return table;
}

const FieldTable<IntercomStatusRspData>& IntercomStatusRspData::Fields() {
    static const FieldTable<IntercomStatusRspData> table{
        Field<&IntercomStatusRspData::intercomStatusRsp>("IntercomStatusRsp"),
    };
    return table;
}

} // namespace protocol
