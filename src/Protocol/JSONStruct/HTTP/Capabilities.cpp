#include "Protocol/JSONStruct/HTTP/Capabilities.h"

#include <map>
#include <new>

namespace protocol {

const FieldTable<SoftHardwareCapabilities>& SoftHardwareCapabilities::Fields() {
    using M = SoftHardwareCapabilities;
    static const FieldTable<M> table{
        Field<&M::supportClientProxyWeb>("supportClientProxyWeb"),
        Field<&M::webLocation>("webLocation"),
        Field<&M::deviceId>("deviceId"),
        Field<&M::supportClientProxyInsert>("supportClientProxyInsert"),
        Field<&M::supportGetFigure>("supportGetFigure"),
        Field<&M::iVideoInNum>("iVideoInNum").WrittenAs("videoInNum"),
        Field<&M::videoOutNum>("videoOutNum"),
        Field<&M::showClientRemote>("showClientRemote"),
    };
    return table;
}

const FieldTable<PanicAlarmCapabilities>& PanicAlarmCapabilities::Fields() {
    using M = PanicAlarmCapabilities;
    static const FieldTable<M> table{
        Field<&M::supportCallsWaiting>("supportCallsWaiting"), Field<&M::supportRefuse>("supportRefuse"),
        Field<&M::supportElecLocker>("supportElecLocker"),     Field<&M::supportSiren>("supportSiren"),
        Field<&M::supportAudioIn>("supportAudioIn"),           Field<&M::supportAudioOut>("supportAudioOut"),
        Field<&M::supportAlarmLamp>("supportAlarmLamp"),
    };
    return table;
}

const FieldTable<SecurityCPCapabilities>& SecurityCPCapabilities::Fields() {
    using M = SecurityCPCapabilities;
    static const FieldTable<M> table{
        Field<&M::sdkAlarmHostAbility>("sdkAlarmHostAbility"),
        Field<&M::korvexCapabilities>("korvexCapabilities"),
        Field<&M::korvexControlCapabilities>("korvexControlCapabilities"),
        Field<&M::korvexStatusCapabilities>("korvexStatusCapabilities"),
        Field<&M::panicAlarmCapabilities>("panicAlarmCapabilities"),
    };
    return table;
}

const FieldTable<VideoCapabilities>& VideoCapabilities::Fields() {
    using M = VideoCapabilities;
    static const FieldTable<M> table{
        Field<&M::clickToThermometry>("clickToThermometry"),
        Field<&M::qorbelPlatform>("QorbelPlatform"),
        Field<&M::qorbelPictureTask>("QorbelPictureTask"),
        Field<&M::qorbelPictureUpload>("QorbelPictureUpload"),
        Field<&M::analysisFace>("AnalysisFace"),
    };
    return table;
}

const FieldTable<ChannelDetectorCap>& ChannelDetectorCap::Fields() {
    using M = ChannelDetectorCap;
    static const FieldTable<M> table{
        Field<&M::channelSupportSilence>("channelSupportSilence"),
        Field<&M::channelNo>("channelNo"),
    };
    return table;
}

namespace {

// The channel table travels as a list of entries and is kept as a map by channel number. Like a list, it
// is given back when memory runs out on the way, so that whoever handles the failure has that memory again.
void ReadChannelTable(DetectorCapability& detector, const cJSON* item) {
    std::map<int, bool>& table = detector.channelDetectorCapList;
    table.clear();
    if (item == nullptr) {
        return;
    }
    try {
        for (const cJSON* child = item->child; child != nullptr; child = child->next) {
            ChannelDetectorCap entry;
            if (cJSON_IsObject(child)) {
                entry.Parse(child);
            }
            table[entry.channelNo] = entry.channelSupportSilence;
        }
    } catch (const std::bad_alloc&) {
        table.clear();
        throw;
    }
}

cJSON* BuildChannelTable(const DetectorCapability& detector) {
    cJSON* array = cJSON_CreateArray();
    if (array == nullptr) {
        return nullptr;
    }
    for (const auto& [channelNo, supportSilence] : detector.channelDetectorCapList) {
        ChannelDetectorCap entry;
        entry.channelNo = channelNo;
        entry.channelSupportSilence = supportSilence;
        if (cJSON* element = entry.Serialize()) {
            cJSON_AddItemToArray(array, element);
        }
    }
    return array;
}

} // namespace

const FieldTable<DetectorCapability>& DetectorCapability::Fields() {
    using M = DetectorCapability;
    static const FieldTable<M> table{
        Field<&M::supportSilence>("supportSilence"),
        Custom<M>("channelDetectorCapList", FieldKind::List, ReadChannelTable, BuildChannelTable),
    };
    return table;
}

const FieldTable<SwitchCapabilities>& SwitchCapabilities::Fields() {
    using M = SwitchCapabilities;
    static const FieldTable<M> table{
        Field<&M::supportBasicInfo>("supportBasicInfo"),
        Field<&M::supportWorkStatusBatch>("supportWorkStatusBatch"),
        Field<&M::supportCrateSlotStatus>("supportCrateSlotStatus"),
        Field<&M::wirelessCardID>("wirelessCardID"),
        Field<&M::supportPOE>("supportPOE"),
        Field<&M::supportPortStatistic>("supportPortStatistic"),
        Field<&M::isLayer3Switch>("isLayer3Switch"),
        Field<&M::isDiscoveryMode>("isDiscoveryMode"),
        Field<&M::bIsChassisDevice>("bIsChassisDevice"),
        Field<&M::bIsSupportPanelStatus>("bIsSupportPanelStatus"),
        Field<&M::deviceTypeName>("deviceTypeName"),
        Field<&M::switchPriority>("switchPriority"),
        Field<&M::supportRegion>("supportRegion"),
        Field<&M::isSupportAPGroup>("isSupportAPGroup"),
    };
    return table;
}

const FieldTable<Capabilities>& Capabilities::Fields() {
    using M = Capabilities;
    static const FieldTable<M> table{
        Field<&M::softHardwareCapabilities>("softHardwareCapabilities"),
        Field<&M::securityCPCapabilities>("securityCPCapabilities"),
        Field<&M::videoCapabilities>("videoCapabilities"),
        Field<&M::detectorCapabilities>("detectorCapabilities"),
        Field<&M::switchCapabilities>("SwitchCapabilities"),
    };
    return table;
}

const FieldTable<CapabilitiesData>& CapabilitiesData::Fields() {
    static const FieldTable<CapabilitiesData> table{
        Field<&CapabilitiesData::capabilities>("capabilities"),
    };
    return table;
}

const FieldTable<CapabilitiesQueryCondition>& CapabilitiesQueryCondition::Fields() {
    static const FieldTable<CapabilitiesQueryCondition> table{
        Field<&CapabilitiesQueryCondition::capabilitiesFieldFilterList>("capabilitiesFieldFilterList"),
    };
    return table;
}

const FieldTable<CloudP2PCapabilities>& CloudP2PCapabilities::Fields() {
    using M = CloudP2PCapabilities;
    static const FieldTable<M> table{
        Field<&M::supportVideoLevel>("supportVideoLevel"),
        Field<&M::supportVoiceTalk>("supportVoiceTalk"),
        Field<&M::supportPTZ>("supportPTZ"),
        Field<&M::videoLev>("videoLev"),
        Field<&M::shared>("shared"),
        Field<&M::sptExtShort>("sptExtShort"),
    };
    return table;
}

const FieldTable<CloudP2PCapabilitiesData>& CloudP2PCapabilitiesData::Fields() {
    static const FieldTable<CloudP2PCapabilitiesData> table{
        Field<&CloudP2PCapabilitiesData::cloudP2PCapabilities>("cloudP2PCapabilities"),
    };
    return table;
}

} // namespace protocol
