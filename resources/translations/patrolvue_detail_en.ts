<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Patrolvue::CSearchDetailDlg</name>
    <message>
        <source>Return</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ToGenerateTheTimelBUESQZq</source>
        <translation>Searched at</translation>
    </message>
    <message>
        <source>SelectSameDevice</source>
        <translation>Select cameras of one device only.</translation>
    </message>
    <message>
        <source>NoDeviceSelected</source>
        <translation>Select at least one camera.</translation>
    </message>
    <message>
        <source>FailedToObtainCapacitySet</source>
        <translation>Could not read the device's search capabilities. </translation>
    </message>
    <message>
        <source>DeviceNotSupported</source>
        <translation>This device does not support all four event kinds.</translation>
    </message>
    <message>
        <source>SelectEventType</source>
        <translation>Select at least one event type.</translation>
    </message>
    <message>
        <source>CodetectedAnomalyVDPgpzbF</source>
        <translation>Anomalies found</translation>
    </message>
    <message>
        <source>SelectExportRange</source>
        <translation>Select the range to export.</translation>
    </message>
    <message>
        <source>ExportPicture</source>
        <translation>Choose the export folder</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>ExportingFailed</source>
        <translation>Export failed. </translation>
    </message>
    <message>
        <source>TheFilePathIsTooLong</source>
        <translation>The file path is too long.</translation>
    </message>
    <message>
        <source>NoEnoughHDDSpace</source>
        <translation>There is not enough disk space.</translation>
    </message>
    <message>
        <source>ExportingFailedNoRightToWriteDataIntoTheSpecifiedPath</source>
        <translation>Export failed. There is no permission to write to the chosen folder.</translation>
    </message>
    <message>
        <source>CancelledSuccess</source>
        <translation>The export was cancelled.</translation>
    </message>
</context>
<context>
    <name>Patrolvue::CSearchResultDlg</name>
    <message>
        <source>Return</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ToGenerateTheTimelBUESQZq</source>
        <translation>Searched at</translation>
    </message>
    <message>
        <source>CodetectedAnomalyVDPgpzbF</source>
        <translation>Anomalies found</translation>
    </message>
</context>
<context>
    <name>SearchDetailDlg</name>
    <message>
        <source>InspectionfvOgyQmu</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>More</source>
        <translation>All events</translation>
    </message>
    <message>
        <source>ToGenerateTheTimelBUESQZq</source>
        <translation>Searched at</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>PositionDetectionIUIcKHwP</source>
        <translation>Post duty</translation>
    </message>
    <message>
        <source>StreetDetectionJnumrhze</source>
        <translation>Street order</translation>
    </message>
    <message>
        <source>TakeALadderToDetectsvwblZup</source>
        <translation>Lift safety</translation>
    </message>
    <message>
        <source>ChannelDetectionNUKJjads</source>
        <translation>Fire escape</translation>
    </message>
    <message>
        <source>SelectDevice</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anomalies found</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>SearchResultDlg</name>
    <message>
        <source>InspectionfvOgyQmu</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>ToGenerateTheTimelBUESQZq</source>
        <translation>Searched at</translation>
    </message>
    <message>
        <source>ListOfInspectionEquiGMcsijPL</source>
        <translation>Inspected cameras</translation>
    </message>
    <message>
        <source>CodetectedAnomalyVDPgpzbF</source>
        <translation>Anomalies found</translation>
    </message>
</context>
</TS>
