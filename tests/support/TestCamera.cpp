/*
 * Fills the records with one consistent camera, whose camera and device records share a device ID;
 * tests overwrite what they need.
 */
#include "support/TestCamera.h"

namespace testsupport {

TestCamera::TestCamera() {
    camera.szDeviceID = "dev-1";
    camera.szCameraID = "cam-1";
    camera.szCameraGUID = "{6A1B2C3D-0000-4000-8000-000000000001}";
    camera.szDisplayName = "Gate 1";
    device.szDeviceID = "dev-1";
    device.szPassword = "secret";
    device.iDeviceCategory = 3;
    stream.iStreamKind = 1;
}

} // namespace testsupport
