/*
 * Carries pictures between import requests and a record of picture libraries, and runs an external
 * editor whose output goes through the same import. Entries in a request are raw pointers, which
 * OwnedImportRequest frees; pictures filed in a record belong to their library's list, while the
 * record's name map only points at them. MergeIntoRecord reads an entry's flags to update, move or
 * add a picture. RunSymbolEditor sends the picture manager two requests in turn, the first to
 * learn the produced file and the second to import it.
 */
#include "Pictures/PictureImportSteps.h"

#include <memory>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/Values/PictureChoiceSet.h"
#include "SlotTable.h"

namespace
{
const char kSymbolEditorWindowClass[] = "VorezuZozeverMainDlgClass";
constexpr int32_t kNew = 1 << 3;
constexpr auto kReplaced = static_cast<int32_t>(PictureEntryBase::kReplaced);

CPictureLibrary* LibraryAt(const PictureChoiceSet& record, INT_PTR index)
{
    return static_cast<CPictureLibrary*>(record.m_Libraries.GetAt(index));
}

CPictureEntry* PictureAt(const CPictureLibrary& library, INT_PTR index)
{
    return static_cast<CPictureEntry*>(library.m_Pictures.GetAt(index));
}

// Adds a new picture to the library named in m_Folder and enters it in the name map; without such
// a library nothing is added.
void AddToItsLibrary(PictureChoiceSet& record, const PictureImportEntry& item)
{
    for (INT_PTR l = 0; l < record.m_Libraries.GetSize(); ++l)
    {
        CPictureLibrary* library = LibraryAt(record, l);
        if (library->m_LibraryName != item.m_Folder)
            continue;
        auto* picture = new CPictureEntry();
        PictureImportSteps::CopyEntryToPicture(item, *picture);
        // The list takes ownership, and the raw pointer stays usable for the map entry that
        // follows.
        library->m_Pictures.Add(TakeOwnership(picture));
        record.m_Names.SetAt(picture->m_PictureName, picture);
    }
}

// True when the record held the replaced picture, now filed.
bool FileReplaced(PictureChoiceSet& record, PictureImportEntry& item)
{
    for (INT_PTR l = 0; l < record.m_Libraries.GetSize(); ++l)
    {
        CPictureLibrary* library = LibraryAt(record, l);
        // Searching from the end means that of two pictures with one number in a library the later
        // is taken.
        for (INT_PTR p = library->m_Pictures.GetSize() - 1; p >= 0; --p)
        {
            CPictureEntry* picture = PictureAt(*library, p);
            if (picture->m_NumberA != item.m_PictureNumber)
                continue;
            // Cleared before the copy, since CopyEntryToPicture hands the flags on and the picture
            // would otherwise keep the mark.
            item.m_Flags &= ~kReplaced;
            if (item.m_Folder != library->m_LibraryName)
            {
                // The key is read from the picture, so the map entry has to go before the picture
                // is destroyed; this also keeps the map from pointing at freed memory.
                record.m_Names.RemoveKey(picture->m_PictureName);
                library->m_Pictures.TakeAt(p).reset();
                AddToItsLibrary(record, item);
                return true;
            }
            PictureImportSteps::CopyEntryToPicture(item, *picture);
            void* named = nullptr;
            // The name map can lead to another object than the library's list does; that one gets
            // the same fields so that both agree.
            if (record.m_Names.Lookup(item.m_PictureName, named) && named != nullptr && named != picture)
                PictureImportSteps::CopyEntryToPicture(item, *static_cast<CPictureEntry*>(named));
            return true;
        }
    }
    return false;
}
} // namespace

