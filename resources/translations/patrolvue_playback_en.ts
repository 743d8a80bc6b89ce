<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CConvertPlaybackMenuWidgetUi</name>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>FrameRate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>TranscodingPlayback</source>
        <translation>Start transcoded playback</translation>
    </message>
</context>
<context>
    <name>CCustomCaptureDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>CPlaybackString</name>
    <message>
        <source>NoEnoughHDDSpace</source>
        <translation>Not enough disk space to save it.</translation>
    </message>
    <message>
        <source>TheStartTimeCannotBeEqualOrLargerThanTheEndTime</source>
        <translation>The start time must be earlier than the end time.</translation>
    </message>
    <message>
        <source>NoPermissionOnRemoteDownload</source>
        <translation>You do not have the right to download from the device.</translation>
    </message>
</context>
<context>
    <name>Reelpane::CBaseCameraPlaybackController</name>
    <message>
        <source>ClippingFailed</source>
        <translation>Recording the clip failed</translation>
    </message>
    <message>
        <source>PlaybackFailed</source>
        <translation>Playback failed</translation>
    </message>
    <message>
        <source>NoMoreCameraCanBeAllowedForReversePlayback</source>
        <translation>Another camera is already playing in reverse. Stop it first.</translation>
    </message>
    <message>
        <source>OpeningSoundFailed</source>
        <translation>Turning the sound on failed</translation>
    </message>
    <message>
        <source>FailedToSetVolumn</source>
        <translation>Setting the volume failed</translation>
    </message>
    <message>
        <source>CaptureFailed</source>
        <translation>Taking the picture failed</translation>
    </message>
    <message>
        <source>CustomImageName</source>
        <translation>Name the picture</translation>
    </message>
    <message>
        <source>StartingRecordingFailed</source>
        <translation>Starting the recording failed</translation>
    </message>
</context>
<context>
    <name>Reelpane::CCameraPlaybackDelegate</name>
    <message>
        <source>PlaybackCompleted</source>
        <translation>playback completed</translation>
    </message>
</context>
<context>
    <name>Reelpane::CConvertPlaybackMenuWidget</name>
    <message>
        <source>Bitrate</source>
        <translation>Bit rate</translation>
    </message>
    <message>
        <source>FullFrame</source>
        <translation>Full frame rate</translation>
    </message>
</context>
<context>
    <name>Reelpane::CCustomCaptureDialog</name>
    <message>
        <source>TheInputCannotBeEmpty</source>
        <translation>Enter a name.</translation>
    </message>
    <message>
        <source>NoMoreThan%1CharactersCanBeInput</source>
        <translation>The name can be at most %1 characters long.</translation>
    </message>
    <message>
        <source>TheNameContainsCharactersThatAreNotAllowed</source>
        <translation>The name contains characters that a file name cannot hold.</translation>
    </message>
    <message>
        <source>TheImageFileAlreadyExistsPleaseEditTheName</source>
        <translation>A picture with this name already exists. Choose another name.</translation>
    </message>
</context>
<context>
    <name>Reelpane::CPlaybackMenuManager</name>
    <message>
        <source>BackPlay</source>
        <translation>Play in reverse</translation>
    </message>
    <message>
        <source>Play</source>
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
        <source>FastForward</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>SlowForward</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>SingleFrameReverse</source>
        <translation>Previous frame</translation>
    </message>
    <message>
        <source>SingleFrame</source>
        <translation>Next frame</translation>
    </message>
    <message>
        <source>OpenDigitalZoom</source>
        <translation>Digital zoom on</translation>
    </message>
    <message>
        <source>TagControl</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>AddDefaultTag</source>
        <translation>Add a quick tag</translation>
    </message>
    <message>
        <source>AddCustomTag</source>
        <translation>Add a tag...</translation>
    </message>
    <message>
        <source>EditTag</source>
        <translation>Edit tags</translation>
    </message>
    <message>
        <source>TranscodingPlayback</source>
        <translation>Transcoded playback</translation>
    </message>
    <message>
        <source>ShowTemperatureInformation</source>
        <translation>Show temperatures</translation>
    </message>
    <message>
        <source>AccuratePositioning</source>
        <translation>Go to a time</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Take a picture</translation>
    </message>
    <message>
        <source>OtherCaptureModes</source>
        <translation>More picture options</translation>
    </message>
    <message>
        <source>PrintSnapshot</source>
        <translation>Take a picture and print it</translation>
    </message>
    <message>
        <source>SendCaptureFileEmail</source>
        <translation>Take a picture and send it by email</translation>
    </message>
    <message>
        <source>CustomCapture</source>
        <translation>Take a picture and name it...</translation>
    </message>
    <message>
        <source>StartRecording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>AudioOn</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <source>SwitchCamera</source>
        <translation>Switch camera</translation>
    </message>
    <message>
        <source>FisheyeExpansion</source>
        <translation>Fisheye expansion</translation>
    </message>
    <message>
        <source>PanoramicView</source>
        <translation>Panoramic view</translation>
    </message>
    <message>
        <source>SwitchToLiveView</source>
        <translation>Switch to live view</translation>
    </message>
    <message>
        <source>VCASearch</source>
        <translation>Smart search</translation>
    </message>
    <message>
        <source>EnableMotionDetection</source>
        <translation>Search for motion</translation>
    </message>
    <message>
        <source>EnableTraversingPlane</source>
        <translation>Search for line crossings</translation>
    </message>
    <message>
        <source>EnableIntrusionDetection</source>
        <translation>Search for intrusions</translation>
    </message>
    <message>
        <source>VCAConfig</source>
        <translation>Smart search settings</translation>
    </message>
    <message>
        <source>CloseDigitalZoom</source>
        <translation>Digital zoom off</translation>
    </message>
    <message>
        <source>HideTemperatureInformation</source>
        <translation>Hide temperatures</translation>
    </message>
    <message>
        <source>StopRecording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>CloseVoice</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>OriginalView</source>
        <translation>Original view</translation>
    </message>
    <message>
        <source>DisableMotionDetection</source>
        <translation>Stop searching for motion</translation>
    </message>
    <message>
        <source>CloseTraversingPlane</source>
        <translation>Stop searching for line crossings</translation>
    </message>
    <message>
        <source>CloseIntrusionDetection</source>
        <translation>Stop searching for intrusions</translation>
    </message>
</context>
</TS>
