/*
 * Sets up a process in which two installed serializer libraries can answer project-file requests.
 * The constructor scripts three recording windows that answer from the fixture's members or with
 * generated texts, registers them in their slots, then loads the database and both serializers. A
 * test changes those members, sends requests through Ask and reads what the scripts recorded.
 * Library handles are owned here, so the one swapped in by UseCurrentSerializer is freed by the
 * destructor like the first.
 */
#include "ProjectFilesFixture.h"

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"

ProjectFilesFixture::ProjectFilesFixture(const char* versionLibrary)
    : m_devices(m_process), m_triggers(m_process, m_devices)
{
    m_projectManager.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            switch (message)
            {
            case WM_PM_GET_OBJECT_ID_COUNTER:
                *reinterpret_cast<int32_t*>(lParam) = m_objectCounter;
                return 1;
            case WM_PM_GET_SECOND_ID_COUNTER:
                *reinterpret_cast<int32_t*>(lParam) = m_secondCounter;
                return 1;
            // Both set requests are kept as message and value in order of arrival. The counters
            // answered above stay unchanged, so a later get still gives 100 or 200.
            case WM_PM_SET_OBJECT_ID_COUNTER:
            case WM_PM_SET_SECOND_ID_COUNTER:
                m_counterSets.emplace_back(message, lParam);
                return 1;
            case WM_PM_GET_PROJECT_SETTINGS:
                reinterpret_cast<ProjectSettings*>(lParam)->CopyFrom(m_currentSettings);
                return 1;
            default:
                return 0;
            }
        });
    m_messageManager.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // The cast is harmless for other messages, because the pointer is followed only in the
            // two list branches.
            auto* list = reinterpret_cast<CMessageTextList*>(wParam);
            if (message == WM_MSGM_GET_LANGUAGE_LIST)
                *list = m_messageFormat;
            else if (message == WM_MSGM_SET_LANGUAGE_LIST)
            {
                m_messageFormatSet = *list;
                m_messageFormatMode = lParam;
            }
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
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
    m_process.Table().RegisterSlot(SLOT_MESSAGE_MANAGER, m_messageManager.Handle());
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    m_database = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
    m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    m_version = AfxLoadLibrary(InstalledFile(versionLibrary).c_str());
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(m_process.IsReady());
    EXPECT_NE(m_database, nullptr);
    EXPECT_NE(m_current, nullptr);
    EXPECT_NE(m_version, nullptr);
}

ProjectFilesFixture::~ProjectFilesFixture()
{
    // Unloading runs in reverse order of loading, while the member windows still exist. A failed
    // load left null and is skipped.
    for (HINSTANCE library : {m_version, m_current, m_database})
        if (library != nullptr)
            AfxFreeLibrary(library);
}

LRESULT ProjectFilesFixture::Ask(int slot, UINT request, WPARAM wParam, const void* lParam)
{
    return SendToSlot(slot, request, wParam, reinterpret_cast<LPARAM>(lParam));
}

void ProjectFilesFixture::UseCurrentSerializer(const char* file)
{
    AfxFreeLibrary(m_current);
    m_current = AfxLoadLibrary(InstalledFile(file).c_str());
    ASSERT_NE(m_current, nullptr) << file;
}

void ProjectFilesFixture::Name(ProjectSettings& settings) const
{
    settings.m_ProjectFolder = m_folder.Path().c_str();
    settings.m_ProjectName = "Line";
}
