/*
 * Loads and releases screens for requests while counting, per screen key, the uses this document
 * holds. A successful load adds one to the count and a successful release takes one off, so the
 * destructor can return what is left. The delete and draw requests work on a copy of the cached
 * object list, which goes to the screen-object library in SLOT_SCREEN_ENTITIES and is emptied
 * afterwards.
 */
#include "CPreviewScreenDoc.h"

#include "ScreenObjectCache.h"
#include "ScreenServiceMessages.h"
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
    // With held = {7: 2, 9: 1}, screen 7 is released twice and screen 9 once.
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
        ++m_HeldUses[record.m_OwnerKey];
    return answer;
}

int CPreviewScreenDoc::ReleaseScreen(uint32_t screenKey)
{
    int answer = CScreenDocBase::ReleaseScreen(screenKey);
    auto found = m_HeldUses.find(screenKey);
    // The count drops only after a successful release, and an entry that reaches 0 is erased.
    if (answer == 1 && found != m_HeldUses.end() && --found->second == 0)
        m_HeldUses.erase(found);
    return answer;
}

int CPreviewScreenDoc::DeleteScreenObjects(ScreenFileRequest& record)
{
    uint32_t key = record.m_OwnerKey;
    bool loadedHere = !ScreenObjectCache::Instance().IsCached(key);
    // The base class is called directly so that this temporary use stays out of m_HeldUses; the
    // matching base release below ends it.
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
