// The rebuild's screen list: every base and popup screen file of the folder loaded, its uses handed to
// the collector, and "Screens.dat" written from the screens that loaded.
#include "Service/CProjectFilesRebuilder.h"

#include <cstdlib>
#include <memory>

#include "CCrossRefRegistry.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Service/CSerializerWnd.h"
#include "Service/IScreenArchiveDocument.h"
#include "SideFiles/ScreensFile.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr int32_t kBaseScreens = 0;
constexpr int32_t kPopupScreens = 1;

CString AskText(UINT request, WPARAM wParam)
{
    CString text;
    SendToSlot(SLOT_PROJECT_DB, request, wParam, reinterpret_cast<LPARAM>(&text));
    return text;
}

// The decimal digits between the prefix and the name's last point; empty when there are none.
CString NumberTextOf(const CString& fileName, const CString& prefix)
{
    const int point = fileName.ReverseFind('.');
    if (point <= prefix.GetLength())
        return CString();
    const CString digits = fileName.Mid(prefix.GetLength(), point - prefix.GetLength());
    for (int i = 0; i < digits.GetLength(); ++i)
        if (digits[i] < '0' || digits[i] > '9')
            return CString();
    return digits;
}

void ReportSkippedScreen(const CString& path)
{
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_SCREEN_LEFT_OUT, &path), MB_OK | MB_ICONWARNING);
}
} // namespace

// Where the format writes the list itself, its answer does not stop the pass: a list that cannot be
// written leaves the project's screens as they are.
LRESULT CProjectFilesRebuilder::RebuildScreenList()
{
    CScreenIndexRecord list;
    for (int32_t kind : {kBaseScreens, kPopupScreens})
    {
        const int start = list.GetCount();
        if (LoadScreensOfKind(kind, list) > 0)
            list.m_GroupStarts.Add(static_cast<DWORD>(start));
    }
    list.m_Total = static_cast<uint32_t>(list.GetCount());
    if (m_format.screenListThroughCurrentSerializer)
        return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, reinterpret_cast<WPARAM>(&m_folder),
                          reinterpret_cast<LPARAM>(&list));
    ScreensFile::Save(m_folder, list, *m_profile.layouts.screensFile);
    return 1;
}

// A file that does not load is told and left out; the other screens of its kind stay in the list.
int CProjectFilesRebuilder::LoadScreensOfKind(int32_t kind, CScreenIndexRecord& list)
{
    const CString prefix = AskText(WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(kind));
    const CString extension = AskText(WM_PDB_GET_SCREEN_EXTENSION, 0);
    if (prefix.IsEmpty() || extension.IsEmpty())
        return 0;
    std::vector<CString> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(m_folder + prefix + "*." + extension, &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    // One document reads every screen of the kind: each load starts it afresh, and making a document
    // costs about as much as reading a screen. A load that fails leaves it to a fresh one.
    std::unique_ptr<IScreenArchiveDocument> screen;
    int taken = 0;
    for (const CString& name : names)
    {
        if (screen == nullptr)
            screen.reset(m_window.CreateDocument(kind));
        if (screen != nullptr && LoadScreenFile(*screen, kind, prefix, extension, name, list))
            ++taken;
        else
        {
            screen.reset();
            ReportSkippedScreen(m_folder + name);
        }
    }
    return taken;
}

bool CProjectFilesRebuilder::LoadScreenFile(IScreenArchiveDocument& screen, int32_t kind, const CString& prefix,
                                            const CString& extension, const CString& fileName,
                                            CScreenIndexRecord& list)
{
    const CString number = NumberTextOf(fileName, prefix);
    if (number.IsEmpty())
        return false;
    auto request = std::make_unique<ScreenFileRequest>();
    request->m_FilePath = m_folder + fileName;
    request->m_FileName = prefix + number + "." + extension;
    request->m_ScreenKind = kind;
    request->m_ScreenNumber = atoi(number);
    m_collector->SetPosition(static_cast<int16_t>(request->m_ScreenNumber), kind);
    m_collector->ResetScreenSummary();
    // Any document of the build reads the screen, one whose save writes nothing among them.
    if (screen.Load(request.get()) != TRUE)
        return false;
    // The objects check themselves against the screen's size: without it every object would count
    // as lying outside the screen.
    m_collector->m_ScreenSummary.ScreenWidth() = static_cast<uint32_t>(request->m_Width);
    m_collector->m_ScreenSummary.ScreenHeight() = static_cast<uint32_t>(request->m_Height);
    if (screen.CollectCrossReferences(*m_collector) == FALSE)
        return false;
    request->m_ObjectLists = m_collector->m_ScreenSummary;
    list.AddScreen(request.release());
    return true;
}
