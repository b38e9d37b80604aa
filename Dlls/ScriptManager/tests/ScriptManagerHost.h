// A process that hosts a built script manager with its neighbours as recording windows: the two
// serializers (the script file a test sets), the project manager, the device manager (addresses by
// handle, formatted as FormatAddress does), the dialog loader (the test's dialogs) and the string
// resources (each text its number, the clash question's format "%s|%s|%s").
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CString.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "Contracts/ScriptManager/ScriptUse.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

// The series name is both the folder and the start of the file name: "Seva" gives
// Seva\SevaScriptManager.dll.
inline std::string ScriptManagerPath(const std::string& series)
{
    return InstalledFile(series + "\\" + series + "ScriptManager.dll");
}

// Takes const pointers so that tests can pass constant records, but the const is cast away and
// many messages write their answer through this pointer.
inline LRESULT AskScripts(UINT message, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_SCRIPT_MANAGER, message, wParam, reinterpret_cast<LPARAM>(lParam));
}

// The caller owns the new record until it hands it on, for example to SetScriptFile.
inline ScriptItemRecord* NewScript(uint32_t number, const char* name, const char* source)
{
    auto* script = new ScriptItemRecord;
    script->m_ScriptNumber = number;
    script->m_Name = name;
    script->m_SourceText = source;
    return script;
}

// Station and bit keep the defaults of the record.
inline NamedArrayRecord Reference(uint32_t handle, const char* text, uint8_t device, uint32_t address)
{
    NamedArrayRecord reference;
    reference.m_AddressHandle = handle;
    reference.m_Name = text;
    reference.m_Address.m_Device = device;
    reference.m_Address.m_Address = address;
    return reference;
}

// "PLC<device>:D<address>", with ".<station>" after the device for a station other than 0.
inline CString FormatAddress(const DeviceAddress& address)
{
    CString text;
    // Device 1, station 2, address 100 gives "PLC1.2:D100"; with station 0 it is "PLC1:D100".
    if (address.m_StationNumber != 0)
        text.Format("PLC%d.%d:D%u", address.m_DeviceNumber, address.m_StationNumber, address.m_AddressNumber);
    else
        text.Format("PLC%d:D%u", address.m_DeviceNumber, address.m_AddressNumber);
    return text;
}

// Fixture in which the script manager runs for real and its neighbours answer from the members
// below. A test fills those members first, then sends messages and checks the answers, the saved
// list or the recorded messages. The neighbours read the members at the time of each message, so a
// change between two messages takes effect at once.
class ScriptManagerHost : public ::testing::Test
{
protected:
    using Dialog = std::function<LRESULT(WPARAM code, LPARAM record)>;

