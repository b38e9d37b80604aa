/*
 * Surrounds the installed serializer with scripted components, so that its requests can be run and
 * observed inside a test. The constructor gives each scripted window its answers, enters the
 * windows in the slot table and then loads the library; the destructor goes the opposite way. Ask
 * carries a test's request to the serializer, which in turn asks the scripted windows. They answer
 * from members such as m_version and m_messageFormat, and keep what they are told in
 * m_messageFormatSet and m_scriptNotes. DesignProject sets both the bundle and m_messageFormat,
 * since a save draws on the two.
 */
#include "ProjectFiles410Fixture.h"

#include <cstdlib>
#include <map>

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"

// m_triggers is built from m_devices, and both from m_process. Members are initialised in the
// order of their declaration, so that order has to stay process, devices, triggers.
ProjectFiles410Fixture::ProjectFiles410Fixture(const char* library, float version)
    : m_version(version), m_devices(m_process), m_triggers(m_process, m_devices)
{
    // The meaning of wParam and lParam depends on the message, so each branch casts them for
    // itself. Model 40 gets the file name "model 40"; the reverse request skips the six characters
    // of "model " and reads 40 again. m_version is read at each request, so a later change to it
    // takes effect.
    m_database.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                *reinterpret_cast<CString*>(lParam) = "prj";
            else if (message == WM_PDB_GET_VERSION)
                *reinterpret_cast<float*>(lParam) = m_version;
            // each model's settings file names the model itself
            else if (message == WM_PDB_GET_SETTINGS_FILE_NAME)
                reinterpret_cast<CString*>(lParam)->Format("model %d", static_cast<int>(wParam));
            else if (message == WM_PDB_GET_MODEL_OF_SETTINGS_FILE)
                *reinterpret_cast<int32_t*>(lParam) =
                    atoi(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)) + 6);
            else
                return 0;
            // Reached only when a branch has written its answer; other messages have already
            // returned 0.
            return 1;
        });
    m_projectManager.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // The two counters are answered from members. Setting them is acknowledged with 1 but
            // not stored, so a later query still gives the fixture's own values.
            if (message == WM_PM_GET_OBJECT_ID_COUNTER)
                *reinterpret_cast<int32_t*>(lParam) = m_objectCounter;
            else if (message == WM_PM_GET_SECOND_ID_COUNTER)
                *reinterpret_cast<int32_t*>(lParam) = m_secondCounter;
            else
                return message == WM_PM_SET_OBJECT_ID_COUNTER || message == WM_PM_SET_SECOND_ID_COUNTER ? 1
                                                                                                        : 0;
            return 1;
        });
    m_messageManager.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
        {
            // The list that is set goes into a member of its own. A load therefore does not
            // disturb m_messageFormat, and a save after it still gets the designed languages.
            auto* format = reinterpret_cast<CMessageTextList*>(wParam);
            if (message == WM_MSGM_GET_LANGUAGE_LIST)
                *format = m_messageFormat;
            else if (message == WM_MSGM_SET_LANGUAGE_LIST)
                m_messageFormatSet = *format;
            return 1;
        });
    m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            CString& text = *reinterpret_cast<CString*>(lParam);
            // The text names the number asked for, 25190 giving "message 25190", so tests can
            // recognise a message without its real wording.
            if (message == WM_STR_GET_UI_TEXT)
                text.Format("ui %u", static_cast<unsigned>(wParam));
            else if (message == WM_STR_GET_MESSAGE_TEXT)
                text.Format("message %u", static_cast<unsigned>(wParam));
            else
                return 0;
            return 1;
        });
    m_scripts.SetScript(
        [this](UINT message, WPARAM, LPARAM) -> LRESULT
        {
            // Only registrations are counted, but every message is answered with 1.
            if (message == WM_SCRIPT_REGISTER_USE)
                ++m_scriptNotes;
            return 1;
        });
    // The slots are filled before the library is loaded, so the windows can already be reached
    // while it starts.
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
    m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messageManager.Handle());
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
    m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
    // A constructor cannot use the fatal ASSERT checks, so it runs on after a failed load and the
    // destructor has to allow for a null library.
    EXPECT_TRUE(m_process.IsReady());
    EXPECT_NE(m_serializer, nullptr);
}

