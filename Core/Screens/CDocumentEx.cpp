/*
 * Keeps a screen document's own record in step with the screen it shows and passes work on to
 * other modules by slot messages. The record returned by GetScreenRecord is the shared state: the
 * constructor fills in zoom and size, UpdateDetail replaces it whole, LoadAndShow takes over
 * single fields, and the title is built from it. The objects themselves stay in the cached list,
 * so the object check copies them into a request for the length of one call.
 */
#include "Screens/CDocumentEx.h"

#include "Contracts/Hub/HubMessages.h"
#include "OleInit.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Screens/ScreenObjectStatistics.h"
#include "SlotTable.h"

CDocumentEx::CDocumentEx()
{
    ScreenFileRequest& record = GetScreenRecord();
    record.m_ZoomFactor = 1.0f;
    // Starts at zero so that the screen is 0 by 0 when the project manager does not answer.
    int32_t size[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_CURRENT_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    record.ScreenWidth() = size[0];
    record.ScreenHeight() = size[1];
    AfxOleLockApp();
}

CDocumentEx::~CDocumentEx()
{
    // Balances the constructor's lock; MFC counts these locks, so each document must give back
    // exactly one.
    AfxOleUnlockApp();
}

void CDocumentEx::UpdateDetail(BOOL modified, const ScreenFileRequest& record)
{
    GetScreenRecord().CopyFrom(record);
    GetScreenRecord().m_Objects.RemoveAll(); // the objects live in the cached list
    // Comes after the copy because the title is read from the document's own record.
    RebuildTitle();
    SetModifiedFlag(modified);
}

int CDocumentEx::OpenEmpty(const ScreenFileRequest& record)
{
    // Set before the registration, so the document counts as modified even when the key is cached
    // already and the answer is 0.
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
        // With nullptr no view is left out, so pane views attached to this document are updated
        // too.
        UpdateAllViews(nullptr);
    }
    return answer;
}

int CDocumentEx::SaveIfModified(ScreenObjectRecord& record)
{
    if (!IsModified())
        return 1;
    int answer = SaveScreen(record);
    // Only an answer of 1 clears the flag; after a failed save the next call tries again.
    if (answer == 1)
        SetModifiedFlag(FALSE);
    return answer;
}

namespace
{
constexpr uint32_t kCheckScreenRect = 171;

// The library's objects count into its own check record; the caller's record holds the same block
// of counts, the first problem's name and the word after it.
void TakeCounts(const ObjectListsRecord& check, ScreenObjectStatistics& counts)
{
    for (size_t word = 0; word < counts.m_Counts.size(); ++word)
        counts.m_Counts[word] = static_cast<int32_t>(check.m_field1[word]);
    // Index m_Counts.size() is the first word behind the counts, so m_field1 must be at least one
    // word longer than m_Counts.
    counts.m_CTS = static_cast<int32_t>(check.m_field1[counts.m_Counts.size()]);
    counts.m_VPN = check.m_field2;
    counts.m_CVT = check.m_field3;
}
} // namespace

int CDocumentEx::NotifyScreenRect(WPARAM, ScreenObjectStatistics* counts)
{
    if (counts == nullptr)
        return 0;
    ScreenObjectRecord request;
    CopyObjectsTo(request.m_Objects);
    request.m_OwnerKey = GetScreenKey();
    request.m_Operation = kCheckScreenRect;
    ObjectListsRecord check;
    ScreenFileRequest& record = GetScreenRecord();
    check.ScreenWidth() = static_cast<uint32_t>(record.ScreenWidth());
    check.ScreenHeight() = static_cast<uint32_t>(record.ScreenHeight());
    int answer =
        static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_NOTIFY_OBJECT,
                                    reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&check)));
    request.m_Objects.RemoveAll();
    TakeCounts(check, *counts);
    return answer;
}

CString CDocumentEx::KindText(uint32_t kind, BOOL askProjectDatabase)
{
    CString text;
    if (askProjectDatabase)
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_KIND_TEXT, kind, reinterpret_cast<LPARAM>(&text));
    // Writes into the same string as the project database before it, so the order decides which
    // text wins.
    SendToSlot(SLOT_HUB, WM_HUB_GET_COMMON_TEXT, kind, reinterpret_cast<LPARAM>(&text));
    return text;
}

CString CDocumentEx::StrippedScreenName()
{
    // A reference, so the removal changes the record itself: "Pump (old)" is stored and returned
    // as "Pump old".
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
    // Number 12, name "Pump (old)" and kind text "Popup" give " 12 Pump old [Popup]".
    title.Format(" %d ", record.ScreenNumber());
    title += StrippedScreenName() + " [" + kindText + "]";
    SetTitle(title);
}
