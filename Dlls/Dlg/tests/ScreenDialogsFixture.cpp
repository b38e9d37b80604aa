#include "ScreenDialogsFixture.h"

#include <string>

#include "SeriesResources.h"

#include "CString.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Core/PartLibraryVisitor.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Values/DWordListRecord.h"
#include "SlotTable.h"

SlotTableProcess* ScreenDialogsFixture::s_process = nullptr;
HINSTANCE ScreenDialogsFixture::s_texts = nullptr;
HINSTANCE ScreenDialogsFixture::s_resources = nullptr;
HINSTANCE ScreenDialogsFixture::s_library = nullptr;

void ScreenDialogsFixture::SetUpTestSuite()
{
    s_process = new SlotTableProcess;
    s_texts = AfxLoadLibrary(InstalledFile("PLUGINS\\Velmora.dll").c_str());
    s_resources = ::LoadLibraryA(InstalledFile("Seva\\LexiroEn.dll").c_str());
    s_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
}

void ScreenDialogsFixture::TearDownTestSuite()
{
    for (HINSTANCE library : {s_library, s_texts})
        if (library != nullptr)
            AfxFreeLibrary(library);
    if (s_resources != nullptr)
        ::FreeLibrary(s_resources);
    delete s_process;
}

void ScreenDialogsFixture::SetUp()
{
    ASSERT_NE(s_texts, nullptr);
    ASSERT_NE(s_resources, nullptr);
    ASSERT_NE(s_library, nullptr);
    m_createDialog = reinterpret_cast<int (*)(int, void*)>(GetProcAddress(s_library, "CreateVQDlg"));
    ASSERT_NE(m_createDialog, nullptr);
    m_previous = AfxGetResourceHandle();
    AfxSetResourceHandle(s_resources);
    m_hub.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerHub(m, w, l); });
    m_core.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerCore(m, w, l); });
    m_database.SetScript([this](UINT m, WPARAM w, LPARAM l) { return AnswerDatabase(m, w, l); });
    m_projectManager.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PM_GET_SCREEN_TITLE_FONT)
            return 0;
        auto* font = reinterpret_cast<LOGFONTA*>(lParam);
        lstrcpyA(font->lfFaceName, wParam == 77 ? "Courier New" : "Arial");
        font->lfHeight = 40;
        font->lfWeight = FW_BOLD;
        font->lfCharSet = ANSI_CHARSET;
        return 1;
    });
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    s_process->Table().RegisterSlot(SLOT_CORE, m_core.Handle());
    s_process->Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    s_process->Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
}

void ScreenDialogsFixture::TearDown()
{
    for (int slot : {SLOT_CORE, SLOT_PROJECT_DB, SLOT_PROJECT_MANAGER})
        s_process->Table().RegisterSlot(slot, nullptr);
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    AfxSetResourceHandle(m_previous);
    if (m_keptSeries != nullptr)
        AfxFreeLibrary(m_keptSeries);
    m_keptSeries = nullptr;
}

// A series' library stays loaded until TearDown: the records its dialogs filled hold its objects.
int ScreenDialogsFixture::Run(int code, void* record)
{
    if (m_series == nullptr)
        return m_createDialog(code, record);
    if (m_keptSeries == nullptr)
        m_keptSeries = AfxLoadLibrary(InstalledFile(m_series).c_str());
    return RunInSeries(m_series, code, record);
}

// The series' own templates ("LexiroEn.dll" beside its library) are current for the run, as the program
// makes them current with the library.
int ScreenDialogsFixture::RunInSeries(const char* library, int code, void* record)
{
    HINSTANCE series = AfxLoadLibrary(InstalledFile(library).c_str());
    const std::string resourcesFile = SeriesResourcesOf(library);
    HINSTANCE resources = ::LoadLibraryA(InstalledFile(resourcesFile.c_str()).c_str());
    EXPECT_NE(resources, nullptr) << resourcesFile;
    auto createDialog =
        series != nullptr ? reinterpret_cast<int (*)(int, void*)>(GetProcAddress(series, "CreateVQDlg")) : nullptr;
    EXPECT_NE(createDialog, nullptr) << library;
    HINSTANCE current = AfxGetResourceHandle();
    if (resources != nullptr)
        AfxSetResourceHandle(resources);
    const int result = createDialog != nullptr ? createDialog(code, record) : IDCANCEL;
    AfxSetResourceHandle(current);
    if (resources != nullptr)
        ::FreeLibrary(resources);
    if (series != nullptr)
        AfxFreeLibrary(series);
    return result;
}

void ScreenDialogsFixture::Click(HWND dialog, int control)
{
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, control)));
}

