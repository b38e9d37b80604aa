// The screen-object library's service window in SLOT_SCREEN_ENTITIES. It owns every screen object of
// the open project in its object table under a reference number, and the temporary figures and
// copies in a second table; it answers the library's message set by calling the objects' virtual
// operations. Unloading the library deletes every remaining object of both tables once.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "CComponentWnd.h"
#include "CDWordArray.h"
#include "CMap.h"
#include "KindDefaultRecords.h"
#include "ReferenceCounter.h"
#include "ScreenObjectFactory.h"
#include "ScreenObjectTable.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "ScreenEntitiesSeries.h"

class CGroupFrame;
class CScreenEntity;
class DataRecord;
class FigureRecord;
class ObjectPacket;
class ScreenObjectRecord;

using CScreenEntityMap = ScreenObjectTable;

class CScreenEntitiesWnd : public CComponentWnd
{
public:
    // construction
    // The factory is the library's own unless a test gives kinds of its own.
    explicit CScreenEntitiesWnd(const ScreenEntitiesSeries& series,
                                const ScreenObjectFactory& factory = ScreenObjectFactory::Library());
    ~CScreenEntitiesWnd() override;

    // overridables
    // Creates and registers the window in slot 1; 0 when it already exists or cannot be made.
    int Initialize() override;

    // operations
    // Enters a new object under the next reference and answers the reference; a null object takes no
    // number and answers 0.
    uint32_t AddObject(CScreenEntity* object);
    // The same for the figure-copy table.
    uint32_t AddFigureCopy(CScreenEntity* object);
    CScreenEntity* LookupObject(uint32_t reference) const;
    CScreenEntity* LookupFigureCopy(uint32_t reference) const;
    // Takes the object out of the table and deletes it; FALSE when the reference is unknown.
    BOOL DeleteObject(uint32_t reference);

    // factories
    // A new object of the type code with its default data, owned by the caller; null for a code the
    // series or the library does not build. Enters nothing into a table.
    CScreenEntity* CreateByTypeCode(int32_t typeCode);
    // A new object of the type code built from the packet's record in the creation mode, entered into
    // the object table under a new reference that the packet's item receives; null, changing nothing
    // but the given-back number, when none is built.
    CScreenEntity* CreateFromRecord(int32_t creationMode, int32_t typeCode, ObjectPacket& packet);
    // The same for the parts that named creation takes, in that mode; the part's extent at the screen's
    // zoom goes into the first point of the packet's record.
    CScreenEntity* CreateNamedPart(int32_t typeCode, ObjectPacket& packet);
    // The zoom of a screen as the project manager keeps it, into the view record.
    float ScreenZoom(uint32_t screenKey);
    // The frame over the members of the group begun at beginIndex; 0 when a member is missing or
    // has no rectangle.
    int BuildGroupFrame(const CObjectGroupList& list, int beginIndex, CGroupFrame& frame) const;
    // Sets the input order by a click: clicked holds the one object clicked on the screen's list.
    void ClickInputOrder(const ScreenObjectRecord& screen, const CObjectGroupList& clicked);

    // The operating system's drawing code: 91 for the family that reports major version 4 with the
    // high bit of the version word set, else 90.
    static int32_t PlatformDrawingMode(DWORD version);

    // attributes
    const ScreenEntitiesSeries& Series() const { return m_series; }
    const CScreenEntityMap& Objects() const { return m_objects; }
    ReferenceCounter& References() { return m_references; }
    ReferenceCounter& FigureCopyReferences() { return m_figureCopyReferences; }

