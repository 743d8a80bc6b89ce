#pragma once

// Intercom commands addressed to one room, and the renaming of doors and card readers.

#include "Protocol/JSONStruct/HTTP/FieldTable.h"

#include <string>
#include <vector>

namespace protocol {

struct RoomNo : Message<RoomNo, IInboundData> {
    int period = 0;
    int buildingNo = 0;
    int unitNo = 0;
    int floorNo = 0;
    int roomNo = 0;

    PROTOCOL_MESSAGE(RoomNo);
    const char* GetNodeName() const override { return "roomNo"; }
};

struct IntercomControl : Message<IntercomControl, IInboundData> {
    int controlMode = 0;
    int cmdType = 0;
    std::string sessionID;
    RoomNo roomNo;

    PROTOCOL_MESSAGE(IntercomControl);
    const char* GetNodeName() const override { return "intercomControl"; }
};

struct DoorModification : Message<DoorModification, IInboundData> {
    std::string name;
    std::string location;

    PROTOCOL_MESSAGE(DoorModification);
    const char* GetNodeName() const override { return "doorModification"; }
    bool Check(std::string& error) const override;
};

struct CardReaderModification : Message<CardReaderModification, IInboundData> {
    std::string name;

    PROTOCOL_MESSAGE(CardReaderModification);
    const char* GetNodeName() const override { return "cardReaderModification"; }
    bool Check(std::string& error) const override;
};

} // namespace protocol
