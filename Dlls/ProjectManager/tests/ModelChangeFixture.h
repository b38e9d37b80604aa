// The project manager in slot 2 with doubles for every component a model change or conversion talks
// to: the progress window the dialog loader opens, the project database, the serializers (the current
// one and the source series' one in the current-owner slot), the device, message, script, picture,
// representation, protocol, security and sound components, the hub and the main window.
#pragma once

#include <string>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/CommProgressRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBoxAnswerer.h"
#include "ProjectManagerFixture.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Project/ProjectOpenRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "TempFolder.h"

// The doubles are RecordingWindow objects that stand in the slot table, so a request to the
// project manager runs against scripted answers while the windows keep what they received. The
// scripts read the members below at the time a message arrives. A test can therefore change an
// answer by assigning a member before it sends the request. A test that needs another script can
// replace one and still hand the remaining messages to Database or Serializer.
class ModelChangeFixture : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        Send(WM_PM_APPLY_PROJECT_SETTINGS); // the screen list and the recipe window
        m_newFolder = m_root.File("New\\");
        ::CreateDirectoryA(m_newFolder.c_str(), nullptr);
        // The manager's own settings, m_old and m_new are three separate objects that start with
        // the same protocol name. A test makes a protocol change by altering m_new alone.
        ProjectSettings& settings = m_window.Settings();
        settings.m_ProjectFolder = m_newFolder.c_str();
        settings.m_ProjectName = "New";
        settings.m_ProtocolName = "Serial A";
        settings.m_LibraryProtocolText = "Library";
        m_window.SetProgramFolder(m_root.Path().c_str()); // no archive packer there
        // The old folder is named here but not created. A test that needs a file in it creates the
        // folder itself.
        m_old.m_ProjectFolder = m_root.File("Old\\").c_str();
        m_old.m_ProjectName = "Old";
        m_old.m_ProtocolName = "Serial A";
        m_new.m_ProjectFolder = settings.m_ProjectFolder;
        m_new.m_ProjectName = "New";
        m_new.m_ProtocolName = "Serial A";
        // Both links start switched on, so setting the new record's flag to 0 gives the case of a
        // link switched off.
        m_new.m_LinkFlag = m_old.m_LinkFlag = 1;

        m_loader.SetScript(
            [this](UINT, WPARAM code, LPARAM lParam) -> LRESULT
            {
                if (code != DLG_COMM_PROGRESS)
                    return 0;
                // The record carries the window as 32 bits. Windows handles have no more than 32
                // significant bits, so the cast loses nothing in a 64-bit build either.
                reinterpret_cast<CommProgressRecord*>(lParam)->m_Window =
                    static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_progress.Handle()));
                return 1;
            });
        m_progress.SetScript(
            [this](UINT, WPARAM command, LPARAM value) -> LRESULT
            {
                // The step size arrives as a pointer to a float. It is copied while the message is
                // handled, because the sender's variable need not outlive the call.
                if (command == 1037)
                    m_stepSizes.push_back(*reinterpret_cast<const float*>(value));
                if (command == 1025 || command == 1026) // the window reads character strings
                    m_progressLines.push_back(reinterpret_cast<LPCSTR>(value));
                return 1;
            });
        m_database.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam)
                             { return Database(message, wParam, lParam); });
        // Both serializer doubles share one function but read from different settings, m_read here
        // and m_oldRead for the source series. The values that arrive in the project show which
        // serializer was asked.
        m_serializer.SetScript([this](UINT message, WPARAM, LPARAM lParam)
                               { return Serializer(message, lParam, m_read); });
        m_owner.SetScript([this](UINT message, WPARAM, LPARAM lParam)
                          { return Serializer(message, lParam, m_oldRead); });
        m_devices.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The unresolved count goes out through lParam while the answer stays 1. Only
                // WM_DM_OPEN takes m_openAnswer, so a test can fail that step alone.
                if (message == WM_DM_GET_STATE_FLAG)
                    *reinterpret_cast<int32_t*>(lParam) = m_unresolvedTags;
                return message == WM_DM_OPEN ? m_openAnswer : 1;
            });
        m_hub.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_HUB_GET_MAIN_WINDOW)
                    *reinterpret_cast<HWND*>(lParam) = m_mainWindow.Handle();
                return 1;
            });
        m_strings.SetScript(
            [](UINT, WPARAM number, LPARAM lParam) -> LRESULT
            {
                CString& text = *reinterpret_cast<CString*>(lParam);
                // A text names its number, so a box showing "text 248" tells which resource was
                // asked for. Texts 104 and 211 need their placeholders, since the project name and
                // the tag count are formatted into them, giving "Converting New" or "3 tags
                // unresolved".
                text.Format("text %u", static_cast<unsigned>(number));
                if (number == 104)
                    text = "Converting %s";
                if (number == 211)
                    text = "%d tags unresolved";
                return 1;
            });
        // These windows have no script here, so they answer 1 and none of them makes a run fail.
        for (RecordingWindow* window : {&m_messages, &m_scripts, &m_pictures, &m_representation, &m_protocols,
                                        &m_security, &m_sounds, &m_core})
            window->SetUnscriptedAnswer(1);
        // m_progress and m_mainWindow get no slot. The project manager reaches them through the
        // loader's record and the hub's answer.
        PutDouble(SLOT_DIALOG_LOADER, m_loader);
        PutDouble(SLOT_PROJECT_DB, m_database);
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
        PutDouble(SLOT_CURRENT_OWNER, m_owner);
        PutDouble(SLOT_DEVICE_MANAGER, m_devices);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
        PutDouble(SLOT_SCRIPT_MANAGER, m_scripts);
        PutDouble(SLOT_PICTURE_MANAGER, m_pictures);
        PutDouble(SLOT_REPRESENTATION, m_representation);
        PutDouble(SLOT_PROTOCOL_MANAGER, m_protocols);
        PutDouble(SLOT_USER_MANAGER, m_security);
        PutDouble(SLOT_SOUND_MANAGER, m_sounds);
        PutDouble(SLOT_HUB, m_hub);
        PutDouble(SLOT_STRING_RESOURCES, m_strings);
        PutDouble(SLOT_CORE, m_core);
    }

    LRESULT Database(UINT message, WPARAM, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PDB_GET_MODEL:
            *reinterpret_cast<int32_t*>(lParam) = 52;
            return 1;
        case WM_PDB_SET_IMPORT_COLOURS:
            m_importColours.push_back(*reinterpret_cast<const ImportColourPair*>(lParam));
            return 1;
        case WM_PDB_GET_PROJECT_EXTENSIONS:
            // The unpacking test names its old project file with this extension, so the two must
            // change together.
            reinterpret_cast<CStringArray*>(lParam)->Add("vqz");
            return 1;
        case WM_PDB_GET_DEVICE_DEFINITION_FILE:
            *reinterpret_cast<CString*>(lParam) = "Serial A.def";
            return 1;
        case WM_PDB_GET_NATIVE_TAG_TABLE_EXTENSION:
            *reinterpret_cast<CString*>(lParam) = "ntt";
            return 1;
        case WM_PDB_GET_HOST_TEXT:
            // The port is written even when the answer is 0. A caller that ignored the refusal
            // would store 7, where the kind conversion test expects 0.
            reinterpret_cast<HostTextEntry*>(lParam)->m_Port = 7;
            return m_stationDefaultsAnswer;
        case WM_PDB_GET_PROTOCOL_MODEL_BYTE:
            *reinterpret_cast<uint8_t*>(lParam) = 9;
            return 1;
        case WM_PDB_GET_PROTOCOL_PARAMETER_RADIX:
        {
            // The byte goes in as an item number counted from 1 and comes out as that item's
            // radix, so 1 becomes 8. The number must be 1 to 3, the length of the array.
            auto& item = *reinterpret_cast<uint8_t*>(lParam);
            item = m_itemRadixes[item - 1];
            return 1;
        }
        case WM_PDB_GET_PROTOCOL_ITEM_TEXT:
        {
            // The text goes in as a decimal item number and comes out as the item's text, so "2"
            // becomes "FF". It must be "1" to "4".
            CString& text = *reinterpret_cast<CString*>(lParam);
            text = m_itemTexts[atoi(text) - 1];
            return 1;
        }
        case WM_PDB_GET_TEXT_KIND:
            *reinterpret_cast<int32_t*>(lParam) = m_panelTextKind;
            return 1;
        case WM_PDB_GET_OFFERED_PORT_VALUES:
        {
            // The order matters: 1 stands first and is what a port takes when its old function is
            // not in the list.
            CDWordArray& offered = reinterpret_cast<LinkSetting1*>(lParam)->OfferedChoices();
            offered.RemoveAll();
            offered.Add(1);
            offered.Add(0);
            return 1;
        }
        default:
            return 1;
        }
    }
    // The project file read fills the bundle from the given settings; the other reads succeed.
    static LRESULT Serializer(UINT message, LPARAM lParam, const ProjectSettings& read)
    {
        // Only the settings are filled. The bundle's cell table stays as it came, so a script may
        // inspect or fill it before calling this function.
        if (message == WM_SER_LOAD_PROJECT_FILE)
            reinterpret_cast<ProjectSettingsBundle*>(lParam)->m_Settings.CopyFrom(read);
        return 1;
    }
    LRESULT SendRecords(UINT message) { return Send(message, static_cast<WPARAM>(Ptr(&m_old)), Ptr(&m_new)); }
    LRESULT SyncTagFiles() { return SendRecords(WM_PM_SYNC_TAG_FILES); }
    // The parameter type converts a record to its ProjectSettings base before the address becomes
    // an integer, so the number is the base's address wherever the base lies in the record.
    static LPARAM Ptr(ProjectSettings* settings) { return reinterpret_cast<LPARAM>(settings); }

    TempFolder m_root;
    std::string m_newFolder;
    ProjectOpenRecord m_old, m_new; // as the hub sends them
    ProjectSettings m_read, m_oldRead;
    std::vector<ImportColourPair> m_importColours;
    RecordingWindow m_loader, m_progress, m_database, m_serializer, m_owner, m_devices, m_messages, m_scripts,
        m_pictures, m_representation, m_protocols, m_security, m_sounds, m_hub, m_mainWindow, m_strings,
        m_core;
    MessageBoxAnswerer m_boxes;
    std::vector<float> m_stepSizes;
    std::vector<std::string> m_progressLines;
    int32_t m_unresolvedTags = 0;
    LRESULT m_openAnswer = 1;
    LRESULT m_stationDefaultsAnswer = 1;
    int32_t m_panelTextKind = 0; // the new panel's text kind
    // Text and radix belong together by position: "17" in radix 8 is 15, "FF" in radix 16 is 255,
    // and "100" in radix 16 is 256, which is meant to be too large. The fourth text has no radix
    // here.
    uint8_t m_itemRadixes[3] = {8, 16, 16};
    const char* m_itemTexts[4] = {"17", "FF", "100", "0"};
};
