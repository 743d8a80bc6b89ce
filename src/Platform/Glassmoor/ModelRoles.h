#pragma once

#include <Qt>

// The item-data roles of the client's resource models.
namespace Glassmoor::ModelRole {
inline constexpr int kCheckLimit = 365;      // header: the most camera rows that may be checked
inline constexpr int kHeaderCheckable = 386; // header: the header shows a check box
inline constexpr int kPreviewPixmap = 436;   // camera rows: the preview button's picture
inline constexpr int kPreviewText = 466;     // camera rows: the preview button's text
inline constexpr int kNodeType = 657;        // every row: a NodeType
inline constexpr int kAreaId = 659;          // area rows
inline constexpr int kElementId = 662;       // camera rows: with the area id it names the camera
inline constexpr int kCameraId = 667;        // camera rows
inline constexpr int kDeviceId = 706;        // camera and device rows
inline constexpr int kDeviceType = 712;      // device rows
inline constexpr int kDeviceText = 713;      // device rows: a second text
} // namespace Glassmoor::ModelRole

namespace Glassmoor {
enum NodeType : unsigned int {
    NodeTypeArea = 1,
    NodeTypeCamera = 2,
};
} // namespace Glassmoor
