/*
 * Serves the screen-object requests that reach the window as messages: WindowProc puts a hold on
 * the slot table around them, and the message map leads them to their handlers. Behind the
 * handlers stand two tables of raw pointers, each with its own reference counter. Insert pairs a
 * number with an object and so hands the object to the table; the lookups lend the pointer out;
 * DeleteObject and DeleteAll end its life. The series table and the factory are kept by reference,
 * so both must outlive the window.
 */
#include "Window/CScreenEntitiesWnd.h"

#include "Entities/CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Records/DataRecord.h"
#include "SlotTable.h"
#include "SlotTableView.h"

namespace
{
// The walks over all objects go bucket by bucket, so another count here can change the order in
// which they meet the objects.
constexpr int kTableBuckets = 17;
// The number of entries a map allocates at a time; it affects memory use and not the order of a
// walk.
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
    ON_MESSAGE(WM_SE_CREATE_FROM_RECORDS, OnCreateFromRecords)
    ON_MESSAGE(WM_SE_QUERY_18, OnQuery18)
    ON_MESSAGE(WM_SE_SET_VALUE, OnSetValue)
    ON_MESSAGE(WM_SE_SET_KIND_DEFAULTS, OnSetKindDefaults)
    ON_MESSAGE(WM_SE_GET_KIND_DEFAULTS, OnGetKindDefaults)
    ON_MESSAGE(WM_SE_SYNC_KIND_DEFAULTS, OnSyncKindDefaults)
    ON_MESSAGE(WM_SE_RESET_KIND_DESIGNS, OnResetKindDesigns)
    ON_MESSAGE(WM_SE_MOVE_OBJECTS, OnMoveObjects)
    ON_MESSAGE(WM_SE_DRAG_OBJECTS, OnDragObjects)
    ON_MESSAGE(WM_SE_HOLD_SCREEN_SIZES, OnHoldScreenSizes)
    ON_MESSAGE(WM_SE_DRAW_MOVE_PREVIEW, OnDrawMovePreview)
    ON_MESSAGE(WM_SE_RESIZE_OBJECTS, OnResizeObjects)
    ON_MESSAGE(WM_SE_FLIP_90, OnFlip90)
    ON_MESSAGE(WM_SE_FLIP_0, OnFlip0)
    ON_MESSAGE(WM_SE_ROTATE_MINUS_90, OnRotateMinus90)
    ON_MESSAGE(WM_SE_ROTATE_PLUS_90, OnRotatePlus90)
    ON_MESSAGE(WM_SE_ALIGN_LEFT, OnAlignLeft)
    ON_MESSAGE(WM_SE_ALIGN_CENTER, OnAlignCenter)
    ON_MESSAGE(WM_SE_ALIGN_RIGHT, OnAlignRight)
    ON_MESSAGE(WM_SE_ALIGN_TOP, OnAlignTop)
    ON_MESSAGE(WM_SE_ALIGN_MIDDLE, OnAlignMiddle)
    ON_MESSAGE(WM_SE_ALIGN_BOTTOM, OnAlignBottom)
    ON_MESSAGE(WM_SE_DISTRIBUTE_HORIZONTALLY, OnDistributeHorizontally)
    ON_MESSAGE(WM_SE_DISTRIBUTE_VERTICALLY, OnDistributeVertically)
    ON_MESSAGE(WM_SE_SAME_WIDTH, OnSameWidth)
    ON_MESSAGE(WM_SE_SAME_HEIGHT, OnSameHeight)
    ON_MESSAGE(WM_SE_GET_COMMON_RECT, OnGetCommonRect)
    ON_MESSAGE(WM_SE_GET_COMMON_RECT_2, OnGetCommonRect2)
    ON_MESSAGE(WM_SE_SET_POSITION, OnSetPosition)
    ON_MESSAGE(WM_SE_MOVE_TO, OnMoveTo)
    ON_MESSAGE(WM_SE_GET_OBJECT_RECT, OnGetObjectRect)
    ON_MESSAGE(WM_SE_LOCK, OnLock)
    ON_MESSAGE(WM_SE_UNLOCK, OnUnlock)
    ON_MESSAGE(WM_SE_GET_LOCK_COUNT, OnGetLockCount)
    ON_MESSAGE(WM_SE_DROP_COMPOSITE_ITEM, OnDropCompositeItem)
    ON_MESSAGE(WM_SE_GET_TYPE_CODES, OnGetTypeCodes)
    ON_MESSAGE(WM_SE_GET_RECORD_OF_ITEM, OnGetRecordOfItem)
    ON_MESSAGE(WM_SE_SET_RECORDS, OnSetRecords)
    ON_MESSAGE(WM_SE_NOTIFY_OBJECT, OnNotifyObject)
    ON_MESSAGE(WM_SE_SET_CONTEXT_VALUE, OnSetContextValue)
    ON_MESSAGE(WM_SE_TAKE_CONTEXT_VALUE, OnTakeContextValue)
    ON_MESSAGE(WM_SE_LIST_BY_KIND, OnListByKind)
    ON_MESSAGE(WM_SE_SET_VALUE_AND_TARGET, OnSetValueAndTarget)
    ON_MESSAGE(WM_SE_RECALCULATE, OnRecalculate)
    ON_MESSAGE(WM_SE_PREPARE_OBJECTS, OnPrepareObjects)
    ON_MESSAGE(WM_SE_VALIDATE_OBJECTS, OnValidateObjects)
    ON_MESSAGE(WM_SE_DRAW_OBJECTS_TO, OnDrawObjectsTo)
    ON_MESSAGE(WM_SE_COPY_FIGURES, OnCopyFigures)
    ON_MESSAGE(WM_SE_CREATE_FIGURE_FROM_RECORD, OnCreateFigureFromRecord)
    ON_MESSAGE(WM_SE_GET_TYPE_CODE, OnGetTypeCode)
    ON_MESSAGE(WM_SE_GET_RECORDS, OnGetRecords)
    ON_MESSAGE(WM_SE_DELETE_LISTED, OnDeleteListed)
    ON_MESSAGE(WM_SE_DRAW_FITTED, OnDrawFitted)
    ON_MESSAGE(WM_SE_TEST_LIST_OPTION, OnTestListOption)
    ON_MESSAGE(WM_SE_GET_LIST_OPTION, OnGetListOption)
    ON_MESSAGE(WM_SE_CHECK_LIST_NUMBERS, OnCheckListNumbers)
    ON_MESSAGE(WM_SE_QUERY_168, OnQuery168)
    ON_MESSAGE(WM_SE_EDIT_LIST_NUMBERS, OnEditListNumbers)
    ON_MESSAGE(WM_SE_COPY_OBJECTS, OnCopyObjects)
    ON_MESSAGE(WM_SE_COPY_OBJECTS_AT, OnCopyObjectsAt)
    ON_MESSAGE(WM_SE_CUT_OBJECTS, OnCutObjects)
    ON_MESSAGE(WM_SE_GET_COPIED_COUNT, OnGetCopiedCount)
    ON_MESSAGE(WM_SE_PASTE_OBJECTS, OnPasteObjects)
    ON_MESSAGE(WM_SE_PASTE_OBJECTS_AT, OnPasteObjectsAt)
    ON_MESSAGE(WM_SE_MARK_OBJECTS, OnMarkObjects)
    ON_MESSAGE(WM_SE_MARK_OBJECTS_2, OnMarkObjects)
    ON_MESSAGE(WM_SE_GET_KEY_GROUP_KIND, OnGetKeyGroupKind)
    ON_MESSAGE(WM_SE_IS_GROUP_EDITABLE, OnIsGroupEditable)
    ON_MESSAGE(WM_SE_REFRESH_KEYPAD, OnRefreshKeypad)
    ON_MESSAGE(WM_SE_FORWARD_DESIGN_QUERY, OnForwardDesignQuery)
    ON_MESSAGE(WM_SE_REBUILD_PART, OnRebuildPart)
    ON_MESSAGE(WM_SE_CHANGE_PART_DESIGN, OnChangePartDesign)
    ON_MESSAGE(WM_SE_ATTACH_DESIGN, OnAttachDesign)
    ON_MESSAGE(WM_SE_APPLY_DIALOG_CHANGES, OnApplyDialogChanges)
    ON_MESSAGE(WM_SE_IS_SCREEN_LINKED, OnIsScreenLinked)
    ON_MESSAGE(WM_SE_REGISTER_ADDRESSES, OnRegisterAddresses)
    ON_MESSAGE(WM_SE_REFRESH_DESIGNS, OnRefreshDesigns)
    ON_MESSAGE(WM_SE_RECREATE_PARTS, OnRecreateParts)
    ON_MESSAGE(WM_SE_COLLECT_REFERENCES, OnCollectReferences)
    ON_MESSAGE(WM_SE_GET_RECT_AND_NAME, OnGetRectAndName)
    ON_MESSAGE(WM_SE_LIST_SCREEN_LINKS, OnListScreenLinks)
    ON_MESSAGE(WM_SE_GET_DESIGN_LIBRARY, OnGetDesignLibrary)
    ON_MESSAGE(WM_SE_SET_STYLE_9, OnSetStyle9)
    ON_MESSAGE(WM_SE_SET_STYLE_10, OnSetStyle10)
    ON_MESSAGE(WM_SE_SET_STYLE_11, OnSetStyle11)
    ON_MESSAGE(WM_SE_SET_STYLE_12, OnSetStyle12)
    ON_MESSAGE(WM_SE_SET_STYLE_13, OnSetStyle13)
    ON_MESSAGE(WM_SE_SET_STYLE_14, OnSetStyle14)
    ON_MESSAGE(WM_SE_SET_STYLE_15, OnSetStyle15)
    ON_MESSAGE(WM_SE_SET_STYLE_16, OnSetStyle16)
    ON_MESSAGE(WM_SE_SET_STYLE_17, OnSetStyle17)
    ON_MESSAGE(WM_SE_GET_STYLE, OnGetStyle)
    ON_MESSAGE(WM_SE_GET_STYLE_OF_TYPE, OnGetStyleOfType)
    ON_MESSAGE(WM_SE_TEST_STYLE_APPLIES, OnTestStyleAppliesToLast)
    ON_MESSAGE(WM_SE_TEST_STYLE_APPLIES_2, OnTestStyleAppliesToAny)
    ON_MESSAGE(WM_SE_RELEASE_OBJECTS, OnReleaseObjects)
    ON_MESSAGE(WM_SE_REGISTER_OBJECTS, OnRegisterObjects)
    ON_MESSAGE(WM_SE_BEGIN_POINT_EDIT, OnBeginPointEdit)
    ON_MESSAGE(WM_SE_END_POINT_EDIT, OnEndPointEdit)
    ON_MESSAGE(WM_SE_EDIT_POINT, OnEditPoint)
    ON_MESSAGE(WM_SE_RENUMBER_INPUTS, OnRenumberInputs)
    ON_MESSAGE(WM_SE_GET_OBJECT_TYPE, OnGetObjectType)
    ON_MESSAGE(WM_SE_APPLY_TO_OBJECT, OnApplyToObject)
    ON_MESSAGE(WM_SE_EDIT_STATE_FONT, OnEditStateFont)
    ON_MESSAGE(WM_SE_PICK_STATE_MESSAGE, OnPickStateMessage)
    ON_MESSAGE(WM_SE_QUERY_19, OnQuery19)
    ON_MESSAGE(WM_SE_QUERY_23, OnQuery23)
    ON_MESSAGE(WM_SE_LOAD_LIBRARY_SCREEN, OnLoadLibraryScreen)
    ON_MESSAGE(WM_SE_EDIT_SELECTION, OnEditSelection)
    ON_MESSAGE(WM_SE_EDIT_NEW_OBJECTS, OnEditNewObjects)
END_MESSAGE_MAP()
// clang-format on

CScreenEntitiesWnd::CScreenEntitiesWnd(const ScreenEntitiesSeries& series, const ScreenObjectFactory& factory)
    : m_objects(kTableBlockSize), m_figureCopies(kTableBlockSize),
      m_platformDrawingMode(PlatformDrawingMode(GetVersion())), m_inputOrders(kTableBlockSize),
      m_series(series), m_factory(factory)
{
    // The copied list must know its section numbers and group markers before anything is put into
    // it.
    m_copiedList.SetLayout(kCopiedListLayout);
    // The bucket count has to be set while a map is still empty. FALSE puts off allocating the
    // buckets until the first entry is made.
    m_objects.InitHashTable(kTableBuckets, FALSE);
    m_figureCopies.InitHashTable(kTableBuckets, FALSE);
    m_inputOrders.InitHashTable(kTableBuckets, FALSE);
}

// Runs while all members still exist, so the objects' destructors work before the tables, the
// counters and the slot table member are destroyed.
CScreenEntitiesWnd::~CScreenEntitiesWnd()
{
    // The tables hold plain pointers and would not free the objects themselves. The copy buffer
    // needs its own call because its records are in neither table.
    DeleteAll(m_objects);
    DeleteAll(m_figureCopies);
    ClearCopyBuffer();
}

LRESULT CScreenEntitiesWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages below WM_USER (1024) are the system's own, such as painting or destruction, and are
    // passed on without the slot table being held.
    if (message < WM_USER)
        return CComponentWnd::WindowProc(message, wParam, lParam);
    // The named local lives until the handler has returned and its answer is known, so the hold
    // covers the whole request. An unnamed temporary would end before the dispatch began.
    SlotTableView held(m_slotTable.Table());
    return CComponentWnd::WindowProc(message, wParam, lParam);
}

