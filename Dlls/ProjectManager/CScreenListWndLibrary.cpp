// The screen list's pasted copies and library screens: copies of project screens with their own files,
// the library folder's screens, their import from elsewhere, their renaming, and the conversion of
// screens written in an older format.
#include "CScreenListWnd.h"

#include "CStringArray.h"
#include "MessageBox.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/LibraryScreenRename.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ConversionProgress.h"
#include "PlainFileName.h"
#include "Records/Project/ProjectSettings.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ProjectManagerTexts.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"
#include "UiText.h"
#include "ProgramFolderLibrary.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr WPARAM kLetterVersionSerializer = 'V';
constexpr WPARAM kLetterArchive = '.';
constexpr WPARAM kLetterLibraryOpen = 'R';
constexpr int32_t kLetterOpenLibrary = 'B';
constexpr const char* kPictureExtension = "SBP";

// The text after the last backslash, and that text up to its last ".".
CString FileNameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}

CString BaseNameOf(const CString& fileName)
{
    int dot = fileName.ReverseFind('.');
    return dot < 0 ? fileName : fileName.Left(dot);
}

bool IsListedLibraryFile(DWORD attributes)
{
    return attributes != FILE_ATTRIBUTE_SYSTEM && attributes != FILE_ATTRIBUTE_HIDDEN &&
           (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
} // namespace

CString CScreenListWnd::GetLibraryFolder() const
{
    CString root;
    SendToSlot(SLOT_HUB, WM_HUB_GET_LIBRARY_FOLDER, 0, Ptr(&root));
    return root + "\\" + AskDatabaseText(WM_PDB_GET_LIBRARY_SUBFOLDER, 0, CString()) + "\\";
}

CString CScreenListWnd::GetLibraryExtension(int32_t kind) const
{
    return AskDatabaseText(WM_PDB_GET_LIBRARY_EXTENSION, static_cast<WPARAM>(kind), CString());
}

ScreenFileRequest CScreenListWnd::LibraryScreenRecord(const CString& fileName) const
{
    ScreenFileRequest record;
    record.m_ScreenKind = SCREEN_KIND_LIBRARY;
    record.m_ScreenNumber = 0;
    int32_t size[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, SCREEN_KIND_LIBRARY, Ptr(size));
    record.m_Width = size[0];
    record.m_Height = size[1];
    record.m_FilePath = fileName;
    record.m_Title = BaseNameOf(fileName);
    return record;
}

void CScreenListWnd::ScanLibraryFolder()
{
    CString pattern;
    CString folder = GetLibraryFolder();
    pattern.Format("%s\\*.%s", static_cast<const char*>(folder.Left(folder.GetLength() - 1)),
                   static_cast<const char*>(GetLibraryExtension(SCREEN_KIND_LIBRARY)));
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if (!IsListedLibraryFile(found.dwFileAttributes))
            continue;
        ScreenFileRequest record = LibraryScreenRecord(found.cFileName);
        AddScreen(record, FALSE);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

uint32_t CScreenListWnd::FindLibraryScreen(const CString& fileName) const
{
    for (uint32_t section : {OpenLibraryScreens, ClosedLibraryScreens})
    {
        int start = m_order.GetSectionStart(section);
        for (int i = 0; i < m_order.GetSectionSize(section); ++i)
        {
            uint32_t key = m_order.GetObjectReference(start + i);
            const ScreenFileRequest* record = LookupScreen(key);
            if (record != nullptr && record->m_FilePath.CompareNoCase(fileName) == 0)
                return key;
        }
    }
    return 0;
}

LRESULT CScreenListWnd::OnLibraryScreenExists(WPARAM, LPARAM lParam)
{
    auto* name = reinterpret_cast<const CString* const*>(lParam);
    if (name == nullptr || *name == nullptr)
        return 0;
    return FindLibraryScreen(**name + "." + GetLibraryExtension(0)) != 0 ? 1 : 0;
}

BOOL CScreenListWnd::CheckLibraryFileFormat(ScreenFileRequest& record, CString& serializerName)
{
    serializerName.Empty();
    CString versionText;
    if (SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&versionText),
                   Ptr(&record)) != 1)
        return FALSE;
    double version = atof(versionText);
    int32_t older = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_OLDER_FORMAT, reinterpret_cast<WPARAM>(&version), Ptr(&older));
    if (older != 1)
        return FALSE;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SERIALIZER_NAME, reinterpret_cast<WPARAM>(&version),
               Ptr(&serializerName));
    return serializerName.IsEmpty() ? FALSE : TRUE;
}

