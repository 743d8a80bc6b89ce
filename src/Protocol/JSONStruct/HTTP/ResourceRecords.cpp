#include "Protocol/JSONStruct/HTTP/ResourceRecords.h"

namespace protocol {

const FieldTable<Channel>& Channel::Fields() {
    using M = Channel;
    static const FieldTable<M> table{
        Field<&M::type>("type"),
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::enable>("enable"),
        Field<&M::online>("online"),
        Field<&M::enablePicture>("enablePicture"),
    };
    return table;
}

const FieldTable<Task>& Task::Fields() {
    using M = Task;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::iD>("ID"),
        Field<&M::monitorPointIndex>("monitorPointIndex"),
        Field<&M::channelNo>("channelNo"),
    };
    return table;
}

const FieldTable<AlarmInput>& AlarmInput::Fields() {
    using M = AlarmInput;
    static const FieldTable<M> table{
        Field<&M::type>("type"), Field<&M::guid>("guid"),     Field<&M::name>("name"),
        Field<&M::no>("no"),     Field<&M::online>("online"),
    };
    return table;
}

namespace {
// The four keys that alarm outputs, radars, lane controllers and partitions share.
template <class M> FieldTable<M> NumberedResourceFields() {
    return FieldTable<M>{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::online>("online"),
    };
}
} // namespace

const FieldTable<AlarmOutput>& AlarmOutput::Fields() {
    static const FieldTable<AlarmOutput> table = NumberedResourceFields<AlarmOutput>();
    return table;
}

const FieldTable<Radar>& Radar::Fields() {
    static const FieldTable<Radar> table = NumberedResourceFields<Radar>();
    return table;
}

const FieldTable<LaneController>& LaneController::Fields() {
    static const FieldTable<LaneController> table = NumberedResourceFields<LaneController>();
    return table;
}

const FieldTable<Partition>& Partition::Fields() {
    static const FieldTable<Partition> table = NumberedResourceFields<Partition>();
    return table;
}

const FieldTable<Door>& Door::Fields() {
    using M = Door;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),     Field<&M::name>("name"),         Field<&M::no>("no"),
        Field<&M::online>("online"), Field<&M::location>("location"),
    };
    return table;
}

const FieldTable<CardReader>& CardReader::Fields() {
    using M = CardReader;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),     Field<&M::name>("name"),     Field<&M::no>("no"),
        Field<&M::online>("online"), Field<&M::doorNo>("doorNo"),
    };
    return table;
}

const FieldTable<Relay>& Relay::Fields() {
    using M = Relay;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"), Field<&M::name>("name"),     Field<&M::no>("no"),
        Field<&M::type>("type"), Field<&M::online>("online"), Field<&M::distractNo>("distractNo"),
    };
    return table;
}

const FieldTable<Zone>& Zone::Fields() {
    using M = Zone;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::online>("online"),
        Field<&M::partitionNo>("partitionNo"),
        Field<&M::detectorType>("detectorType"),
    };
    return table;
}

const FieldTable<SwitchPort>& SwitchPort::Fields() {
    using M = SwitchPort;
    static const FieldTable<M> table{
        Field<&M::guid>("guid"),
        Field<&M::name>("name"),
        Field<&M::no>("no"),
        Field<&M::type>("type"),
    };
    return table;
}

const FieldTable<PortListData>& PortListData::Fields() {
    static const FieldTable<PortListData> table{
        Field<&PortListData::portList>("portList"),
    };
    return table;
}

const FieldTable<RelativeChannel>& RelativeChannel::Fields() {
    static const FieldTable<RelativeChannel> table{
        Field<&RelativeChannel::relativeChannelStatus>("RelativeChannelStatus"),
    };
    return table;
}

} // namespace protocol
