<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>AlarmPopupDlg</name>
        <message>
            <source>EventDetail</source>
            <translation>Event details</translation>
        </message>
        <message>
            <source>EventSource</source>
            <translation>Source:</translation>
        </message>
        <message>
            <source>EventType</source>
            <translation>Event type:</translation>
        </message>
        <message>
            <source>EventTime</source>
            <translation>Time:</translation>
        </message>
        <message>
            <source>PreviousRecord</source>
            <translation>Previous</translation>
        </message>
        <message>
            <source>NextRecord</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>Patrolvue::AlarmPopupDlg</name>
        <message>
            <source>EventInformationCcLyFlSkOL</source>
            <translation>Event information</translation>
        </message>
        <message>
            <source>LoadingPicturesFailed</source>
            <translation>The event picture could not be loaded.</translation>
        </message>
    </context>
</TS>