BOOL CScreenListWnd::ConvertThroughVersionSerializer(ScreenFileRequest& record, const CString& serializerName)
{
    ProgramFolderLibrary library(ProgramFolderLibrary::Subfolder(m_series.name), serializerName);
    if (!library.IsLoaded())
        return FALSE;
    return SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, kLetterVersionSerializer, Ptr(&record)) == 1 &&
           SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, kLetterVersionSerializer, Ptr(&record)) == 1;
}

uint32_t CScreenListWnd::TakeCopyCount(int32_t kind, int32_t number)
{
    auto& counts = kind == SCREEN_KIND_BASE ? m_baseCopyCounts : m_popupCopyCounts;
    uint32_t count = 0;
    counts.Lookup(static_cast<uint32_t>(number), count);
    counts.SetAt(static_cast<uint32_t>(number), count + 1);
    return count;
}

// The lowest number of the kind that no screen has; 0 when every number up to the kind's highest is
// taken.
int32_t CScreenListWnd::FirstFreeScreenNumber(int32_t kind) const
{
    for (int32_t number = 1; number <= NumberLimit(kind); ++number)
        if (IsFreeScreenNumber(kind, number))
            return number;
    return 0;
}

// A pasted copy is made as a duplicate is, from the source's stored objects, and takes the lowest free
// number of its kind at once under the copy's name: a copy kept under its source's number until the
// user renumbered it left the project unsaveable, with nothing in its menu to renumber it by. A copy
// that cannot be stored leaves no screen behind; with no number free none is made, and the user is told
// why.
BOOL CScreenListWnd::PasteCopy(uint32_t key)
{
    const ScreenFileRequest* source = LookupScreen(key);
    if (source == nullptr || !IsPlainFileName(source->m_FileName))
        return FALSE;
    const int32_t number = FirstFreeScreenNumber(source->m_ScreenKind);
    if (number == 0)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_NO_FREE_SCREEN_NUMBER), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    ScreenFileRequest named(*source);
    uint32_t count = TakeCopyCount(source->m_ScreenKind, source->m_ScreenNumber);
    CString countText;
    if (count != 0)
        countText.Format("%u", count + 1);
    CString baseTitle;
    baseTitle.Format("%d %s", source->m_ScreenNumber, static_cast<const char*>(source->m_Title));
    named.m_Title = countText.IsEmpty() ? "Copy Of " + baseTitle : "Copy(" + countText + ") Of " + baseTitle;
    if (!LoadIntoCache({key}))
        return FALSE;
    uint32_t target = 0;
    const BOOL copied = CopyScreenContents(named, number, target);
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(LookupScreen(key)));
    if (!copied)
        return FALSE;
    BuildThumbnail(target);
    NoteNumberUsed(named.m_ScreenKind, number);
    return TRUE;
}

LRESULT CScreenListWnd::OnCopyScreens(WPARAM wParam, LPARAM lParam)
{
    auto* keys = reinterpret_cast<const uint32_t*>(wParam);
    if (keys == nullptr || lParam <= 0)
        return 0;
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    LRESULT result = 1;
    for (LPARAM i = 0; i < lParam && result == 1; ++i)
        result = PasteCopy(keys[i]) ? 1 : 0;
    RefreshPanes();
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
    if (result != 0)
        m_modified = 1;
    return result;
}

// The list and the disk stay in step: the screen takes its new name only when the file system renamed
// its file, and a name that would reach out of the library folder is refused.
LRESULT CScreenListWnd::OnRenameLibraryScreen(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<const LibraryScreenRename*>(lParam);
    if (request == nullptr)
        return 0;
    ScreenFileRequest* record = LookupScreen(request->m_ScreenKey);
    if (record == nullptr || record->m_ScreenKind != SCREEN_KIND_LIBRARY || !IsPlainFileName(request->m_NewName) ||
        !IsPlainFileName(record->m_FilePath))
        return 0;
    CString newFileName = request->m_NewName + "." + GetLibraryExtension(record->m_ScreenKind);
    CString folder = GetLibraryFolder();
    if (!::MoveFileA(folder + record->m_FilePath, folder + newFileName))
        return 0;
    record->m_Title = request->m_NewName;
    record->m_FilePath = newFileName;
    return 1;
}