ProjectFiles410Fixture::~ProjectFiles410Fixture()
{
    // The library goes first, while the slots still lead to live windows.
    if (m_serializer != nullptr)
        AfxFreeLibrary(m_serializer);
    // The windows are members and are destroyed after this body, so their handles must be out of
    // the table by then.
    for (int slot : {SLOT_PROJECT_DB, SLOT_PROJECT_MANAGER, SLOT_MESSAGE_MANAGER, SLOT_STRING_RESOURCES,
                     SLOT_SCRIPT_MANAGER})
        m_process.Table().RegisterSlot(slot, nullptr);
}

LRESULT ProjectFiles410Fixture::Ask(UINT request, WPARAM wParam, const void* lParam)
{
    // The pointer is const only for the caller's convenience: many requests write through it, so
    // it must point to a writable object of the type the request expects.
    return SendToSlot(SLOT_SERIALIZER, request, wParam, reinterpret_cast<LPARAM>(lParam));
}

void ProjectFiles410Fixture::Name(ProjectSettings& settings) const
{
    // Folder and name together lead to "Line" with the extension of the request, inside the test's
    // temporary folder.
    settings.m_ProjectFolder = m_folder.Path().c_str();
    settings.m_ProjectName = "Line";
}

// Settings with a value in every field whose conversion the tables give.
void ProjectFiles410Fixture::DesignProject(ProjectSettingsBundle& bundle, const std::vector<golden410::User>& users)
{
    ProjectSettings& s = bundle.m_Settings;
    Name(s);
    s.m_ModelCode = 40;
    // 0x0102 is wider than the one header byte that holds the variant, so the image also shows how
    // the save narrows it. The same goes for 0x1FF in m_Opt21.
    s.m_ModelVariant = 0x0102;
    // Four different bytes, so a wrong byte order would show in the image.
    s.m_Opt8 = 0x11223344;
    s.m_Opt18 = 1;
    s.m_Opt19 = 2;
    s.m_Opt20 = 3;
    s.m_Opt21 = 0x1FF;
    s.m_Opt24 = 7;
    s.m_Opt26 = -2;
    s.m_Opt30 = 2;
    s.m_Opt31 = 1;
    s.m_Opt32 = 9;
    s.m_Opt34 = 1;
    s.m_Opt34b6 = 1;
    s.m_Opt35 = 0;
    s.m_Addr36 = m_devices.Add(1, 2, 0x100, 255);
    s.m_Opt44 = 1;
    s.m_Opt45 = 0xAB;
    s.m_Opt46 = 0;
    s.m_Opt47 = 0;
    s.m_Opt48 = 1;
    s.m_Opt49 = 0;
    s.m_Addr56Set = 1;
    s.m_Opt52 = 77;
    s.m_Addr56 = m_devices.Add(1, 0, 0x20, 5);
    s.m_Opt64 = 5;
    s.m_Opt76 = 0;
    s.m_Opt77 = 1;
    s.m_Addr80 = 0;
    s.m_Opt88b0 = 1;
    s.m_Opt88b1 = 0;
    // A single flag set in the middle makes a shift by one position visible.
    s.m_Opt90b = {0, 0, 0, 1, 0, 0, 0};
    s.m_Opt92b0 = 1;
    s.m_Opt92b2 = 1;
    s.m_Opt92b3 = 0;
    s.m_Opt92b4 = 0;
    s.m_Opt92b5 = 1;
    s.m_Opt93 = 1;
    s.m_Opt96 = 1;
    s.m_Opt97 = 0x33;
    s.m_Opt98 = 1;
    s.m_Addr100 = m_devices.Add(1, 1, 0x55, 255);
    s.m_Opt112b0 = 1;
    s.m_Opt113All = 1;
    s.m_Opt113b0 = 0;
    s.m_Opt113b1 = 1;
    s.m_Addr116 = 0;
    s.m_Text124 = "ABCDEFGH";
    s.m_Text192 = "Plant A";
    s.m_Opt280 = 0x01020304;
    s.m_Trigger.m_EnableFlag = 0;
    // The languages are not part of the bundle: the serializer asks the message manager for them,
    // which answers from this member.
    m_messageFormat.m_SwitchByDevice = 1;
    m_messageFormat.m_LanguageCount = 3;
    m_messageFormat.m_DefaultLanguage = 1;
    AddressListSetting& list = bundle.m_UserAccountSettings;
    // Neighbouring flags differ, so two of them exchanged would change the image.
    list.ListFlag1() = 0;
    list.ListFlag2() = 1;
    list.ListFlag3() = 0;
    list.ListFlag4() = 1;
    list.ListFlag5() = 0;
    list.ListValue1() = 3;
    list.ListValue2() = 9;
    // The second name has exactly 16 characters. No index is set, so a loaded index comes from the
    // position in the file.
    for (const char* name : {"Operators", "Maintenance team"})
    {
        auto* group = new IndexedNameSetting();
        group->m_Name = name;
        list.m_Names.Add(TakeOwnership(group));
    }
    // Entries are added in the order given and without a limit, which lets a test design 17 of
    // them; order and count are left to the save.
    for (const golden410::User& user : users)
    {
        auto* entry = new PortAddressEntry();
        entry->Name() = user.name.c_str();
        entry->Number() = user.level;
        entry->GroupWord() = user.permissions;
        entry->Password() = user.secondText.c_str();
        // From here on the list owns the entry.
        list.m_PortAddresses.Add(TakeOwnership(entry));
    }
}

