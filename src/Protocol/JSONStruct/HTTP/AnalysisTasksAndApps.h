#pragma once

// The analysis task of a channel with its rules, the apps of a device with their commands, and the arming
// status of an intercom device.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct TaskInfoReq : Message<TaskInfoReq, IInboundData> {
    std::string relatedServer;
    int relateChannelNo = 0;

    PROTOCOL_MESSAGE(TaskInfoReq);
    const char* GetNodeName() const override { return "taskInfoRequery"; }
};

struct TaskRuleInfo : Message<TaskRuleInfo, IReturnData> {
    std::string guid;
    std::string id; // a text here, a number for apps
    std::string name;
    std::string eventType;

    PROTOCOL_MESSAGE(TaskRuleInfo);
};

struct TaskRuleInfoData : Message<TaskRuleInfoData, IReturnData> {
    TaskRuleInfo ruleInfo;

    PROTOCOL_MESSAGE(TaskRuleInfoData);
};

struct TaskInfo : Message<TaskInfo, IReturnData> {
    std::string guid;
    std::string name;
    std::string iD;
    std::string relatedServer;
    std::string monitorPointIndex; // a text on the wire, not a number
    int channelNo = 0;
    int relateChannelNo = 0;
    std::vector<TaskRuleInfo> ruleInfoList;
    std::string algorithmType;

    PROTOCOL_MESSAGE(TaskInfo);
};

struct TaskInfoData : Message<TaskInfoData, IReturnData> {
    TaskInfo taskInfo;

    PROTOCOL_MESSAGE(TaskInfoData);
};

struct AppInfo : Message<AppInfo, IReturnData> {
    int id = 0;
    std::string name;
    std::string softVersion;

    PROTOCOL_MESSAGE(AppInfo);
};

struct AppList : Message<AppList, IReturnData> {
    std::vector<AppInfo> appInfoList;

    PROTOCOL_MESSAGE(AppList);
};

struct AppListData : Message<AppListData, IReturnData> {
    AppList appList;

    PROTOCOL_MESSAGE(AppListData);
};

struct AppTask : Message<AppTask, IInboundData> {
    std::string appPath;
    std::vector<std::string> gUIDlist;

    PROTOCOL_MESSAGE(AppTask);
    const char* GetNodeName() const override { return "appTask"; }
};

struct AppManage : Message<AppManage, IInboundData> {
    int id = 0;
    std::string manualCmd;

    PROTOCOL_MESSAGE(AppManage);
    const char* GetNodeName() const override { return "AppManage"; }
};

struct IntercomStatusRsp : Message<IntercomStatusRsp, IReturnData> {
    std::string armStatus;

    PROTOCOL_MESSAGE(IntercomStatusRsp);
};

struct IntercomStatusRspData : Message<IntercomStatusRspData, IReturnData> {
    IntercomStatusRsp intercomStatusRsp;

    PROTOCOL_MESSAGE(IntercomStatusRspData);
};

} // namespace protocol