int CScreenEntitiesWnd::Initialize()
{
    // A window that already has a handle is left as it is, so a repeated call makes no second one;
    // its 0 looks the same to the caller as a failed creation.
    if (GetSafeHwnd() != nullptr)
        return 0;
    return Create(SLOT_SCREEN_ENTITIES);
}

int32_t CScreenEntitiesWnd::PlatformDrawingMode(DWORD version)
{
    // GetVersion puts the major version in the lowest byte and the minor one in the byte above.
    // For 0xC0000A04 the low word is 0x0A04 and its low byte 4.
    bool majorFour = LOBYTE(LOWORD(version)) == 4;
    // The major version alone does not decide, because Windows NT 4.0 reports 4 as well; the high
    // bit is set on the Windows 95 family and clear on NT.
    bool highBit = (version & 0x80000000u) != 0;
    // 0xC0000A04 meets both conditions and gives 91. 0x05650004 has major version 4 but a clear
    // high bit and gives 90, as does any later major version.
    return majorFour && highBit ? 91 : 90;
}

// The one way into either table. The counter must be the one that belongs to the table: SetAt
// replaces an existing entry without deleting its object, so a number from the wrong counter could
// displace a live object.
uint32_t CScreenEntitiesWnd::Insert(CScreenEntityMap& table, ReferenceCounter& counter, CScreenEntity* object)
{
    uint32_t reference = counter.Issue();
    if (object == nullptr)
    {
        // The number was drawn before the null test, so it goes back here; otherwise each failed
        // creation would use one up. The 0 returned tells the caller that nothing was entered.
        counter.GiveBack(reference);
        return 0;
    }
    // From here on the table owns the object, and the caller must not delete it.
    table.SetAt(reference, object);
    return reference;
}

