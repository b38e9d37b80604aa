/*
 * Brings screen files into the project by loading each one and saving it again through the current
 * serializer, with the request record carrying the screen between the two steps. A folder is
 * searched kind by kind and its screens are announced together; a single template file is first
 * copied into the project folder. Both ways meet in TakeOver, which sets the screen number and an
 * empty object list, holds the device scope and the entity lock around the conversion, and
 * announces the objects only after it succeeded. Prefixes and extension come from the project
 * database.
 */
#include "Service/ScreenTakeover.h"

#include <cstdlib>
#include <memory>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kLockedForTakeover = 2;
// Popup screens are taken over before base screens.
constexpr int32_t kKindsInOrder[] = {1, 0};

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

CString WithBackslash(const CString& folder)
{
    // An empty folder would become "\", the root of the current drive, which is why TakeOverFolder
    // turns one away beforehand.
    return folder.Right(1) == "\\" ? folder : folder + "\\";
}

// A folder of that name does not count as a file.
bool FileExists(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A file of the destination's name set aside while the template replaces it, and put back when the
// take-over fails.
class SetAsideFile
{
public:
    explicit SetAsideFile(const CString& path) : m_path(path), m_asidePath(path + ".old")
    {
        // m_held is true only when a file was there and its move succeeded; an ".old" file already
        // present is replaced.
        m_held = FileExists(path) && ::MoveFileExA(path, m_asidePath, MOVEFILE_REPLACE_EXISTING) != 0;
    }
    // True when the destination name is free, because its file was moved away or because there was
    // none.
    bool IsUsable() const { return m_held || !FileExists(m_path); }
    void Restore()
    {
        ::DeleteFileA(m_path);
        if (m_held)
            ::MoveFileExA(m_asidePath, m_path, MOVEFILE_REPLACE_EXISTING);
        m_held = false;
    }
    void Drop()
    {
        if (m_held)
            ::DeleteFileA(m_asidePath);
        m_held = false;
    }

private:
    CString m_path;
    CString m_asidePath;
    bool m_held = false;
};
} // namespace

ScreenTakeover::ScreenTakeover(HWND loader) : m_loader(loader)
{
    // Read once here, since the folder search and ScreenNumberOf both use it; the search pattern
    // adds the dot itself.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_EXTENSION, 0, Ptr(&m_extension));
}

CString ScreenTakeover::PrefixOf(int32_t kind)
{
    CString prefix;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_KIND_TEXT, static_cast<WPARAM>(kind), Ptr(&prefix));
    return prefix;
}

int32_t ScreenTakeover::ScreenNumberOf(const CString& path, const CString& prefix, const CString& extension)
{
    // Without a backslash ReverseFind gives -1, so Mid starts at 0 and the whole path is the name.
    const CString name = path.Mid(path.ReverseFind('\\') + 1);
    return atoi(name.Mid(prefix.GetLength(), extension.GetLength() + 1));
}

LRESULT ScreenTakeover::TakeOverFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return 0;
    const CString base = WithBackslash(folder);
    CScreenIndexRecord screens;
    // One failed screen does not end the search: those that succeeded are still added to the
    // project, but the result is then 0 whatever the project manager answers.
    bool allTakenOver = true;
    for (int32_t kind : kKindsInOrder)
    {
        const CString prefix = PrefixOf(kind);
        WIN32_FIND_DATAA found = {};
        HANDLE search = ::FindFirstFileA(base + prefix + "*." + m_extension, &found);
        if (search == INVALID_HANDLE_VALUE)
            continue;
        do
        {
            if (found.cFileName[0] == '.')
                continue;
            auto record = std::make_unique<ScreenFileRequest>();
            record->m_FilePath = base + found.cFileName;
            record->m_FileName = found.cFileName;
            record->m_ScreenKind = kind;
            // Each screen gets a key of its own, under which its objects are filed and listed.
            int32_t group = 0;
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_POP_PENDING_SCREEN, 0, Ptr(&group));
            record->m_OwnerKey = static_cast<uint32_t>(group);
            // release() hands a converted record on to the index; a failed one is still owned by
            // the pointer and deleted at the end of this round.
            if (TakeOver(*record, prefix) == 1)
                screens.AddScreen(record.release());
            else
                allTakenOver = false;
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    // Set after both kinds were searched, when the count is final, and before the index is sent.
    screens.m_Total = static_cast<uint32_t>(screens.GetCount());
    const LRESULT added = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_ADD_SCREENS, 0, Ptr(&screens));
    return allTakenOver ? added : 0;
}

