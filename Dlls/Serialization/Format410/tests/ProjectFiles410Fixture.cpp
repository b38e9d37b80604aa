#include "ProjectFiles410Fixture.h"

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"

ProjectFiles410Fixture::ProjectFiles410Fixture(const char* library, float version)
    : m_version(version), m_devices(m_process), m_triggers(m_process, m_devices)
{
    m_database.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message == WM_PDB_GET_TRANSFER_FILE_EXTENSION)
                *reinterpret_cast<CString*>(lParam) = "prj";
            else if (message == WM_PDB_GET_VERSION)
                *reinterpret_cast<float*>(lParam) = m_version;
            else
                return 0;
            return 1;
        });
    m_projectManager.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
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
            if (message == WM_SCRIPT_REGISTER_USE)
                ++m_scriptNotes;
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
    m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messageManager.Handle());
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
    m_serializer = AfxLoadLibrary(InstalledFile(library).c_str());
    EXPECT_TRUE(m_process.IsReady());
    EXPECT_NE(m_serializer, nullptr);
}

ProjectFiles410Fixture::~ProjectFiles410Fixture()
{
    if (m_serializer != nullptr)
        AfxFreeLibrary(m_serializer);
    for (int slot : {SLOT_PROJECT_DB, SLOT_PROJECT_MANAGER, SLOT_MESSAGE_MANAGER, SLOT_STRING_RESOURCES,
                     SLOT_SCRIPT_MANAGER})
        m_process.Table().RegisterSlot(slot, nullptr);
}

LRESULT ProjectFiles410Fixture::Ask(UINT request, WPARAM wParam, const void* lParam)
{
    return SendToSlot(SLOT_SERIALIZER, request, wParam, reinterpret_cast<LPARAM>(lParam));
}

void ProjectFiles410Fixture::Name(ProjectSettings& settings) const
{
    settings.m_ProjectFolder = m_folder.Path().c_str();
    settings.m_ProjectName = "Line";
}
