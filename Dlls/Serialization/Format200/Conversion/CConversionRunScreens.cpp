// The run's screen steps: the base and popup screen files found by their kind's prefix, each loaded
// and its uses collected under its kind and number, and "Screens.dat" of both kinds written by the
// current-format serializer.
#include "Format200/Conversion/CConversionRun.h"

#include <cstdlib>
#include <memory>

#include "CCrossRefRegistry.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format200/Documents/CScreenDocument200.h"
#include "Format200/Documents/IStoredScreenSize.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Service/CSerializerWnd.h"
#include "Service/IScreenArchiveDocument.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
CString AskText(UINT request, WPARAM wParam)
{
    CString text;
    SendToSlot(SLOT_PROJECT_DB, request, wParam, reinterpret_cast<LPARAM>(&text));
    return text;
}

// The screen file loaded into the request by its kind's document, through the document interface (a
// build may wrap its documents); null when it does not load.
std::unique_ptr<IScreenArchiveDocument> LoadedDocument(CSerializerWnd& window, ScreenFileRequest& request)
{
    std::unique_ptr<IScreenArchiveDocument> document(window.CreateDocument(request.m_ScreenKind));
    if (!document || document->Load(&request) != 1)
        return nullptr;
    return document;
}

// The screen's head alone where its document reads one (the 2.00 documents), else the whole file.
std::unique_ptr<IScreenArchiveDocument> LoadedHead(CSerializerWnd& window, ScreenFileRequest& request)
{
    std::unique_ptr<IScreenArchiveDocument> document(window.CreateDocument(request.m_ScreenKind));
    if (!document)
        return nullptr;
    auto* own = dynamic_cast<CScreenDocument200*>(document.get());
    const BOOL loaded = own != nullptr ? own->LoadHead(&request) : document->Load(&request);
    if (loaded != 1)
        return nullptr;
    return document;
}

// The list keeps each screen's size from its header, which the load of a base or popup screen does not
// hand over; without it the converted list would hold every screen as 0 x 0.
void TakeHeaderSize(const IScreenArchiveDocument& document, ScreenFileRequest& request)
{
    if (const auto* screen = dynamic_cast<const IStoredScreenSize*>(&document))
    {
        request.m_Width = screen->StoredWidth();
        request.m_Height = screen->StoredHeight();
    }
}
} // namespace

CString ScreenNumberTextOfFile(const CString& path, const CString& prefix)
{
    CString name = path.Mid(path.ReverseFind('\\') + 1);
    const int point = name.ReverseFind('.');
    if (point >= 0)
        name = name.Left(point);
    return name.Mid(prefix.GetLength());
}

int32_t ScreenNumberOfFile(const CString& path, const CString& prefix)
{
    return std::atoi(ScreenNumberTextOfFile(path, prefix));
}

