// A slot table with installed libraries of the Seva series loaded from the installation folder (freed
// in the opposite order), recording windows in the slots of the components the pair does not test,
// the device manager's side of an address use (what it files for a handle) and the screen the
// serializer pairs save and load.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RecordingWindow.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "TempFolder.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

class AddressUseEntry;
class ScreenFileRequest;

class InstalledPair : public ::testing::Test
{
protected:
    void TearDown() override;
    // Loads "<folder>\<file>" of the installation; fails the test when it does not load.
    void Load(const std::vector<std::string>& files);
    // Frees the loaded library of the file and loads it again: its component starts empty, as in a
    // new session.
    void Reload(const std::string& file);
    // A recording window in a slot that no loaded library serves. In SLOT_HUB its script hands what it
    // does not answer to the process's hub (ToProcessHub), which registers the libraries' slots.
    void Stand(int slot, RecordingWindow& window)
    {
        m_process.Table().RegisterSlot(slot, window.Handle());
        m_standIns.push_back(slot);
    }
    LRESULT ToProcessHub(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return SendMessageA(m_process.HubWindow(), message, wParam, lParam);
    }
    // The installed device manager, screen-object library and the serializer "<folder>\<file>", with
    // the project manager's slot served by the window given and the picture and user managers' by
    // windows that report each screen saved, as a screen save asks them.
    void LoadWithSerializer(const std::string& serializer, RecordingWindow& projects);

    SlotTableProcess m_process;
    std::vector<HINSTANCE> m_libraries;
    std::vector<int> m_standIns;

private:
    std::unique_ptr<RecordingWindow> m_pictures;
    std::unique_ptr<RecordingWindow> m_users;
};

class ScreenFileRequest;

// An installed serializer and the slot its window takes.
struct SerializerLibrary
{
    const char* file;
    int slot;
};
std::ostream& operator<<(std::ostream& out, const SerializerLibrary& library);
// The serializers of the current and of the older format, which save and load the same screens.
const std::vector<SerializerLibrary>& InstalledSerializers();

// The request of base screen 3 "MAIN", 320 x 240, in the file, for the screen key.
void DescribeMainScreen(ScreenFileRequest& request, const std::string& path, uint32_t screenKey);

// The device manager with the installed device type opened.
void OpenDeviceType();
// The handle of an address text the device manager parses and registers; 0 when it refuses it.
uint32_t RegisterAddress(const char* text);
// The address of the text as the device manager parses it, which it then no longer holds (as an older
// project's file names an address its device file need not list).
DeviceAddress ForgottenAddress(const char* text);
// The device manager's text of a registered address; empty for 0.
CString RegisteredAddressText(uint32_t handle);
// A lamp of the screen at (5, 6)-(40, 30) that monitors the address of the handle.
LampRecord MonitoringLamp(uint32_t screenKey, uint32_t handle);
// The part the screen-object library makes of the record with a list item of the value, as a screen
// load hands a part over; its reference, 0 when the library refuses it.
uint32_t CreateFromRecord(DataRecord& record, int32_t itemValue);
// The list of the one part of the screen with its list item of the value, as the screen-object
// library's requests on listed objects take it.
ScreenObjectRecord OnePartList(uint32_t screenKey, uint32_t reference, int32_t itemValue);

// One use as the device manager files it: its usage kind and the item's words.
struct FiledUse
{
    uint32_t usageKind;
    uint32_t reference; // the sub-kind of a settings use
    uint32_t number;
    uint32_t index;
    bool operator==(const FiledUse& other) const
    {
        return usageKind == other.usageKind && reference == other.reference && number == other.number &&
               index == other.index;
    }
};
std::ostream& operator<<(std::ostream& out, const FiledUse& use);

// Every use of settings areas (usage kinds below 29) filed for the handle, read back through the
// device manager's own requests: the usage kinds it lists the address under, and the device data's
// use entries.
std::vector<FiledUse> FiledUses(uint32_t handle);

// Each use that the device manager's data of the controller devices lists for the address of the handle.
void ForEachUseOf(uint32_t handle, const std::function<void(const AddressUseEntry&)>& visit);
// The object numbers of those uses, one for each use.
std::vector<int32_t> ObjectNumbersOfUses(uint32_t handle);

// A stand-in's script that takes the one notice (answers 1) and no other message (answers 0).
RecordingWindow::Script TakesOnly(UINT notice);
