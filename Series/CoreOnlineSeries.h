// What a series changes in the core's online window and monitors: the second message the text view
// gets with the object list's values, the protocols the word-block monitor reaches only through the
// panel, whether the register monitor asks the project's tag protocol, and the device address kinds
// the screen monitor leaves out, and how an
// Ethernet connection's address is asked at the online start.
#pragma once
#include <cstdint>

struct CoreOnlineSeries
{
    // Sent to the text view after its values message (0: none).
    uint32_t textViewShownMessage = 0;
    const char* const* panelOnlyProtocols = nullptr; // compared without regard to case
    int32_t panelOnlyProtocolCount = 0;
    // The register monitor asks the tag protocol kind after the device browser answered, and adds
    // nothing for a protocol of tags without addresses.
    bool registerMonitorAsksTagProtocol = false;
    const int32_t* screenMonitorHiddenAddressKinds = nullptr;
    int32_t screenMonitorHiddenAddressKindCount = 0;
    // The dialog that gives the address of every Ethernet connection at the online start, on an empty
    // address record; 0: the connection's partner decides, on records the workspace loads.
    int networkAddressDialog = 0;
    // A monitor asks the device manager for a device's address kind, and keeps the bits 16 to 31 of a
    // kind-3 device as 0 to 15; without, every bit number stays as parsed.
    bool monitorsAskAddressKind = true;
};
