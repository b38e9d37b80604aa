// The screen files the save sequence and the transfer need: the files written since the last clear,
// every base and popup screen's file and their total size, and the screens rewritten after their
// address handles were replaced.
#include "CScreenListWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "WindowWords.h"

namespace
{
constexpr uint64_t kListedFileOverhead = 8;
constexpr int kNewScreenCommand = 22;
constexpr int kOpenOrNewScreenCommand = 24;
constexpr WPARAM kOpenScreensScope = 6;
} // namespace

void CScreenListWnd::NoteWrittenFile(const CString& path)
{
    int separator = path.ReverseFind('\\');
    m_writtenFiles.SetAt(separator >= 0 ? path.Mid(separator + 1) : path, "");
}

void CScreenListWnd::GetWrittenFiles(CStringArray& names) const
{
    POSITION position = m_writtenFiles.GetStartPosition();
    while (position != nullptr)
    {
        CString name, unused;
        m_writtenFiles.GetNextAssoc(position, name, unused);
        names.Add(name);
    }
}

void CScreenListWnd::ClearWrittenFiles()
{
    m_writtenFiles.RemoveAll();
}

void CScreenListWnd::GetScreenFileNames(CStringArray& names) const
{
    for (uint32_t key :
         KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens}))
    {
        const ScreenFileRequest* record = LookupScreen(key);
        if (record != nullptr && (record->m_ScreenFlags & SCREEN_FLAG_PROVISIONAL) == 0)
            names.Add(record->m_FileName);
    }
}

uint64_t CScreenListWnd::TotalScreenFileSize() const
{
    uint64_t total = 0;
    for (uint32_t key :
         KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens}))
    {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        if (::GetFileAttributesExA(GetScreenFilePath(*LookupScreen(key)), GetFileExInfoStandard, &data))
            total +=
                (static_cast<uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow) + kListedFileOverhead;
    }
    return total;
}

LRESULT CScreenListWnd::RunScreenCommand(int code)
{
    if (code == kNewScreenCommand)
        return OnNewScreen(SCREEN_KIND_BASE, 0);
    if (code != kOpenOrNewScreenCommand)
        return 0;
    bool anyScreen =
        !KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens}).empty();
    return anyScreen ? OnOpenScreensDialog(kOpenScreensScope, 0) : OnNewScreen(SCREEN_KIND_BASE, 0);
}

// The screen-object library takes the replaced handles into the objects: an open or cached screen's
// objects in the cache, any other screen loaded, rewritten and released.
LRESULT CScreenListWnd::RemapScreenObjects(DeviceReplacementNotice& notice)
{
    LRESULT result = 1;
    for (int i = 0; i < notice.m_ScreenKeys.GetSize(); ++i)
    {
        uint32_t key = notice.m_ScreenKeys[i];
        ScreenFileRequest* record = LookupScreen(key);
        if (record == nullptr)
            continue;
        ScreenObjectRecord objects;
        objects.m_OwnerKey = key;
        if (SendToSlot(SLOT_CORE, WM_CORE_GET_SCREEN_OBJECTS, 0, Ptr(&objects)) != 0)
        {
            // The library reads wParam as the handle map itself, not the notice around it.
            result = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_COLLECT_REFERENCES,
                                reinterpret_cast<WPARAM>(&notice.m_Handles), Ptr(&objects));
            if (record->m_Window != 0)
                ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_SET_MODIFIED, 0, 1);
        }
        else
        {
            record->m_FilePath = GetScreenFilePath(*record);
            result = SendToSlot(SLOT_CORE, WM_CORE_LOAD_SCREEN_OBJECTS, 0, Ptr(record));
            if (result != 0)
                result = SendToSlot(SLOT_CORE, WM_CORE_PREVIEW_SCREEN_REQUEST, 0, Ptr(record));
            SendToSlot(SLOT_CORE, WM_CORE_RELEASE_SCREEN_OBJECTS, 0, Ptr(record));
            NoteWrittenFile(record->m_FilePath);
        }
        objects.m_Objects.RemoveAll();
    }
    return result;
}
