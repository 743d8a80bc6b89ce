#include "Protocol/JSONStruct/HTTP/IntercomAndAccessControl.h"

#include "Protocol/JSONStruct/HTTP/RequestRules.h"

namespace protocol {

const FieldTable<RoomNo>& RoomNo::Fields() {
    using M = RoomNo;
    static const FieldTable<M> table{
        Field<&M::period>("period"),   Field<&M::buildingNo>("buildingNo"), Field<&M::unitNo>("unitNo"),
        Field<&M::floorNo>("floorNo"), Field<&M::roomNo>("roomNo"),
    };
    return table;
}

const FieldTable<IntercomControl>& IntercomControl::Fields() {
    using M = IntercomControl;
    static const FieldTable<M> table{
        Field<&M::controlMode>("controlMode"),
        Field<&M::cmdType>("cmdType"),
        Field<&M::sessionID>("sessionID"),
        Field<&M::roomNo>("roomNo"),
    };
    return table;
}

const FieldTable<DoorModification>& DoorModification::Fields() {
    using M = DoorModification;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
        Field<&M::location>("location"),
    };
    return table;
}

const FieldTable<CardReaderModification>& CardReaderModification::Fields() {
    using M = CardReaderModification;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
    };
    return table;
}

namespace {
// Bounded in bytes of the local code page, which is what the format check matches.
constexpr const char* kDoorNameFormat = "^.{1,32}$";
} // namespace

// A door may be moved without being renamed; its location is free text.
bool DoorModification::Check(std::string& error) const {
    return CheckPresentFormats(error, *this, {{"name", name, kDoorNameFormat}});
}

bool CardReaderModification::Check(std::string& error) const {
    return CheckPresentNotEmpty(error, *this, "name", name);
}

} // namespace protocol
