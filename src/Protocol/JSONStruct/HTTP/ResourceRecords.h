#pragma once

// The records with which the service describes the resources of one device: each is the element of one
// list of the device record, and some also travel alone or in lists of their own.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct Channel : Message<Channel, IReturnData> {
    int type = 0;
    std::string guid;
    std::string name;
    int no = 0; // the channel's number on its device
    bool enable = false;
    bool online = false;
    bool enablePicture = false;

    PROTOCOL_MESSAGE(Channel);
};

struct Task : Message<Task, IReturnData> {
    std::string guid;
    std::string name;
    std::string iD;
    std::string monitorPointIndex; // a text on the wire, not a number
    int channelNo = 0;

    PROTOCOL_MESSAGE(Task);
};

struct AlarmInput : Message<AlarmInput, IReturnData> {
    int type = 0;
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(AlarmInput);
};

// Alarm outputs, radars, lane controllers and partitions are described alike, yet stay separate types so
// that a list of one cannot be handed where another is meant.
struct AlarmOutput : Message<AlarmOutput, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(AlarmOutput);
};

struct Radar : Message<Radar, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(Radar);
};

struct LaneController : Message<LaneController, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(LaneController);
};

struct Partition : Message<Partition, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_MESSAGE(Partition);
};

struct Door : Message<Door, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    std::string location;

    PROTOCOL_MESSAGE(Door);
};

struct CardReader : Message<CardReader, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    int doorNo = 0; // the door the reader serves

    PROTOCOL_MESSAGE(CardReader);
};

struct Relay : Message<Relay, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;
    bool online = false;
    int distractNo = 0;

    PROTOCOL_MESSAGE(Relay);
};

struct Zone : Message<Zone, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    bool online = false;
    int partitionNo = 0;
    std::string detectorType; // a text on the wire, not a code

    PROTOCOL_MESSAGE(Zone);
};

struct SwitchPort : Message<SwitchPort, IReturnData> {
    std::string guid;
    std::string name;
    int no = 0;
    int type = 0;

    PROTOCOL_MESSAGE(SwitchPort);
};

struct PortListData : Message<PortListData, IReturnData> {
    std::vector<SwitchPort> portList;

    PROTOCOL_MESSAGE(PortListData);
};

struct RelativeChannel : Message<RelativeChannel, IReturnData> {
    std::vector<int> relativeChannelStatus;

    PROTOCOL_MESSAGE(RelativeChannel);
};

} // namespace protocol