void CScreenListWnd::CopyImportedPictures(const CString& sourceFolder)
{
    CStringArray names;
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_COLLECTED_NAMES, 0, Ptr(&names));
    CString libraryFolder = GetLibraryFolder();
    for (int i = 0; i < names.GetSize(); ++i)
    {
        CString fileName = names[i] + "." + kPictureExtension;
        if (!IsPlainFileName(fileName))
            continue;
        CString target = libraryFolder + fileName;
        if (::CopyFileA(sourceFolder + "\\" + fileName, target, TRUE) ||
            ::GetFileAttributesA(target) == INVALID_FILE_ATTRIBUTES)
            continue;
        CString question;
        FetchMessageText(TXT_MSG_PICTURE_EXISTS, question);
        CString text;
        text.Format(question, static_cast<const char*>(fileName));
        if (AfxMessageBox(text, MB_ICONERROR | MB_OKCANCEL) == IDOK)
            ::CopyFileA(sourceFolder + "\\" + fileName, target, FALSE);
    }
}

// The chosen file is copied into the library folder and listed (replacing a library screen of that
// file name); a name that would reach out of the library folder, or a copy the file system refuses,
// lists nothing. A new library screen that loads is offered in the library dialog's record, so that
// the dialog's row of it can be opened, renamed and deleted.
LRESULT CScreenListWnd::OnImportScreenFile(WPARAM wParam, LPARAM lParam)
{
    auto* chosen = reinterpret_cast<const CString*>(wParam);
    if (chosen == nullptr)
        return 0;
    CString fileName = FileNameOf(*chosen);
    if (!IsPlainFileName(fileName))
        return 0;
    CString sourceFolder = chosen->Left(chosen->ReverseFind('\\'));
    SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_BEGIN_COLLECTING_NAMES, 0, 0);
    if (!::CopyFileA(*chosen, GetLibraryFolder() + fileName, FALSE))
        return 0;
    ScreenFileRequest record = LibraryScreenRecord(fileName);
    uint32_t existing = FindLibraryScreen(fileName);
    if (ScreenFileRequest* stored = existing != 0 ? LookupScreen(existing) : nullptr)
    {
        record.m_OwnerKey = existing;
        record.m_ZoomFactor = stored->m_ZoomFactor;
        record.m_Window = stored->m_Window;
        record.m_Window2 = stored->m_Window2;
        *stored = record;
        IndexScreen(existing);
    }
    else if (!AddScreen(record, FALSE))
        return 0;
    ScreenFileRequest working(record);
    working.m_FilePath = GetScreenFilePath(record);
    CString serializerName;
    if (CheckLibraryFileFormat(working, serializerName))
    {
        ScreenFileRequest converted(working);
        converted.m_FilePath = m_projectFolder + fileName;
        if (::CopyFileA(*chosen, converted.m_FilePath, FALSE))
        {
            ConvertThroughVersionSerializer(converted, serializerName);
            ::DeleteFileA(converted.m_FilePath);
        }
    }
    LRESULT result = SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(&working));
    if (result == 1)
    {
        SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(&working));
        CopyImportedPictures(sourceFolder);
        if (auto* dialog = reinterpret_cast<ScreenListRecord*>(lParam); dialog != nullptr && existing == 0)
            OfferImportedScreen(*dialog, record);
    }
    return result;
}

void CScreenListWnd::OfferImportedScreen(ScreenListRecord& dialog, const ScreenFileRequest& record)
{
    auto* entry = new ScreenViewInfo;
    entry->m_ScreenKey = record.m_OwnerKey;
    entry->m_ScreenKind = SCREEN_KIND_LIBRARY;
    entry->m_ScreenNumber = 0;
    entry->m_Title = record.m_Title;
    entry->m_Offered = 1;
    entry->m_FileName = record.m_FilePath;
    dialog.Entries().Add(static_cast<DWORD>(reinterpret_cast<uintptr_t>(entry)));
}

void CScreenListWnd::GetPanelSize(int32_t kind, int32_t& width, int32_t& height) const
{
    int32_t size[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, static_cast<WPARAM>(kind), Ptr(size));
    width = size[0];
    height = size[1];
}

