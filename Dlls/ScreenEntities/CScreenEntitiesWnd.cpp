/*
 * Sets up and tears down the window that keeps screen objects under reference numbers, and routes
 * the WM_SE_ messages to their handlers. Two tables, one for objects and one for figure copies,
 * share Insert and DeleteAll but draw numbers from separate counters, so the same number can name
 * a different object in each. Lookups answer null for an unknown reference, which DeleteObject
 * turns into FALSE. The tables own what is entered, so a caller must not delete an object after
 * adding it. The series and the factory are held by reference and must outlive the window.
 */
#include "CScreenEntitiesWnd.h"

#include "CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/DataRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int kTableBuckets = 17;
constexpr int kTableBlockSize = 10;
// A screen list: figures in section 0, parts in section 1, groups between markers 100 and 99.
constexpr ObjectGroupLayout kCopiedListLayout = {2, 0, 100, 1, 100, 99};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CScreenEntitiesWnd, CComponentWnd)
    ON_MESSAGE(WM_SE_EXCHANGE_VIEW_SCALE, OnExchangeViewScale)
    ON_MESSAGE(WM_SE_APPLY_RECORD, OnApplyRecord)
    ON_MESSAGE(WM_SE_DRAW_TRACKERS, OnDrawTrackers)
    ON_MESSAGE(WM_SE_PICK_AT_POINT, OnPickAtPoint)
    ON_MESSAGE(WM_SE_TEST_CORNERS_IN_RECT, OnTestCornersInRect)
    ON_MESSAGE(WM_SE_HIT_TEST, OnHitTest)
    ON_MESSAGE(WM_SE_DRAW_DRAG_OUTLINE, OnDrawDragOutline)
    ON_MESSAGE(WM_SE_DRAW_OBJECTS, OnDrawObjects)
    ON_MESSAGE(WM_SE_QUERY_OBJECT, OnQueryObject)
    ON_MESSAGE(WM_SE_SAVE_STATE, OnSaveState)
    ON_MESSAGE(WM_SE_DRAW_OBJECTS_UNSCALED, OnDrawObjectsUnscaled)
    ON_MESSAGE(WM_SE_DELETE_OBJECTS, OnDeleteObjects)
    ON_MESSAGE(WM_SE_GET_RECORD, OnGetRecord)
    ON_MESSAGE(WM_SE_SET_RECORD, OnSetRecord)
    ON_MESSAGE(WM_SE_SET_STATE, OnSetState)
    ON_MESSAGE(WM_SE_FORGET_INPUT_ORDER, OnForgetInputOrder)
    ON_MESSAGE(WM_SE_APPLY_NAMED_RECORD, OnApplyNamedRecord)
    ON_MESSAGE(WM_SE_GET_LIST_RECT, OnGetListRect)
    ON_MESSAGE(WM_SE_CREATE_FROM_RECORD, OnCreateFromRecord)
    ON_MESSAGE(WM_SE_QUERY_OBJECT_AT, OnQueryObjectAt)
    ON_MESSAGE(WM_SE_CREATE_FROM_RECORD_7, OnCreateFromRecord7)
    ON_MESSAGE(WM_SE_QUERY_18, OnQuery18)
    ON_MESSAGE(WM_SE_SET_VALUE, OnSetValue)
    ON_MESSAGE(WM_SE_SET_KIND_DEFAULTS, OnSetKindDefaults)
    ON_MESSAGE(WM_SE_GET_KIND_DEFAULTS, OnGetKindDefaults)
    ON_MESSAGE(WM_SE_SYNC_KIND_DEFAULTS, OnSyncKindDefaults)
    ON_MESSAGE(WM_SE_GET_TYPE_CODES, OnGetTypeCodes)
    ON_MESSAGE(WM_SE_GET_RECORD_OF_ITEM, OnGetRecordOfItem)
END_MESSAGE_MAP()
// clang-format on

CScreenEntitiesWnd::CScreenEntitiesWnd(const ScreenEntitiesSeries& series, const ScreenObjectFactory& factory)
    : m_objects(kTableBlockSize), m_figureCopies(kTableBlockSize),
      m_platformDrawingMode(PlatformDrawingMode(GetVersion())), m_inputOrders(kTableBlockSize),
      m_series(series), m_factory(factory)
{
    m_copiedList.SetLayout(kCopiedListLayout);
    m_objects.InitHashTable(kTableBuckets, FALSE);
    m_figureCopies.InitHashTable(kTableBuckets, FALSE);
    m_inputOrders.InitHashTable(kTableBuckets, FALSE);
}

CScreenEntitiesWnd::~CScreenEntitiesWnd()
{
    DeleteAll(m_objects);
    DeleteAll(m_figureCopies);
    // The buffer owns its records as well, but they are in neither table, so they need a loop of
    // their own.
    for (auto& entry : m_copyBuffer)
        delete entry.first;
    m_copyBuffer.clear();
}

int CScreenEntitiesWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_SCREEN_ENTITIES);
}

int32_t CScreenEntitiesWnd::PlatformDrawingMode(DWORD version)
{
    // The low byte of the version word is the major version. 0xC0000004 has major version 4 and
    // the high bit set and gives 91; 0x0000000A fails both tests and gives 90, as does a value
    // that passes only one.
    bool majorFour = LOBYTE(LOWORD(version)) == 4;
    bool highBit = (version & 0x80000000u) != 0;
    return majorFour && highBit ? 91 : 90;
}

uint32_t CScreenEntitiesWnd::Insert(CScreenEntityMap& table, ReferenceCounter& counter, CScreenEntity* object)
{
    // The number is drawn before the null check, so the null branch has to hand it back, or a
    // failed creation would use up a number.
    uint32_t reference = counter.Issue();
    if (object == nullptr)
    {
        counter.GiveBack(reference);
        return 0;
    }
    table.SetAt(reference, object);
    return reference;
}

uint32_t CScreenEntitiesWnd::AddObject(CScreenEntity* object)
{
    return Insert(m_objects, m_references, object);
}

uint32_t CScreenEntitiesWnd::AddFigureCopy(CScreenEntity* object)
{
    return Insert(m_figureCopies, m_figureCopyReferences, object);
}

CScreenEntity* CScreenEntitiesWnd::LookupObject(uint32_t reference) const
{
    CScreenEntity* object = nullptr;
    return m_objects.Lookup(reference, object) ? object : nullptr;
}

CScreenEntity* CScreenEntitiesWnd::LookupFigureCopy(uint32_t reference) const
{
    CScreenEntity* object = nullptr;
    return m_figureCopies.Lookup(reference, object) ? object : nullptr;
}

BOOL CScreenEntitiesWnd::DeleteObject(uint32_t reference)
{
    CScreenEntity* object = LookupObject(reference);
    if (object == nullptr)
        return FALSE;
    // The entry goes first, so that a lookup made while the destructor runs cannot find the
    // half-destroyed object. The number is not given back to the counter.
    m_objects.RemoveKey(reference);
    delete object;
    return TRUE;
}

void CScreenEntitiesWnd::DeleteAll(CScreenEntityMap& table)
{
    POSITION position = table.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t reference = 0;
        CScreenEntity* object = nullptr;
        // GetNextAssoc moves the position on before the object is deleted. The entries themselves
        // stay until RemoveAll, so an object's destructor must not look up others in this table.
        table.GetNextAssoc(position, reference, object);
        delete object;
    }
    table.RemoveAll();
}
