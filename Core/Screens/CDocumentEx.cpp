#include "Screens/CDocumentEx.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"

CDocumentEx::CDocumentEx()
{
    ScreenFileRequest& record = GetScreenRecord();
    record.m_ZoomFactor = 1.0f;
    int32_t size[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_CURRENT_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    record.ScreenWidth() = size[0];
    record.ScreenHeight() = size[1];
}

void CDocumentEx::UpdateDetail(BOOL modified, const ScreenFileRequest& record)
{
    GetScreenRecord().CopyFrom(record);
    GetScreenRecord().m_Objects.RemoveAll(); // the objects live in the cached list
    RebuildTitle();
    SetModifiedFlag(modified);
}

int CDocumentEx::OpenEmpty(const ScreenFileRequest& record)
{
    SetModifiedFlag(TRUE);
    return RegisterOwnList(record);
}

int CDocumentEx::LoadAndShow(char letter, ScreenFileRequest& record)
{
    int answer = LoadScreen(letter, record, FALSE);
    if (answer == 1)
    {
        ScreenFileRequest& own = GetScreenRecord();
        own.m_ZoomFactor = record.m_ZoomFactor;
        own.ScreenNumber() = record.ScreenNumber();
        own.ScreenKind() = record.ScreenKind();
        UpdateAllViews(nullptr);
    }
    return answer;
}

int CDocumentEx::SaveIfModified(ScreenObjectRecord& record)
{
    if (!IsModified())
        return 1;
    int answer = SaveScreen(record);
    if (answer == 1)
        SetModifiedFlag(FALSE);
    return answer;
}

CString CDocumentEx::KindText(uint32_t kind, BOOL askProjectDatabase)
{
    CString text;
    if (askProjectDatabase)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_KIND_TEXT, kind, reinterpret_cast<LPARAM>(&text));
    SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, kind, reinterpret_cast<LPARAM>(&text));
    return text;
}

CString CDocumentEx::StrippedScreenName()
{
    CString& name = GetScreenRecord().ScreenName();
    name.Remove('(');
    name.Remove(')');
    return name;
}

// " <number> <name> [<kind>]": the title starts with a blank.
void CDocumentEx::RebuildTitle()
{
    ScreenFileRequest& record = GetScreenRecord();
    CString kindText = KindText(record.ScreenKind(), TRUE);
    CString title;
    title.Format(" %d ", record.ScreenNumber());
    title += StrippedScreenName() + " [" + kindText + "]";
    SetTitle(title);
}