    CScreenEntityMap m_objects;
    CScreenEntityMap m_figureCopies;
    ReferenceCounter m_references;
    ReferenceCounter m_figureCopyReferences;
    ColouredFigureRecord m_figureStyle;
    TextFigureRecord m_textStyle;
    EditorViewOptions m_viewOptions;
    KindDefaultRecords m_kindDefaults;
    std::vector<std::pair<DataRecord*, uint32_t>> m_copyBuffer; // owned records and their sections
    int32_t m_creationContext = 77;
    int32_t m_platformDrawingMode;
    int32_t m_lockCount = 0;
    int32_t m_contextValue = -1;
    int32_t m_numInputOrder = -1;
    int32_t m_chrInputOrder = -1;
    int32_t m_pickCount = 0;
    CDWordArray m_pickedReferences;
    int32_t m_lastPickedType = -1;
    uint32_t m_pickScreenKey = 0;
    CMap<uint32_t, uint32_t, std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> m_inputOrders;
    CObjectGroupList m_copiedList;
    POINT m_copyOrigin = {0, 0};
    POINT m_pasteOrigin = {0, 0};
    int32_t m_pasteFlag = 1;
    int32_t m_dialogChanges = 0;

private:
    // creation
    LRESULT OnApplyRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyNamedRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateFromRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateFromRecord7(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnForgetInputOrder(WPARAM wParam, LPARAM lParam);
    // drawing and picking
    LRESULT OnExchangeViewScale(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawObjectsUnscaled(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawTrackers(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawDragOutline(WPARAM wParam, LPARAM lParam);
    LRESULT OnPickAtPoint(WPARAM wParam, LPARAM lParam);
    LRESULT OnTestCornersInRect(WPARAM wParam, LPARAM lParam);
    LRESULT OnHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListRect(WPARAM wParam, LPARAM lParam);
    // record exchange
    LRESULT OnQueryObject(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryObjectAt(WPARAM wParam, LPARAM lParam);
    LRESULT OnQuery18(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetValue(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetState(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveState(WPARAM wParam, LPARAM lParam);
    // kind defaults
    LRESULT OnSetKindDefaults(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetKindDefaults(WPARAM wParam, LPARAM lParam);
    LRESULT OnSyncKindDefaults(WPARAM wParam, LPARAM lParam);
    // The records of listed objects for the undo/redo manager (CScreenEntitiesWndUndoRecords.cpp).
    LRESULT OnGetTypeCodes(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecordOfItem(WPARAM wParam, LPARAM lParam);

    LRESULT CreateFromRecordMessage(int32_t creationMode, WPARAM wParam, LPARAM lParam);
    CScreenEntity* BuildAndEnter(int32_t creationMode, int32_t typeCode, int32_t value, ObjectPacket& packet);
    // The object's right and bottom at the zoom of the target record's screen, into its first point.
    void ReportExtent(CScreenEntity& object, DataRecord* target);
    // The per-screen input-order counters (highest NumInput, highest ChrInput); (-1, -1) when new.
    std::pair<int32_t, int32_t>& InputOrdersOf(uint32_t screenKey);
    void NumberNewInput(CScreenEntity& object, uint32_t screenKey);
    void CountLoadedInput(int32_t typeCode, uint32_t screenKey);
    std::vector<std::pair<uint32_t, CScreenEntity*>> InputsOf(const CObjectGroupList& list,
                                                              int32_t typeCode) const;
    bool WasClicked(uint32_t reference) const;

    int DrawGroup(CDC* dc, const CObjectGroupList& list, int beginIndex);
    void AfterPick(const FigureRecord& screen, FigureRecord& picked);

    // The object of a record whose list holds one item, when that is a top-level object; the item's
    // kind into kind.
    CScreenEntity* SoleObjectOf(const ScreenObjectRecord& record, int* kind) const;
    CScreenEntity* AddressedObject(WPARAM wParam, LPARAM lParam) const;
    LRESULT OnSoleObjectCall(LPARAM lParam, int (*call)(CScreenEntity&, WPARAM), WPARAM wParam);
    // The alarm list, video display or alarm log that a composite group's key buttons operate.
    CScreenEntity* CompositeMainPart(const CObjectGroupList& list) const;

    static uint32_t Insert(CScreenEntityMap& table, ReferenceCounter& counter, CScreenEntity* object);
    static void DeleteAll(CScreenEntityMap& table);

    const ScreenEntitiesSeries& m_series;
    const ScreenObjectFactory& m_factory;

    DECLARE_MESSAGE_MAP()
};