void ProjectFiles410Fixture::AnswerTheFolderExtensions()
{
    // Takes the place of the constructor's database script, so requests for a model's settings
    // file now get 0.
    m_database.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // Built once, at the first request, and then shared by all fixtures; it captures
            // nothing of this one.
            static const std::map<UINT, const char*> extensions = {
                {WM_PDB_GET_TRANSFER_FILE_EXTENSION, "prj"},
                {WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "ptf"},
                {WM_PDB_GET_CARD_CONTAINER_EXTENSION, "pcf"},
                {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "ptz"},
                {WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, "pcz"},
                {WM_PDB_GET_COMM_SETTINGS_EXTENSION, "cmm"},
                {WM_PDB_GET_SCRIPT_FILE_EXTENSION, "scc"},
                {WM_PDB_GET_TAG_ARCHIVE_EXTENSION, "tgz"},
                {WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, "log"},
                {WM_PDB_GET_RECIPE_SETTINGS_EXTENSION, "rcs"}};
            const auto found = extensions.find(message);
            // This check must precede the table's answer, because the table does hold "ptz". With
            // m_packedPictures off, the request counts as unanswered.
            if (message == WM_PDB_GET_PACKED_CONTAINER_EXTENSION && !m_packedPictures)
                return 0;
            // The version is a float, and the kind text depends on wParam ("B" for 0, otherwise
            // "W"), so neither fits the table of fixed texts.
            if (message == WM_PDB_GET_VERSION)
                *reinterpret_cast<float*>(lParam) = m_version;
            else if (message == WM_PDB_GET_KIND_TEXT)
                *reinterpret_cast<CString*>(lParam) = wParam == 0 ? "B" : "W";
            else if (message == WM_PDB_GET_SCREEN_EXTENSION)
                *reinterpret_cast<CString*>(lParam) = "scr";
            else if (found != extensions.end())
                *reinterpret_cast<CString*>(lParam) = found->second;
            else
                return 0;
            return 1;
        });
}