// Accepts the result of a factory call directly, since a null object is handled in Insert.
uint32_t CScreenEntitiesWnd::AddObject(CScreenEntity* object)
{
    return Insert(m_objects, m_references, object);
}

// Copies are numbered by a counter of their own, so the same number can stand for an object in one
// table and a different one in the other. A reference is only meaningful together with its table.
uint32_t CScreenEntitiesWnd::AddFigureCopy(CScreenEntity* object)
{
    return Insert(m_figureCopies, m_figureCopyReferences, object);
}

// The pointer stays owned by the table and is valid only until the object is deleted, so callers
// should keep the reference rather than the pointer.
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

// Works on the object table only, never on the figure copies. The reference is not given back to
// the counter here.
BOOL CScreenEntitiesWnd::DeleteObject(uint32_t reference)
{
    CScreenEntity* object = LookupObject(reference);
    if (object == nullptr)
        return FALSE;
    // Taken out before the delete, so that a lookup made while the destructor runs finds nothing
    // instead of a half-destroyed object.
    m_objects.RemoveKey(reference);
    delete object;
    return TRUE;
}

// Deletes every object of one table and leaves the table empty but usable; the counter that
// belongs to it is not reset.
void CScreenEntitiesWnd::DeleteAll(CScreenEntityMap& table)
{
    POSITION position = table.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t reference = 0;
        CScreenEntity* object = nullptr;
        // Moves the position on to the next entry before the object is deleted. The walk reads
        // only the map's own entries, so deleting the object does not disturb it.
        table.GetNextAssoc(position, reference, object);
        delete object;
    }
    // Until this call the entries still hold the addresses of deleted objects, so the table must
    // be neither read nor changed from elsewhere during the walk. Emptying it once at the end also
    // avoids removing entries from a map that is being walked.
    table.RemoveAll();
}
