<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>CBlankPictureFrame</name>
        <message>
            <source>NoAbnormalityFoundUHbmutOAqr</source>
            <translation>No anomalies found</translation>
        </message>
    </context>
    <context>
        <name>Patrolvue::CPlayBtnFrame</name>
        <message>
            <source>PlayVideo</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Pause</source>
            <translation>Pause</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>SingleFrame</source>
            <translation>Next frame</translation>
        </message>
        <message>
            <source>SlowForward</source>
            <translation>Slower</translation>
        </message>
        <message>
            <source>FastForward</source>
            <translation>Faster</translation>
        </message>
        <message>
            <source>AudioOn</source>
            <translation>Turn sound on</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>Zoom-in</source>
            <translation>Enlarge</translation>
        </message>
        <message>
            <source>CloseVoice</source>
            <translation>Turn sound off</translation>
        </message>
    </context>
    <context>
        <name>Patrolvue::CProgressWidget</name>
        <message>
            <source>ExceptionItemgZRkyWWlJX</source>
            <translation>Anomalies: %1</translation>
        </message>
    </context>
    <context>
        <name>Patrolvue::CTypeIntroductionCard</name>
        <message>
            <source>PositionDetectionIUIcKHwP</source>
            <translation>Post duty</translation>
        </message>
        <message>
            <source>RealtimeDetectionOfSYlbhuUl</source>
            <translation>Finds guards who leave their post or fall asleep on duty.</translation>
        </message>
        <message>
            <source>StreetDetectionJnumrhze</source>
            <translation>Street order</translation>
        </message>
        <message>
            <source>ManageStallsStreetLejCfUyZfi</source>
            <translation>Finds street stalls, heaps, stray bicycles, adverts and rubbish in the streets.</translation>
        </message>
        <message>
            <source>TakeALadderToDetectsvwblZup</source>
            <translation>Lift safety</translation>
        </message>
        <message>
            <source>TestTheElevatorTheFlxJKyoLpf</source>
            <translation>Finds electric bikes and other hazards taken into the lifts.</translation>
        </message>
        <message>
            <source>ChannelDetectionNUKJjads</source>
            <translation>Fire escape</translation>
        </message>
        <message>
            <source>CheckWhetherTheIndookNKTeZiO</source>
            <translation>Finds fire escapes and passages that are blocked.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>PatrolvistaSrehRxXa</source>
            <translation>Patrolvue</translation>
        </message>
    </context>
    <context>
        <name>TypeIntroductionCard</name>
        <message>
            <source>ToViewMoreiZRdBUsIQs</source>
            <translation>View more</translation>
        </message>
    </context>
</TS>