namespace PictureImportSteps
{
// Takes the extension without its dot: "jpg" gives 4, ".jpg" gives 0.
int32_t FileKindOf(const CString& extension)
{
    static const struct
    {
        const char* extension;
        int32_t kind;
    } kKinds[] = {{"BMP", 1}, {"WMF", 2}, {"DXF", 3}, {"JPG", 4}, {"JPEG", 5}, {"ICO", 6}, {"EMF", 7}, {"NMF", 12}};
    for (const auto& row : kKinds)
        if (extension.CompareNoCase(row.extension) == 0)
            return row.kind;
    return 0;
}

CString ExtensionOf(const CString& path)
{
    // A dot counts only after the last backslash: in C:\a.b\pic the dot is at 4 and the slash at
    // 6, so the extension is empty.
    const int slash = path.ReverseFind('\\');
    const int dot = path.ReverseFind('.');
    return dot > slash ? path.Mid(dot + 1) : CString();
}

CString NameOf(const CString& path)
{
    // For C:\a.b\pic.bmp the slash is at 6 and the dot at 10, so 10 - 6 - 1 = 3 characters from 7
    // on give pic. Without a slash ReverseFind gives -1 and the name starts at 0.
    const int slash = path.ReverseFind('\\');
    const int dot = path.ReverseFind('.');
    return path.Mid(slash + 1, (dot > slash ? dot : path.GetLength()) - slash - 1);
}

void CopyEntryToPicture(const PictureImportEntry& from, PictureEntryBase& to)
{
    to.m_NumberA = from.m_PictureNumber;
    to.m_Width = from.m_SecondWord;
    to.m_Height = from.m_ThirdWord;
    to.m_PictureName = from.m_PictureName;
    to.m_SecondText = from.m_FileName;
    to.m_Flags = static_cast<uint32_t>(from.m_Flags);
    to.m_FileType = from.m_FileKind;
    to.m_LibraryName = from.m_Folder;
    to.m_DataSize = from.m_Words[0];
    // The entry's one number fills both m_NumberA and m_PictureNumber; the way back reads
    // m_NumberA alone.
    to.m_PictureNumber = from.m_PictureNumber;
    to.m_Text = from.m_LastText;
}

void CopyPictureToEntry(const PictureEntryBase& from, PictureImportEntry& to)
{
    to.m_PictureNumber = from.m_NumberA;
    to.m_SecondWord = from.m_Width;
    to.m_ThirdWord = from.m_Height;
    to.m_PictureName = from.m_PictureName;
    to.m_FileName = from.m_SecondText;
    to.m_Flags = static_cast<int32_t>(from.m_Flags);
    to.m_FileKind = from.m_FileType;
    to.m_Folder = from.m_LibraryName;
    to.m_Words[0] = from.m_DataSize;
    to.m_LastText = from.m_Text;
}

void OwnedImportRequest::Clear()
{
    for (PictureImportEntry* entry : EntriesOf(request))
        delete entry;
    // Emptying the map keeps a second Clear, such as the destructor's, from deleting the entries
    // again.
    request.m_Entries.RemoveAll();
}

// Takes ownership of the entry, which must not be the very object already stored under its name,
// as that one is deleted first.
void OwnedImportRequest::Put(PictureImportEntry* entry)
{
    void* previous = nullptr;
    if (request.m_Entries.Lookup(entry->m_PictureName, previous))
        delete static_cast<PictureImportEntry*>(previous);
    request.m_Entries.SetAt(entry->m_PictureName, entry);
}

// The pointers still belong to the request; the separate list lets Clear delete entries without a
// walk through the map under way.
std::vector<PictureImportEntry*> EntriesOf(const PictureImportRequest& request)
{
    std::vector<PictureImportEntry*> entries;
    for (POSITION at = request.m_Entries.GetStartPosition(); at != nullptr;)
    {
        CString name;
        void* entry = nullptr;
        request.m_Entries.GetNextAssoc(at, name, entry);
        entries.push_back(static_cast<PictureImportEntry*>(entry));
    }
    return entries;
}

void MergeIntoRecord(PictureChoiceSet& record, PictureImportEntry& item)
{
    // A replaced picture whose number is not in the record falls through, and is added only if it
    // is also marked new.
    if ((item.m_Flags & kReplaced) != 0 && FileReplaced(record, item))
        return;
    if ((item.m_Flags & kNew) != 0)
    {
        item.m_Flags &= ~kNew;
        AddToItsLibrary(record, item);
    }
}

void RunSymbolEditor(HWND dialog, int& running, const CString& library,
                     const std::function<bool(PictureImportRequest&, const CString& file)>& addFile,
                     const std::function<void(PictureImportRequest&, LRESULT answer)>& merge)
{
    OwnedImportRequest produced;
    auto* libraryItem = new PictureImportEntry();
    libraryItem->m_PictureName = library;
    // The request owns the item from here, so the early returns below free it.
    produced.request.m_Entries.SetAt("", libraryItem);
    ::EnableWindow(dialog, FALSE);
    CString path;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SYMBOL_EDITOR_PATH, 0, reinterpret_cast<LPARAM>(&path)) != 1)
    {
        ::EnableWindow(dialog, TRUE);
        return;
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    running = 1;
    // The path goes in as the application name, so blanks in it need no quotes. The wait blocks
    // this thread until the editor exits.
    if (::CreateProcessA(path, nullptr, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &process))
    {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    running = 0;
    ::EnableWindow(dialog, TRUE);
    ::SetForegroundWindow(dialog);
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_SYMBOL_EDITOR, reinterpret_cast<LPARAM>(&produced.request)) == 0)
        return;
    // Copied out first, because Clear deletes libraryItem.
    const CString file = libraryItem->m_FileName;
    produced.Clear();
    OwnedImportRequest import;
    if (!addFile(import.request, file))
        return;
    const LRESULT answer = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, reinterpret_cast<LPARAM>(&import.request));
    if (answer != 0)
        merge(import.request, answer);
}

void CloseRunningSymbolEditor(int running)
{
    if (running == 0)
        return;
    // WM_CLOSE is posted, so this returns without waiting; the wait in RunSymbolEditor ends when
    // the editor's process does.
    HWND editor = ::FindWindowA(kSymbolEditorWindowClass, nullptr);
    if (editor != nullptr)
        ::PostMessageA(editor, WM_CLOSE, 0, 0);
}
} // namespace PictureImportSteps