LRESULT ScreenTakeover::TakeOverFile(ScreenFileRequest& record, const CString& fileName, WPARAM templateSource)
{
    CString templateFolder;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEMPLATE_FOLDER, templateSource, Ptr(&templateFolder)) != 1)
        return 0;
    const CString source = WithBackslash(templateFolder) + fileName;
    if (!FileExists(source))
        return 0;
    CString projectFolder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, Ptr(&projectFolder));
    const CString destination = WithBackslash(projectFolder) + fileName;
    SetAsideFile former(destination);
    if (!former.IsUsable() || ::CopyFileA(source, destination, FALSE) == 0)
    {
        former.Restore();
        return 0;
    }
    // TakeOver overwrites the number and needs the new path, so both former values are kept to put
    // back when it fails.
    const CString formerPath = record.m_FilePath;
    const int32_t formerNumber = record.m_ScreenNumber;
    record.m_FilePath = destination;
    if (TakeOver(record, PrefixOf(record.m_ScreenKind)) != 1)
    {
        former.Restore();
        record.m_FilePath = formerPath;
        record.m_ScreenNumber = formerNumber;
        return 0;
    }
    former.Drop();
    return 1;
}

LRESULT ScreenTakeover::TakeOver(ScreenFileRequest& record, const CString& prefix) const
{
    record.m_ScreenNumber = ScreenNumberOf(record.m_FilePath, prefix, m_extension);
    record.m_Objects.SetLayout({2, 0, 100, 1, 100, 99}); // an empty list of two sections
    // The scope and the lock are ended whatever ConvertScreen returns, so no early return may come
    // between here and the two closing messages.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ENTER_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_LOCK, kLockedForTakeover, 0);
    const LRESULT converted = ConvertScreen(record);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_LEAVE_SCOPE, DM_SCOPE_PROJECT_COPY, 0);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_UNLOCK, kLockedForTakeover, 0);
    if (converted == 1)
        NotifyObjects(record);
    return converted;
}

// A screen that did not load is not stored: storing it would write an empty screen over its file.
LRESULT ScreenTakeover::ConvertScreen(ScreenFileRequest& record) const
{
    // Only the load goes to m_loader; without one the current serializer both reads and stores the
    // screen.
    const LRESULT loaded = m_loader != nullptr ? ::SendMessageA(m_loader, WM_SER_LOAD_SCREEN, 0, Ptr(&record))
                                               : SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, Ptr(&record));
    if (loaded != 1)
        return 0;
    return SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, Ptr(&record)) == 1 ? 1 : 0;
}

// The objects check themselves against the screen's size; what they count becomes the screen's.
void ScreenTakeover::NotifyObjects(ScreenFileRequest& record)
{
    ScreenObjectRecord announcement;
    announcement.m_OwnerKey = record.m_OwnerKey;
    announcement.m_Operation = record.m_OwnerKey;
    announcement.m_Objects = record.m_Objects;
    // This record carries the screen's size to the objects and their counts back, so it is copied
    // to the screen only after the message.
    ObjectListsRecord statistics;
    statistics.ScreenWidth() = static_cast<uint32_t>(record.m_Width);
    statistics.ScreenHeight() = static_cast<uint32_t>(record.m_Height);
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_NOTIFY_OBJECT, reinterpret_cast<WPARAM>(&announcement),
               Ptr(&statistics));
    record.m_ObjectLists = statistics;
}