// Letter '.' reads from an archive or another model: a base screen takes the panel size, a popup
// screen is scaled for the new model and never larger than the panel.
void CScreenListWnd::FitConvertedSize(ScreenFileRequest& working) const
{
    if (working.m_ScreenKind == SCREEN_KIND_BASE)
    {
        GetPanelSize(SCREEN_KIND_BASE, working.m_Width, working.m_Height);
        return;
    }
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(&settings));
    int32_t size[2] = {working.m_Width, working.m_Height};
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_FOR_CONVERSION, 0, Ptr(size)) == 1)
    {
        working.m_Width = size[0];
        working.m_Height = size[1];
    }
    int32_t width = 0, height = 0;
    GetPanelSize(SCREEN_KIND_POPUP, width, height);
    working.m_Width = working.m_Width < width ? working.m_Width : width;
    working.m_Height = working.m_Height < height ? working.m_Height : height;
}

BOOL CScreenListWnd::ConvertScreen(uint32_t key, WPARAM letter)
{
    ScreenFileRequest* stored = LookupScreen(key);
    if (stored == nullptr)
        return FALSE;
    ScreenFileRequest working(*stored);
    working.m_FilePath = GetScreenFilePath(working);
    if (letter == kLetterArchive && working.m_ScreenKind == SCREEN_KIND_BASE)
    {
        GetPanelSize(SCREEN_KIND_BASE, working.m_Width, working.m_Height);
        stored->m_Width = working.m_Width;
        stored->m_Height = working.m_Height;
    }
    if (SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, letter, Ptr(&working)) != 1)
        return FALSE;
    if (letter == kLetterArchive)
        FitConvertedSize(working);
    uint32_t rectangle[4] = {};
    LRESULT summary =
        SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_FRAME_REQUEST, reinterpret_cast<WPARAM>(&working), Ptr(rectangle));
    LRESULT stored1 = SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, 0, Ptr(&working));
    SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(&working));
    if (summary != 1 || stored1 != 1)
        return FALSE;
    *stored = working;
    IndexScreen(key);
    return TRUE;
}

LRESULT CScreenListWnd::ConvertClosedScreensQuiet(WPARAM letter)
{
    return ConvertClosedScreens(nullptr, letter);
}

LRESULT CScreenListWnd::ConvertClosedScreens(HWND progress, WPARAM letter)
{
    ConversionProgress shown(progress);
    CString prefix, loading, done;
    FetchUiText(TXT_UI_CONVERTING_SCREEN, prefix);
    FetchUiText(TXT_UI_SCREEN_LOADING, loading);
    FetchUiText(TXT_UI_SCREEN_CONVERTED, done);
    for (uint32_t section : {ClosedBaseScreens, ClosedPopupScreens})
    {
        int start = m_order.GetSectionStart(section);
        for (int i = 0; i < m_order.GetSectionSize(section); ++i)
        {
            uint32_t key = m_order.GetObjectReference(start + i);
            const ScreenFileRequest* record = LookupScreen(key);
            shown.Show(prefix + FormatScreenFileName(record->m_ScreenNumber, record->m_ScreenKind), loading);
            if (!ConvertScreen(key, letter))
                return 0;
            shown.Show(CString(), done);
            shown.Step();
        }
    }
    return 1;
}

LRESULT CScreenListWnd::AdaptScreensToModel(HWND progress)
{
    return ConvertClosedScreens(progress, 0);
}

LRESULT CScreenListWnd::ConvertScreensToModel(HWND progress)
{
    return ConvertClosedScreens(progress, kLetterArchive);
}

