<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CExportWidget</name>
    <message>
        <source>SelectExportRange</source>
        <translation>Select the range to export.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>Patrolvue::CSearchHomeDlg</name>
    <message>
        <source>HelloTheIntelligentRDqIfKcNF</source>
        <translation>Hello! Choose a device and a start time to begin the inspection.</translation>
    </message>
    <message>
        <source>NoDeviceSelected</source>
        <translation>No device is selected.</translation>
    </message>
    <message>
        <source>FailedToObtainCapacitySet</source>
        <translation>Could not read the device's search capabilities. </translation>
    </message>
    <message>
        <source>DeviceNotSupported</source>
        <translation>This device does not support the inspection.</translation>
    </message>
    <message>
        <source>TheStartTimeCantBeLaterThanCurrentTime</source>
        <translation>The start time must be earlier than the current time.</translation>
    </message>
    <message>
        <source>InTheProcessOfInspecjBxkNHn</source>
        <translation>Inspecting… anomalies found so far: %1</translation>
    </message>
    <message>
        <source>InTheInspectionYUgWUCTBbR</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>UndoMerge</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>SearchFailedMLAFU78B</source>
        <translation>The inspection failed.</translation>
    </message>
    <message>
        <source>CancelTheSuccess</source>
        <translation>The inspection was cancelled.</translation>
    </message>
    <message>
        <source>TheInspectionWasCompUArOnQhA</source>
        <translation>The inspection is complete. Anomalies found: %1</translation>
    </message>
    <message>
        <source>CancelledSuccess</source>
        <translation>The inspection was cancelled.</translation>
    </message>
    <message>
        <source>StartCheckingVBWTEFQ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>CheckTheDetailsggJBcsrn</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>Quilvane::ProgressDialogWithClose</name>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
</context>
<context>
    <name>SearchHomeDlg</name>
    <message>
        <source>SelectDevice</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>CheckingStartTime</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>StartCheckingVBWTEFQ</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>UndoMerge</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
