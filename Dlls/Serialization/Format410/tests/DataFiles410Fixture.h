// An installed Rask serializer of an older format in its slot (format 4.10's unless another library is
// named) with the components its data files ask: a project manager answering the folder and name of
// project "PRJ" (and the link flag, the conversion scale, the address-naming setting, the host
// protocol), a hub keeping the tag-file suffix and checking decimal integers, a project database with
// the archive and recipe file extensions ("tgz", "rcp" and "dat"; the data files keep the prefix
// "RCP"), a device manager that hands out one tag of each kind, an archive that records what it is
// given to pack, and string resources.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

class DataFiles410Fixture : public ::testing::Test
{
protected:
    explicit DataFiles410Fixture(const char* library = "Rask\\RaskSerialization_410.dll");
    ~DataFiles410Fixture() override;

    static LRESULT Ask(UINT request, const void* wParam, const void* lParam);
    std::string File(const std::string& name) const { return m_folder.File(name); }
    CString Folder() const { return m_folder.Path().c_str(); }
    // Takes the slot of a component away, as when it is not loaded.
    void Unregister(int slot);
    // An installed component, loaded and freed while the process's hub takes its registration: a
    // component freed behind the hub double would leave its window's handle in its slot.
    HINSTANCE LoadComponent(const char* file);
    void FreeComponent(HINSTANCE component);
    // The device manager answers each address registered with the next handle after m_handles.
    void HandOutAddressHandles()
    {
        m_devices.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_REGISTER_ADDRESS)
                    return 0;
                *reinterpret_cast<uint32_t*>(lParam) = ++m_handles;
                return 1;
            });
    }

    LRESULT m_folderAnswer = 1;
    // The factor by which the project manager rescales a pair while a project is converted.
    int32_t m_conversionScale = 1;
    int32_t m_stationFlag = 1;
    int32_t m_namesByAddress = 0;
    // The project settings' host protocol: its name and tag-file kind.
    std::string m_protocolName;
    int32_t m_tagProtocolKind = 1;
    std::string m_suffix = ".A.tag";
    std::string m_addressText = "D 100-2";
    int32_t m_digitCount = 6; // the device's digits an address name's number is padded to
    std::vector<std::string> m_packed;
    int m_deviceListsHandedOut = 0;
    uint32_t m_handles = 100;

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_projectManager;
    RecordingWindow m_hub;
    RecordingWindow m_database;
    RecordingWindow m_devices;
    RecordingWindow m_archive;
    RecordingWindow m_strings;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_serializer = nullptr;
};