// An older project's screens, each read by its version serializer and written in the current format;
// the user may cancel between screens, and every screen keeps what its conversion gave it.
LRESULT CScreenListWnd::ConvertScreensWithProgress(HWND progress)
{
    ConversionProgress shown(progress);
    CString loading, failed, done, cancelled;
    FetchUiText(TXT_UI_SCREEN_LOADING, loading);
    FetchUiText(TXT_UI_SCREEN_FAILED, failed);
    FetchUiText(TXT_UI_SCREEN_CONVERTED, done);
    FetchUiText(TXT_UI_CONVERSION_CANCELLED, cancelled);
    for (uint32_t section : {ClosedBaseScreens, ClosedPopupScreens})
    {
        int start = m_order.GetSectionStart(section);
        for (int i = 0; i < m_order.GetSectionSize(section); ++i)
        {
            if (shown.IsCancelled())
            {
                shown.Show(cancelled, failed);
                return 0;
            }
            ScreenFileRequest* stored = LookupScreen(m_order.GetObjectReference(start + i));
            ScreenFileRequest working(*stored);
            working.m_FilePath = GetScreenFilePath(working);
            shown.Show(working.m_FilePath, loading);
            shown.Step();
            bool converted =
                SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, kLetterVersionSerializer, Ptr(&working)) == 1 &&
                SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, kLetterVersionSerializer, Ptr(&working)) == 1;
            uint32_t rectangle[4] = {};
            SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_FRAME_REQUEST, reinterpret_cast<WPARAM>(&working), Ptr(rectangle));
            SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(&working));
            *stored = working;
            IndexScreen(m_order.GetObjectReference(start + i));
            shown.Show(CString(), converted ? done : failed);
            if (!converted)
                return 0;
        }
    }
    return 1;
}

// A library file of an older format opens only after the user agreed to its conversion and the
// conversion succeeded.
BOOL CScreenListWnd::ConvertIfOlder(ScreenFileRequest& record)
{
    CString serializerName;
    if (!CheckLibraryFileFormat(record, serializerName))
        return TRUE;
    CString question;
    FetchMessageText(TXT_MSG_CONVERT_OLDER_FORMAT, question);
    if (AfxMessageBox(question, MB_ICONQUESTION | MB_OKCANCEL) != IDOK)
        return FALSE;
    return ConvertThroughVersionSerializer(record, serializerName);
}

LRESULT CScreenListWnd::OnOpenLibraryScreensDialog(WPARAM, LPARAM)
{
    ScreenFileRequest dialog;
    dialog.m_TypeCode = kLetterOpenLibrary;
    AddDialogEntries(dialog, ClosedLibraryScreens);
    LRESULT result = RunScreenDialog(DLG_LIBRARY, dialog);
    if (result == 1)
        for (uint32_t key : ChosenKeys(dialog))
            result = OpenStoredLibraryScreen(key, result);
    DeleteDialogEntries(dialog);
    return result;
}

// A library screen opened from its file, converted first when the file is older; one already in an
// editor comes to the front. The open's answer, or the one given when the user declined the conversion.
LRESULT CScreenListWnd::OpenStoredLibraryScreen(uint32_t key, LRESULT result)
{
    ScreenFileRequest* stored = LookupScreen(key);
    if (stored == nullptr)
        return 0;
    if (stored->m_Window != 0)
        return OpenScreen(key, kLetterLibraryOpen);
    CString keptPath = stored->m_FilePath;
    stored->m_FilePath = GetScreenFilePath(*stored);
    if (ConvertIfOlder(*stored) &&
        (result = SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(stored))) == 1)
    {
        result = OpenScreen(key, kLetterLibraryOpen);
        SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(LookupScreen(key)));
    }
    LookupScreen(key)->m_FilePath = keptPath;
    return result;
}

// The chosen library screens go back to the caller as full file paths; the caller's record then owns
// the entries.
LRESULT CScreenListWnd::OnChooseLibraryScreens(WPARAM, LPARAM lParam)
{
    auto* caller = reinterpret_cast<ScreenListRecord*>(lParam);
    if (caller == nullptr)
        return 0;
    caller->Entries().RemoveAll();
    caller->Selection().RemoveAll();
    ScreenFileRequest dialog;
    dialog.ScreenListRecord::operator=(*caller);
    dialog.m_TypeCode = kLetterOpenLibrary;
    AddDialogEntries(dialog, OpenLibraryScreens);
    AddDialogEntries(dialog, ClosedLibraryScreens);
    if (RunScreenDialog(DLG_LIBRARY, dialog) != 1)
    {
        DeleteDialogEntries(dialog);
        return 0;
    }
    CString folder = GetLibraryFolder();
    for (int i = 0; i < dialog.Selection().GetSize(); ++i)
    {
        auto* entry = reinterpret_cast<ScreenViewInfo*>(static_cast<uintptr_t>(dialog.Selection().GetAt(i)));
        entry->m_FileName = folder + entry->m_FileName;
    }
    caller->Entries() = dialog.Entries();
    caller->Selection() = dialog.Selection();
    dialog.Entries().RemoveAll();
    dialog.Selection().RemoveAll();
    return 1;
}