std::vector<CString> CConversionRun::ListScreenFiles(int32_t kind, CString& prefix) const
{
    prefix = AskText(WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(kind));
    const CString extension = AskText(WM_PDB_GET_SCREEN_EXTENSION, 0);
    std::vector<CString> files;
    // Without a prefix or an extension the search would take every file of the folder for a screen.
    if (prefix.IsEmpty() || extension.IsEmpty())
        return files;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA(m_folder + prefix + "*." + extension, &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            files.push_back(m_folder + found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return files;
}

LRESULT CConversionRun::LoadScreens(int32_t kind, const std::vector<CString>& files, const CString& prefix)
{
    LRESULT result = 1;
    for (size_t i = 0; i < files.size() && result == 1; ++i)
        result = LoadScreen(kind, files[i], prefix);
    return result;
}

LRESULT CConversionRun::LoadScreen(int32_t kind, const CString& path, const CString& prefix)
{
    ScreenFileRequest request;
    request.m_FilePath = path;
    request.m_ScreenKind = kind;
    m_registry->SetPosition(static_cast<int16_t>(ScreenNumberOfFile(path, prefix)), kind);
    std::unique_ptr<IScreenArchiveDocument> document = LoadedDocument(m_window, request);
    return document && document->CollectCrossReferences(*m_registry) == 1 ? 1 : 0;
}

void CConversionRun::RunScreenListStep()
{
    PollCancel();
    if (m_cancelled)
        return;
    m_result = WriteScreenList(&CConversionRun::LoadListedScreen);
    PollCancel();
}

LRESULT CConversionRun::ScreensDatStep()
{
    return WriteScreenList(&CConversionRun::ListScreenHead);
}

LRESULT CConversionRun::WriteScreenList(ScreenLister lister)
{
    CScreenIndexRecord list;
    for (int32_t kind : {0, 1})
    {
        const int start = list.GetCount();
        if (!ListScreensOfKind(kind, lister, list))
            return 0;
        if (list.GetCount() > start)
            list.m_GroupStarts.Add(static_cast<DWORD>(start));
    }
    list.m_Total = static_cast<uint32_t>(list.GetCount());
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREENS_FILE, reinterpret_cast<WPARAM>(&m_folder),
                      reinterpret_cast<LPARAM>(&list));
}

bool CConversionRun::ListScreensOfKind(int32_t kind, ScreenLister lister, CScreenIndexRecord& list)
{
    CString prefix;
    const std::vector<CString> files = ListScreenFiles(kind, prefix);
    const CString extension = AskText(WM_PDB_GET_SCREEN_EXTENSION, 0);
    for (const CString& path : files)
        if (!(this->*lister)(kind, path, prefix, extension, list))
            return false;
    return true;
}

// The screen's counters start clear and take its size, so that its parts are checked against it; its
// uses fill them, and the screen goes into the list with them.
bool CConversionRun::LoadListedScreen(int32_t kind, const CString& path, const CString& prefix,
                                      const CString& extension, CScreenIndexRecord& list)
{
    auto request = std::make_unique<ScreenFileRequest>();
    const CString number = ScreenNumberTextOfFile(path, prefix);
    request->m_FilePath = path;
    request->m_FileName = prefix + number + "." + extension;
    request->m_ScreenKind = kind;
    request->m_ScreenNumber = std::atoi(number);
    m_registry->SetPosition(static_cast<int16_t>(request->m_ScreenNumber), kind);
    m_registry->ResetScreenSummary();
    std::unique_ptr<IScreenArchiveDocument> document = LoadedDocument(m_window, *request);
    if (!document)
        return false;
    TakeHeaderSize(*document, *request);
    m_registry->m_ScreenSummary.ScreenWidth() = static_cast<uint32_t>(request->m_Width);
    m_registry->m_ScreenSummary.ScreenHeight() = static_cast<uint32_t>(request->m_Height);
    if (document->CollectCrossReferences(*m_registry) != 1)
        return false;
    request->m_ObjectLists = m_registry->m_ScreenSummary;
    list.AddScreen(request.release());
    return true;
}

// The screen file gives the list its number, size, title and, for a popup, its flags and mode, named
// "<prefix><number, four digits>.<extension>"; false for a file that does not read.
bool CConversionRun::ListScreenHead(int32_t kind, const CString& path, const CString& prefix,
                                    const CString& extension, CScreenIndexRecord& list)
{
    auto request = std::make_unique<ScreenFileRequest>();
    request->m_FilePath = path;
    request->m_ScreenKind = kind;
    // The screen passes have read every record already: the list takes only the heads.
    const std::unique_ptr<IScreenArchiveDocument> document = LoadedHead(m_window, *request);
    if (!document)
        return false;
    TakeHeaderSize(*document, *request);
    request->m_ZoomFactor = 1.0f;
    request->m_FilePath.Format("%s%04d.%s", static_cast<LPCSTR>(prefix), request->m_ScreenNumber,
                               static_cast<LPCSTR>(extension));
    request->m_FileName = request->m_FilePath;
    list.AddScreen(request.release());
    return true;
}
} // namespace ser200
