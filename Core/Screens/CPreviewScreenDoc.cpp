#include "Screens/CPreviewScreenDoc.h"

#include "Screens/ScreenObjectCache.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "SlotTable.h"

namespace
{
constexpr char kCurrentSerializer = 0;
} // namespace

CPreviewScreenDoc::~CPreviewScreenDoc()
{
    // Give back only the uses taken through this document; other documents keep theirs.
    std::map<uint32_t, uint32_t> held;
    held.swap(m_HeldUses);
    for (const auto& entry : held)
        for (uint32_t use = 0; use < entry.second; ++use)
            CScreenDocBase::ReleaseScreen(entry.first);
}

uint32_t CPreviewScreenDoc::GetHeldUses(uint32_t screenKey) const
{
    auto found = m_HeldUses.find(screenKey);
    return found == m_HeldUses.end() ? 0 : found->second;
}

int CPreviewScreenDoc::LoadScreen(char letter, ScreenFileRequest& record, BOOL keepOwnList)
{
    int answer = CScreenDocBase::LoadScreen(letter, record, TRUE);
    (void)keepOwnList; // the preview never takes a screen as its own list
    if (answer == 1)
        HoldUse(record.m_OwnerKey);
    return answer;
}

int CPreviewScreenDoc::ReleaseScreen(uint32_t screenKey)
{
    int answer = CScreenDocBase::ReleaseScreen(screenKey);
    auto found = m_HeldUses.find(screenKey);
    if (answer == 1 && found != m_HeldUses.end() && --found->second == 0)
        m_HeldUses.erase(found);
    return answer;
}

int CPreviewScreenDoc::DeleteScreenObjects(ScreenFileRequest& record)
{
    uint32_t key = record.m_OwnerKey;
    bool loadedHere = !ScreenObjectCache::Instance().IsCached(key);
    if (loadedHere && CScreenDocBase::LoadScreen(kCurrentSerializer, record, TRUE) != 1)
        return 0;
    ScreenObjectRecord request;
    request.m_OwnerKey = key;
    CopyCachedList(key, request.m_Objects);
    int answer = static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, SE_RELEASE_MODE,
                                             reinterpret_cast<LPARAM>(&request)));
    request.m_Objects.RemoveAll();
    if (loadedHere)
        CScreenDocBase::ReleaseScreen(key);
    return answer;
}

int CPreviewScreenDoc::RenderScreenObjects(WPARAM context, ScreenObjectRecord& record)
{
    if (!CopyCachedList(record.m_OwnerKey, record.m_Objects))
        return 0;
    int answer = static_cast<int>(
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, context, reinterpret_cast<LPARAM>(&record)));
    record.m_Objects.RemoveAll();
    return answer;
}

// The copies are made into the target's request first: the target's earlier objects leave the
// screen-object table only once the source is there and copied, so a failed copy loses nothing.
int CPreviewScreenDoc::MoveScreenObjects(ScreenObjectRecord* source, ScreenObjectRecord* target)
{
    if (source == nullptr || target == nullptr || source->m_OwnerKey == target->m_OwnerKey)
        return 0;
    ScreenObjectCache& cache = ScreenObjectCache::Instance();
    CObjectGroupList* sourceList = cache.Find(source->m_OwnerKey);
    if (sourceList == nullptr)
        return 0;
    source->m_Objects.SetLayout(ListLayout());
    target->m_Objects.SetLayout(ListLayout());
    source->m_Objects = *sourceList;
    int answer =
        static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_ATTACH_DESIGN,
                                    reinterpret_cast<WPARAM>(source), reinterpret_cast<LPARAM>(target)));
    source->m_Objects.RemoveAll();
    if (answer != 1)
    {
        target->m_Objects.RemoveAll();
        return answer;
    }
    CObjectGroupList* targetList = cache.Find(target->m_OwnerKey);
    if (targetList != nullptr && targetList->GetItemCount() > 0)
    {
        if (ReleaseListed(target->m_OwnerKey, *targetList) != 1)
        {
            // The earlier objects stay; the copies made for them go again.
            ReleaseListed(target->m_OwnerKey, target->m_Objects);
            target->m_Objects.RemoveAll();
            return 0;
        }
        targetList->RemoveAll();
    }
    if (targetList == nullptr)
    {
        targetList = new CObjectGroupList;
        cache.Add(target->m_OwnerKey, targetList);
    }
    *targetList = target->m_Objects;
    target->m_Objects.RemoveAll();
    ScreenObjectCache::CountUp(*targetList);
    HoldUse(target->m_OwnerKey);
    return 1;
}

int CPreviewScreenDoc::ReleaseListed(uint32_t screenKey, const CObjectGroupList& objects)
{
    ScreenObjectRecord release;
    release.m_OwnerKey = screenKey;
    release.m_Objects = objects;
    LRESULT released = SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_RELEASE_OBJECTS, SE_RELEASE_MODE,
                                  reinterpret_cast<LPARAM>(&release));
    release.m_Objects.RemoveAll();
    return static_cast<int>(released);
}

// The screen's objects check themselves against the screen's size in the request's own lists
// record, the library's record for the check; the output, of which the senders give no more than its
// first four words, only receives the rectangle and the number of objects found outside it. The
// request carries the check's notification code while its objects are told: a figure checks itself
// only under that code, so without it no figure outside the screen would count. The caller's code
// word is its own again afterwards.
int CPreviewScreenDoc::NotifyScreenRect(ScreenFileRequest* record, int32_t* output)
{
    constexpr uint32_t kCheckScreenRect = 171;
    if (record == nullptr || output == nullptr)
        return 0;
    CopyCachedList(record->m_OwnerKey, record->m_Objects);
    ObjectListsRecord& check = record->m_ObjectLists;
    check = ObjectListsRecord();
    check.ScreenWidth() = static_cast<uint32_t>(record->ScreenWidth());
    check.ScreenHeight() = static_cast<uint32_t>(record->ScreenHeight());
    const uint32_t callersCode = record->m_Operation;
    record->m_Operation = kCheckScreenRect;
    int answer =
        static_cast<int>(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_NOTIFY_OBJECT,
                                    reinterpret_cast<WPARAM>(record), reinterpret_cast<LPARAM>(&check)));
    record->m_Operation = callersCode;
    record->m_Objects.RemoveAll();
    output[0] = 0;
    output[1] = static_cast<int32_t>(check.OutsideCount());
    output[2] = record->ScreenWidth();
    output[3] = record->ScreenHeight();
    return answer;
}
