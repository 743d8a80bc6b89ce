<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>Patrolvue::CCameraModel</name>
        <message>
            <source>All</source>
            <translation>All cameras</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>ViewAllCamerasInGroup</source>
            <translation>View every camera of the area</translation>
        </message>
    </context>
    <context>
        <name>Patrolvue::CCheckCameraModel</name>
        <message>
            <source>SelectAll</source>
            <translation>Select all</translation>
        </message>
    </context>
    <context>
        <name>Patrolvue::CExportThread</name>
        <message>
            <source>Index</source>
            <translation>No.</translation>
        </message>
        <message>
            <source>CapturedTime</source>
            <translation>Capture time</translation>
        </message>
        <message>
            <source>Camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>EventType</source>
            <translation>Event type</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Picture</translation>
        </message>
    </context>
    <context>
        <name>Patrolvue::CSearchManager</name>
        <message>
            <source>Searching</source>
            <translation>Searching…</translation>
        </message>
        <message>
            <source>SearchFailedMLAFU78B</source>
            <translation>The search failed.</translation>
        </message>
        <message>
            <source>DownloadingPicturesFailed</source>
            <translation>Some event pictures could not be downloaded.</translation>
        </message>
        <message>
            <source>LoadingPicturesFailed</source>
            <translation>Some event pictures could not be read.</translation>
        </message>
        <message>
            <source>CancelTheSuccess</source>
            <translation>The search was cancelled.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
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
            <source>Absence</source>
            <translation>Absent from post</translation>
        </message>
        <message>
            <source>SleepDuty</source>
            <translation>Asleep on duty</translation>
        </message>
        <message>
            <source>IllegalStalls</source>
            <translation>Unlicensed street vendor</translation>
        </message>
        <message>
            <source>OutsideTheStoreOperatRIqXIds</source>
            <translation>Trading outside the shop</translation>
        </message>
        <message>
            <source>StrongarmingWUuPZVRu</source>
            <translation>Stall blocking the road</translation>
        </message>
        <message>
            <source>PileThingsUpMGmlgjHX</source>
            <translation>Illegal heap</translation>
        </message>
        <message>
            <source>NonmotorVehicleParkigouPvAe</source>
            <translation>Bicycle parked illegally</translation>
        </message>
        <message>
            <source>IllegalOutdoorAdvertXCSQsIf</source>
            <translation>Illegal outdoor advert</translation>
        </message>
        <message>
            <source>PackagingWasteZBAPtvN</source>
            <translation>Bagged rubbish left out</translation>
        </message>
        <message>
            <source>ViolationOfUmbrellascFwohSjZ</source>
            <translation>Stall under an umbrella</translation>
        </message>
        <message>
            <source>DustbinOverflowingSuqgghCP</source>
            <translation>Overflowing bin</translation>
        </message>
        <message>
            <source>ExposureToTheGarbageObWHdBMP</source>
            <translation>Exposed rubbish</translation>
        </message>
        <message>
            <source>HangDownTheStreetVuLTKOuMLM</source>
            <translation>Clothes hung along the street</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unknown event</translation>
        </message>
    </context>
</TS>