    // Each test starts with this series; one that needs another calls Load again.
    void SetUp() override { Load("Seva"); }
    void TearDown() override
    {
        // The handle is null when an assertion ended Load before the library was in.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }
    // A failed assertion leaves only this method, so the steps after it are not done, and the test
    // has to check for the failure itself if it calls Load directly.
    void Load(const std::string& series)
    {
        ASSERT_TRUE(m_process.IsReady());
        // The old library goes first, because each series' script manager puts its window in the
        // same slot.
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = AfxLoadLibrary(ScriptManagerPath(series).c_str());
        ASSERT_NE(m_library, nullptr) << ScriptManagerPath(series);
        // The neighbours are registered after the library is loaded, so the first load runs
        // without these windows. The old serializer gets a slot but no script of its own below.
        for (auto slot :
             {std::make_pair(SLOT_CURRENT_SERIALIZER, &m_serializer),
              std::make_pair(SLOT_SERIALIZER, &m_oldSerializer),
              std::make_pair(SLOT_PROJECT_MANAGER, &m_projects),
              std::make_pair(SLOT_DEVICE_MANAGER, &m_devices), std::make_pair(SLOT_DIALOG_LOADER, &m_dialogs),
              std::make_pair(SLOT_STRING_RESOURCES, &m_texts)})
            m_process.Table().RegisterSlot(slot.first, slot.second->Handle());
        m_serializer.SetScript([this](UINT message, WPARAM, LPARAM lParam)
                               { return Serialize(message, lParam); });
        m_devices.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                            { return AnswerDevice(message, wParam, lParam); });
        // The test's function receives wParam and lParam as they were sent; without one, or for
        // another message, the answer is 0.
        m_dialogs.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            { return message == WM_DLGLOADER_RUN_DIALOG && m_dialog ? m_dialog(wParam, lParam) : 0; });
        // A text reads as its own number, so a test can tell from the shown string which message
        // was chosen. The clash format keeps its three parts apart with bars, so that each can be
        // checked.
        m_texts.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                auto* text = reinterpret_cast<CString*>(lParam);
                if (message == WM_STR_GET_MESSAGE_TEXT && wParam == TXT_MSG_NUMBER_CLASH_FORMAT)
                    *text = "%s|%s|%s";
                else if (message == WM_STR_GET_MESSAGE_TEXT)
                    text->Format("%d", static_cast<int>(wParam));
                return 1;
            });
        m_projects.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                             { return AnswerProjects(message, wParam, lParam); });
    }

    // The script file as the serializer reads it; each load hands out copies.
    void SetScriptFile(std::vector<ScriptItemRecord*> scripts)
    {
        // Starts from an empty list, so a second call replaces the script file instead of adding
        // to it.
        m_file = ScriptItemList();
        // Ownership of the raw pointers passes to the list here; the test must not delete them.
        for (ScriptItemRecord* script : scripts)
            m_file.Add(TakeOwnership(script));
    }
    // The records to load come from SetScriptFile, by way of the scripted serializer; the mode
    // goes through as wParam.
    LRESULT LoadScripts(WPARAM mode = SCRIPT_LOAD_PLAIN)
    {
        return AskScripts(WM_SCRIPT_LOAD_FILE, mode, nullptr);
    }
    ScriptItemList Saved()
    {
        // The serializer window fills m_saved while this message is being handled. The expectation
        // does not stop the test, so after a failed save the list may be the one from an earlier
        // save.
        EXPECT_EQ(AskScripts(WM_SCRIPT_SAVE_FILE, 0, nullptr), 1);
        return m_saved;
    }
    // Only the number is set before asking; the script manager fills in the rest. A failure names
    // the number.
    DataBlockRecord Script(uint32_t number)
    {
        DataBlockRecord script;
        script.m_ScriptNumber = number;
        EXPECT_EQ(AskScripts(WM_SCRIPT_GET_SCRIPT, 0, &script), 1) << number;
        return script;
    }
    // Uses the name query as a test of existence; the name itself is dropped.
    bool Stored(uint32_t number)
    {
        CString name;
        return AskScripts(WM_SCRIPT_GET_NAME, number, &name) == 1;
    }
    int Modified()
    {
        // Stays -1 when the script manager writes nothing, which sets that case apart from an
        // answer of 0.
        int modified = -1;
        AskScripts(WM_SCRIPT_GET_MODIFIED, 0, &modified);
        return modified;
    }
    void ClearModified() { SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_SET_MODIFIED, 0, 0); }
    // An object of a screen (its owner number) as the screen-object library registers it.
    static ScreenObjectRecord Object(int32_t owner, uint32_t reference, uint32_t object)
    {
        ScreenObjectRecord part;
        part.m_OwnerKey = static_cast<uint32_t>(owner);
        // Packs the object number above the owner, the layout FillUses takes apart: object 3 of
        // owner 20 has the value 196628. The owner has to fit into 16 bits, or it would spill into
        // the object number.
        part.m_Objects.InsertAt(
            new CObjectGroupItem(reference, static_cast<int32_t>(object << 16 | owner), ""), 0, -1);
        return part;
    }
    static ScriptUse ProjectUser(uint32_t owner, uint32_t reference)
    {
        return ScriptUse{owner, reference};
    }
    // Without a text of its own the address gets the one FormatAddress makes, so "PLC1:D100" for
    // device 1 and address 100. Passing a text lets a test register one that differs from the
    // formatted address.
    void AddAddress(uint32_t handle, uint8_t device, uint32_t address, int32_t kind = 0,
                    const char* text = nullptr)
    {
        // Calling again with the same handle updates the entry and its text.
        DeviceAddress& registered = m_addresses[handle];
        registered.m_DeviceNumber = device;
        registered.m_AddressNumber = address;
        registered.m_AddressKind = kind;
        m_registeredTexts[handle] = text != nullptr ? CString(text) : FormatAddress(registered);
    }
    std::vector<WPARAM> Registered() const { return m_devices.WParamsOf(WM_DM_ADD_ADDRESS_USE); }
    std::vector<WPARAM> Withdrawn() const { return m_devices.WParamsOf(WM_DM_REMOVE_ADDRESS_USE); }

    // Declared ahead of the windows and so destroyed after them; TearDown has freed the library
    // before either goes.
    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
    RecordingWindow m_serializer, m_oldSerializer, m_projects, m_devices, m_dialogs, m_texts;
    ScriptItemList m_file;
    ScriptItemList m_saved;
    // The serializer's answer to loading and saving alike; the list is still handed over when a
    // test sets it to 0.
    LRESULT m_fileAnswer = 1;
    Dialog m_dialog;
    std::map<uint32_t, DeviceAddress> m_addresses;
    std::map<uint32_t, CString> m_registeredTexts;
    std::map<uint32_t, int32_t> m_screens;       // screen number -> owner number
    std::map<int32_t, uint32_t> m_screenOfOwner; // owner -> number << 16 | kind
    // An owner number, compared with the one asked about; at 0 no other owner counts as a library
    // screen.
    int32_t m_libraryScreen = 0;
    ProjectSettings m_settings;
    std::pair<uint16_t, uint16_t> m_stations = {0, 255}; // the project's lowest and highest station

