// What a device number says about its area: the panel's own areas (112 to 127, from 240 on) carry no
// station and keep the plain notation; every other number names a controller's area. The browser, the
// usage list and the alternate notation all ask here.
#pragma once

struct DeviceNumberRules
{
    static bool IsControllerDevice(int device) { return device < 112 || (device >= 128 && device <= 239); }
    static bool IsStationless(int device) { return !IsControllerDevice(device); }
    // A controller area that a registered address can name: number 0 names none.
    static bool IsControllerArea(int device) { return device > 0 && IsControllerDevice(device); }
};