bool ScreenDialogsFixture::IsEnabled(HWND dialog, int control)
{
    return ::IsWindowEnabled(::GetDlgItem(dialog, control)) != FALSE;
}

std::string ScreenDialogsFixture::Text(HWND dialog, int control)
{
    char text[512] = {};
    ::GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

LRESULT ScreenDialogsFixture::AnswerHub(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_HUB_GET_COMMON_TEXT:
        if (KindText(static_cast<int>(wParam)).empty())
            return 0;
        *reinterpret_cast<CString*>(lParam) = KindText(static_cast<int>(wParam)).c_str();
        return 1;
    case WM_HUB_MATCH_COMMON_TEXT:
        for (int kind = 0; kind < 2; ++kind)
            if (KindText(kind) == static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam)))
            {
                *reinterpret_cast<int32_t*>(lParam) = kind;
                return 1;
            }
        return 0;
    case WM_HUB_VALIDATE_ALNUM:
        *reinterpret_cast<int32_t*>(lParam) = IsAlnumName(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam))) ? 1 : 0;
        return 1;
    case WM_HUB_GET_LIBRARY_FOLDER:
        *reinterpret_cast<CString*>(lParam) = m_libraryFolder.c_str();
        return 1;
    case WM_HUB_VALIDATE_FILE_NAME:
        *reinterpret_cast<int32_t*>(lParam) = IsFileName(static_cast<LPCSTR>(*reinterpret_cast<CString*>(wParam))) ? 1 : 0;
        return 1;
    case WM_HUB_GET_CONFIG_FOLDER:
        *reinterpret_cast<CString*>(lParam) = m_configFolder.Path().c_str();
        return 1;
    default:
        return 0;
    }
}

LRESULT ScreenDialogsFixture::AnswerCore(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_CORE_PASS_TO_MAIN_FRAME)
    {
        reinterpret_cast<PartLibraryVisitor*>(lParam)->Visit(&m_partLibrary);
        return 1;
    }
    if (message == WM_CORE_LOAD_LIST_ROW_HEIGHT && lParam != 0 && m_listRowHeight != 0)
    {
        *reinterpret_cast<int32_t*>(lParam) = m_listRowHeight;
        return 1;
    }
    auto* list = reinterpret_cast<DWordListRecord*>(lParam);
    if (message == WM_CORE_LOAD_COLUMN_WIDTHS)
    {
        for (int width : m_storedWidths[static_cast<LPCSTR>(list->m_Key)])
            list->m_Values.Add(static_cast<DWORD>(width));
        return 1;
    }
    if (message == WM_CORE_SAVE_COLUMN_WIDTHS)
    {
        std::vector<int>& stored = m_storedWidths[static_cast<LPCSTR>(list->m_Key)];
        stored.clear();
        for (int i = 0; i < list->m_Values.GetSize(); ++i)
            stored.push_back(static_cast<int>(list->m_Values.GetAt(i)));
        ++m_widthSaves;
        return 1;
    }
    return 0;
}

LRESULT ScreenDialogsFixture::AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PDB_GET_IMPORT_COLOURS)
    {
        auto* pair = reinterpret_cast<ImportColourPair*>(lParam);
        pair->m_ColourA = m_importColours.first;
        pair->m_ColourB = m_importColours.second;
        return 1;
    }
    if (message == WM_PDB_GET_LIBRARY_SUBFOLDER || message == WM_PDB_GET_LIBRARY_EXTENSION)
    {
        *reinterpret_cast<CString*>(lParam) =
            (message == WM_PDB_GET_LIBRARY_SUBFOLDER ? m_librarySubfolder : m_libraryExtension).c_str();
        return 1;
    }
    if (message == WM_PDB_SET_IMPORT_COLOURS)
    {
        const auto* pair = reinterpret_cast<const ImportColourPair*>(lParam);
        m_storedImportColours.emplace_back(pair->m_ColourA, pair->m_ColourB);
        return 1;
    }
    if (message == WM_PDB_GET_SCREEN_NUMBER_LIMIT && m_databaseAnswers && wParam < 2)
    {
        *reinterpret_cast<int32_t*>(lParam) = m_highestNumber[wParam];
        return 1;
    }
    if (message == WM_PDB_GET_TWO_NUMBERS && m_twoNumbersAnswer != 0)
    {
        auto* numbers = reinterpret_cast<TwoNumbersRecord*>(lParam);
        numbers->m_First = m_twoNumbers.first;
        numbers->m_Second = m_twoNumbers.second;
    }
    return message == WM_PDB_GET_TWO_NUMBERS ? m_twoNumbersAnswer : 0;
}
