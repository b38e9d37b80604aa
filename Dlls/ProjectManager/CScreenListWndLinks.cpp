// The structure diagram's data: the screens whose objects lead to a target, the screens the target's
// objects lead to (the screen-object library lists those) and the base screens it lays over itself.
#include "CScreenListWnd.h"

#include <algorithm>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/Screens/StructureDiagramRecord.h"
#include "SlotTable.h"
#include "UiText.h"
#include "WindowWords.h"

namespace
{
constexpr DWORD kNoticeAfterMilliseconds = 750;
constexpr LPARAM kSlowSearchText = 484;
constexpr LRESULT kLinkListFailed = -101;
// The titles of the link targets that are no screens, kinds 9 to 13.
constexpr UINT kTargetTitles[] = {32, 5457, 5459, 5461, 5458};
constexpr int32_t kFirstOtherTarget = 9;
constexpr int32_t kLastOtherTarget = 13;

CString DisplayText(const ScreenFileRequest& record)
{
    CString text;
    if (record.m_Title.IsEmpty())
        text.Format("%d", record.m_ScreenNumber);
    else
        text.Format("%d %s", record.m_ScreenNumber, static_cast<const char*>(record.m_Title));
    return text;
}

void SortByNumber(std::vector<StructureDiagramEntry*>& nodes)
{
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const StructureDiagramEntry* a, const StructureDiagramEntry* b)
                     { return a->m_ScreenNumber < b->m_ScreenNumber; });
}
} // namespace

// The objects of a screen looked at by the link search, deleted again when they were loaded for it.
void CScreenListWnd::ReleaseSearchedObjects(ScreenFileRequest& scratch, BOOL loaded) const
{
    if (loaded)
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DELETE_OBJECTS, 0, Ptr(&scratch.m_Objects));
    scratch.m_Objects.RemoveAll();
}

void CScreenListWnd::CollectReferringScreens(StructureDiagramRecord& request)
{
    const StructureDiagramEntry& target = *request.m_Current;
    DWORD start = ::GetTickCount();
    bool noticeShown = false;
    std::vector<StructureDiagramEntry*> bases, popups;
    for (uint32_t key :
         KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens}))
    {
        const ScreenFileRequest* record = LookupScreen(key);
        if (record == nullptr || key == target.m_OwnerKey)
            continue;
        ScreenFileRequest scratch(*record);
        BOOL loaded = FALSE;
        if (GetScreenObjects(scratch, loaded) &&
            SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_IS_SCREEN_LINKED, reinterpret_cast<WPARAM>(&target),
                       Ptr(&scratch.m_Objects)) == 1)
        {
            auto* node = new StructureDiagramEntry;
            node->ScreenFileRequest::CopyFrom(*record);
            node->m_DisplayText = DisplayText(*record);
            (record->m_ScreenKind == SCREEN_KIND_POPUP ? popups : bases).push_back(node);
        }
        ReleaseSearchedObjects(scratch, loaded);
        if (!noticeShown && ::GetTickCount() - start > kNoticeAfterMilliseconds)
        {
            SendToSlot(SLOT_HUB, WM_HUB_SHOW_NOTICE, 0, kSlowSearchText);
            noticeShown = true;
        }
    }
    SortByNumber(bases);
    SortByNumber(popups);
    for (StructureDiagramEntry* node : bases)
        request.m_Callers.Add(TakeOwnership(node));
    for (StructureDiagramEntry* node : popups)
        request.m_Callers.Add(TakeOwnership(node));
}

LRESULT CScreenListWnd::OnGetScreenLinks(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<StructureDiagramRecord*>(lParam);
    if (request == nullptr || request->m_Current == nullptr)
        return 0;
    CollectReferringScreens(*request);
    StructureDiagramEntry& target = *request->m_Current;
    if (target.m_ScreenKind >= kFirstOtherTarget && target.m_ScreenKind <= kLastOtherTarget)
        FetchUiText(kTargetTitles[target.m_ScreenKind - kFirstOtherTarget], target.m_Title);

    const ScreenFileRequest* stored = LookupScreen(target.m_OwnerKey);
    ScreenFileRequest scratch(stored != nullptr ? *stored : static_cast<const ScreenFileRequest&>(target));
    BOOL loaded = FALSE;
    if (GetScreenObjects(scratch, loaded))
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_LIST_SCREEN_LINKS, reinterpret_cast<WPARAM>(request),
                   Ptr(&scratch.m_Objects));
    ReleaseSearchedObjects(scratch, loaded);

    for (int i = 0; i < target.m_Flags.GetSize(); ++i)
    {
        uint32_t key =
            FindScreen(LinkedNumber(*static_cast<SmallFlagsRecord*>(target.m_Flags[i])), SCREEN_KIND_BASE);
        if (key == 0)
            continue;
        auto* overlay = new ScreenFileRequest(*LookupScreen(key));
        overlay->m_FilePath = GetScreenFilePath(*overlay);
        overlay->m_Title = DisplayText(*overlay);
        request->m_Overlays.Add(TakeOwnership(overlay));
    }
    SendToSlot(SLOT_HUB, WM_HUB_CLOSE_NOTICE, 0, 0);
    return 1;
}
