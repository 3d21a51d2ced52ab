import QtQuick
import "../Controls2"

// The transport of the container to install: its index is the value handed
// to the installation (UDP 0, TCP 1).
SegmentedControlType {
    model: ["UDP", "TCP"]
}
