#include "Protocol/JSONStruct/HTTP/ChannelInfo.h"

#include "Protocol/JSONStruct/HTTP/FieldValidators.h"

namespace protocol {

const FieldTable<SkyglintEye>& SkyglintEye::Fields() {
    using M = SkyglintEye;
    static const FieldTable<M> table{
        Field<&M::type>("type"),
        Field<&M::axisX>("axisX"),
        Field<&M::axisY>("axisY"),
        Field<&M::value>("value"),
    };
    return table;
}

const FieldTable<ChannelInfo>& ChannelInfo::Fields() {
    using M = ChannelInfo;
    static const FieldTable<M> table{
        Field<&M::name>("name"),
        Field<&M::type>("type"),
        Field<&M::no>("no"),
        Field<&M::enable>("enable"),
        Field<&M::online>("online"),
        Field<&M::relatedServer>("relatedServer"),
        Field<&M::fishEyeType>("fishEyeType"),
        Field<&M::skyglintEye>("skyglintEye"),
        Field<&M::support>("support"),
        Field<&M::support1>("support1"),
        Field<&M::support2>("support2"),
        Field<&M::support4>("support4"),
        Field<&M::multiStreamProto>("multiStreamProto"),
        Field<&M::enablePicture>("enablePicture"),
        Field<&M::enableAddInfo>("enableAddInfo"),
        Field<&M::relatedDoorGUID>("relatedDoorGUID"),
        Field<&M::relatedDoorGroupGUID>("relatedDoorGroupGUID"),
        Field<&M::streamKey>("streamKey"),
    };
    return table;
}

const FieldTable<ChannelInfoData>& ChannelInfoData::Fields() {
    static const FieldTable<ChannelInfoData> table{
        Field<&ChannelInfoData::channelInfo>("channelInfo"),
    };
    return table;
}

const FieldTable<SkyglintEyeInfo>& SkyglintEyeInfo::Fields() {
    using M = SkyglintEyeInfo;
    static const FieldTable<M> table{
        Field<&M::type>("type"),
        Field<&M::axisX>("axisX"),
        Field<&M::axisY>("axisY"),
        Field<&M::value>("value"),
    };
    return table;
}

bool SkyglintEyeInfo::Check(std::string& error) const {
    error.clear();
    if (existFields.count("type") == 0) {
        return true;
    }
    return CheckEnumValue(error, "type", type, {0, 1});
}

const FieldTable<ChannelExtra>& ChannelExtra::Fields() {
    using M = ChannelExtra;
    static const FieldTable<M> table{
        Field<&M::relatedServer>("relatedServer"),
        Field<&M::fishEyeType>("fishEyeType"),
        Field<&M::skyglintEyeInfo>("skyglintEyeInfo"),
        Field<&M::enablePicture>("enablePicture"),
        Field<&M::enableAddInfo>("enableAddInfo"),
        Field<&M::relatedDoorGUID>("relatedDoorGUID"),
        Field<&M::relatedDoorGroupGUID>("relatedDoorGroupGUID"),
    };
    return table;
}

bool ChannelExtra::Check(std::string& error) const {
    error.clear();
    if (existFields.count("fishEyeType") != 0 &&
        !CheckEnumValue(error, "fishEyeType", fishEyeType, {1, 2, 3})) {
        return false;
    }
    return skyglintEyeInfo.Check(error);
}

} // namespace protocol
