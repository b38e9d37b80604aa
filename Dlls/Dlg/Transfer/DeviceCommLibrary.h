// The device communication library, loaded for one request by its full path below a program folder
// ("<folder>PLUGINS\Ferrolink.dll") and freed again; while loaded its window holds SLOT_DEVICE_COMM.
// A relative name would be looked for in the current folder first, where a file dialog may have led.
#pragma once
#include <windows.h>

#include "CString.h"

class CommunicationSettings;

class DeviceCommLibrary
{
public:
    explicit DeviceCommLibrary(const CString& programFolder);
    ~DeviceCommLibrary();
    DeviceCommLibrary(const DeviceCommLibrary&) = delete;
    DeviceCommLibrary& operator=(const DeviceCommLibrary&) = delete;

    static CString PathIn(const CString& programFolder);
    bool IsLoaded() const { return m_library != nullptr; }
    // The library's answer to WM_DEVCOMM_RUN with the record; 0 while it is not loaded.
    LRESULT Run(CommunicationSettings& settings) const;

private:
    HINSTANCE m_library = nullptr;
};