private:
    // Both directions copy the list, so what the script manager does to its own records leaves
    // m_file as the test set it.
    LRESULT Serialize(UINT message, LPARAM lParam)
    {
        auto* list = reinterpret_cast<ScriptItemList*>(lParam);
        if (message == WM_SER_LOAD_SCRIPT_FILE)
            *list = m_file;
        else if (message == WM_SER_SAVE_SCRIPT_FILE)
            m_saved = *list;
        return m_fileAnswer;
    }
    // An unknown handle answers 0 and leaves the sender's buffer alone, as a failed lookup.
    LRESULT AnswerDevice(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_DM_GET_ADDRESS:
            if (m_addresses.count(static_cast<uint32_t>(wParam)) == 0)
                return 0;
            *reinterpret_cast<DeviceAddress*>(lParam) = m_addresses[static_cast<uint32_t>(wParam)];
            return 1;
        case WM_DM_GET_ADDRESS_TEXT:
            if (m_registeredTexts.count(static_cast<uint32_t>(wParam)) == 0)
                return 0;
            *reinterpret_cast<CString*>(lParam) = m_registeredTexts[static_cast<uint32_t>(wParam)];
            return 1;
        case WM_DM_FORMAT_ADDRESS:
        case WM_DM_FORMAT_ADDRESS_TEXT:
            *reinterpret_cast<CString*>(lParam) =
                FormatAddress(*reinterpret_cast<const DeviceAddress*>(wParam));
            return 1;
        // Device 0 is refused, so a load that rewrites reference texts leaves such a reference as
        // written.
        case WM_DM_CHECK_ADDRESS_DEVICE:
            return reinterpret_cast<const DeviceAddress*>(lParam)->m_DeviceNumber != 0 ? 1 : 0;
        // Covers the registering and withdrawing of uses, the notation changes and the validation:
        // they are accepted with the records unchanged.
        default:
            return 1;
        }
    }
    LRESULT AnswerProjects(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        // The kind in lParam is ignored, so a base screen and a popup of the same number find the
        // same owner.
        case WM_PM_FIND_SCREEN:
            return m_screens.count(static_cast<int32_t>(wParam)) ? m_screens[static_cast<int32_t>(wParam)]
                                                                 : 0;
        case WM_PM_GET_SCREEN_NUMBER_AND_KIND:
            // An owner not in the map makes FillUses report kind -1 and screen number 0.
            if (m_screenOfOwner.count(static_cast<int32_t>(wParam)) == 0)
                return 0;
            *reinterpret_cast<uint32_t*>(lParam) = m_screenOfOwner[static_cast<int32_t>(wParam)];
            return 1;
        case WM_PM_GET_PROJECT_SETTINGS:
            *reinterpret_cast<ProjectSettings*>(lParam) = m_settings;
            return 1;
        // Both limits are written through pointers to 16-bit numbers. The answer 1 keeps the
        // station limits from being asked of the core.
        case WM_PM_GET_NUMBER_RANGE:
            *reinterpret_cast<uint16_t*>(wParam) = m_stations.first;
            *reinterpret_cast<uint16_t*>(lParam) = m_stations.second;
            return 1;
        case WM_PM_IS_LIBRARY_SCREEN:
            return static_cast<int32_t>(wParam) == m_libraryScreen ? 1 : 0;
        // Includes the question for the model values, so the address kind of a load rework stays
        // at -1.
        default:
            return 0;
        }
    }
};
