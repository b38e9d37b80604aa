// The screen-object library's service window in SLOT_SCREEN_ENTITIES. It owns every screen object of
// the open project in its object table under a reference number, and the temporary figures and
// copies in a second table; it answers the library's message set by calling the objects' virtual
// operations. Unloading the library deletes every remaining object of both tables once.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <vector>

#include "CComponentWnd.h"
#include "CDWordArray.h"
#include "CMap.h"
#include "Window/KindDefaultRecords.h"
#include "MappedSlotTable.h"
#include "Window/ReferenceCounter.h"
#include "ScreenObjectFactory.h"
#include "Window/ScreenObjectTable.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "ScreenEntitiesSeries.h"

class CDC;
class CGroupFrame;
class CScreenEntity;
class DataRecord;
class FigureRecord;
class GroupItemPacket;
class KeyButtonRecord;
class KeyLayoutArray;
class PartsRecord;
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
    // A new object the user placed at the packet's points (a figure in the current style, a part in
    // its kind's own record) in the creation context's mode, its extent reported as the named
    // creation reports it; null when the context takes no creation or nothing is built.
    CScreenEntity* CreatePlacedObject(int32_t typeCode, ObjectPacket& sent);
    // Points the packet at a new record of the part kind's own class when it names a record of
    // another class, and hands that record over; null when nothing was changed.
    std::unique_ptr<ScreenObjectRecord> TakeOwnKindRecord(int32_t typeCode, ObjectPacket& packet);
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
    // The displays that carry operating keys: alarm list, alarm log, video display.
    static bool IsKeyedDisplay(int32_t typeCode);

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
    int32_t m_renumberMode = 0; // the last mode of WM_SE_RENUMBER_INPUTS

protected:
    // Every request of the library's set is served with the slot table held (see MappedSlotTable).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // creation
    LRESULT OnApplyRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyNamedRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateFromRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateFromRecord7(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateFromRecords(WPARAM wParam, LPARAM lParam);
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
    LRESULT OnHoldScreenSizes(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryObjectAt(WPARAM wParam, LPARAM lParam);
    LRESULT OnQuery18(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetValue(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetState(WPARAM wParam, LPARAM lParam);
    LRESULT OnSaveState(WPARAM wParam, LPARAM lParam);
    // kind defaults
    LRESULT OnSetKindDefaults(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetKindDefaults(WPARAM wParam, LPARAM lParam);
    LRESULT OnSyncKindDefaults(WPARAM wParam, LPARAM lParam);
    LRESULT OnResetKindDesigns(WPARAM wParam, LPARAM lParam);
    void ResetKindDesign(int32_t typeCode);
    // The keypad default becomes the last key of the standard keypad design as the representation
    // manager lays it out (the bare keypad record when the design has no keys).
    void ResetKeypadDefault();

public:
    // The design settings the kind default of a keyed display (513, 514, 543) or of the keypad (525)
    // gives a record: 1 after filling; 0 for other kinds, or when the keypad default's pictures are
    // not usable.
    int KindDefaultDesign(int32_t typeCode, PartsRecord& record) const;
    // The keypad default's design number; the representation manager's standard keypad design while
    // the default names none.
    int32_t KeypadDefaultDesign() const;

private:
    // geometry edits
    LRESULT OnMoveObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnDragObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawMovePreview(WPARAM wParam, LPARAM lParam);
    LRESULT OnResizeObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnFlip90(WPARAM wParam, LPARAM lParam);
    LRESULT OnFlip0(WPARAM wParam, LPARAM lParam);
    LRESULT OnRotateMinus90(WPARAM wParam, LPARAM lParam);
    LRESULT OnRotatePlus90(WPARAM wParam, LPARAM lParam);
    // arrangement
    LRESULT OnAlignLeft(WPARAM wParam, LPARAM lParam);
    LRESULT OnAlignCenter(WPARAM wParam, LPARAM lParam);
    LRESULT OnAlignRight(WPARAM wParam, LPARAM lParam);
    LRESULT OnAlignTop(WPARAM wParam, LPARAM lParam);
    LRESULT OnAlignMiddle(WPARAM wParam, LPARAM lParam);
    LRESULT OnAlignBottom(WPARAM wParam, LPARAM lParam);
    LRESULT OnDistributeHorizontally(WPARAM wParam, LPARAM lParam);
    LRESULT OnDistributeVertically(WPARAM wParam, LPARAM lParam);
    LRESULT OnSameWidth(WPARAM wParam, LPARAM lParam);
    LRESULT OnSameHeight(WPARAM wParam, LPARAM lParam);
    // placement
    LRESULT OnGetCommonRect(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCommonRect2(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPosition(WPARAM wParam, LPARAM lParam);
    LRESULT OnMoveTo(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetObjectRect(WPARAM wParam, LPARAM lParam);
    // per-object requests
    LRESULT OnLock(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnlock(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLockCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnDropCompositeItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTypeCodes(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecordOfItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRecords(WPARAM wParam, LPARAM lParam);
    LRESULT OnNotifyObject(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetContextValue(WPARAM wParam, LPARAM lParam);
    LRESULT OnTakeContextValue(WPARAM wParam, LPARAM lParam);
    LRESULT OnListByKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetValueAndTarget(WPARAM wParam, LPARAM lParam);
    LRESULT OnRecalculate(WPARAM wParam, LPARAM lParam);
    LRESULT OnPrepareObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawObjectsTo(WPARAM wParam, LPARAM lParam);
    // figure copies
    LRESULT OnCopyFigures(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateFigureFromRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTypeCode(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecords(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteListed(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawFitted(WPARAM wParam, LPARAM lParam);
    // list numbers
    LRESULT OnTestListOption(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListOption(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckListNumbers(WPARAM wParam, LPARAM lParam);
    LRESULT OnQuery168(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditListNumbers(WPARAM wParam, LPARAM lParam);
    // One part, a key group's display or a group's first part edits its own numbers; a selection
    // edits them together.
    LRESULT EditListNumbersOf(const CObjectGroupList& list);
    // The numbers of every listed part merged (-1 where they differ), shown in the list-number dialog
    // and, on OK, given to every part; 1 after applying.
    LRESULT EditMergedListNumbers(const CObjectGroupList& list);
    // copy buffer and marking
    LRESULT OnCopyObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyObjectsAt(WPARAM wParam, LPARAM lParam);
    LRESULT OnCutObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCopiedCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnPasteObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnPasteObjectsAt(WPARAM wParam, LPARAM lParam);
    LRESULT OnMarkObjects(WPARAM wParam, LPARAM lParam);
    // key-button groups
    LRESULT OnGetKeyGroupKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsGroupEditable(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshKeypad(WPARAM wParam, LPARAM lParam);
    LRESULT OnForwardDesignQuery(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignLibrary(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuildPart(WPARAM wParam, LPARAM lParam);
    LRESULT OnChangePartDesign(WPARAM wParam, LPARAM lParam);
    // What a key group is built from: its kind, the design number of its layout, the origin, the
    // number of entries (a display counts itself) and whether a design change builds it.
    struct KeyGroupBuild
    {
        int32_t typeCode;
        int32_t design;
        POINT origin;
        int32_t entries;
        bool designChange;
    };
    // Lays the design out at the origin and makes one key button per key into the packet's items
    // (after the display's); the packet's record is left with the key type code, the first key's
    // origin and the last key's size. The answer of the last creation, or answer when none is tried.
    LRESULT BuildKeyButtons(const KeyGroupBuild& build, GroupItemPacket& packet, PartsRecord& record,
                            LRESULT answer);
    // A new key button takes its key's place, code, texts and colours from the layout; the first key
    // of a keypad also the keypad design number (keypadDesign, else -1) and the first-key mark.
    void FillKeyFromLayout(CScreenEntity& key, const KeyButtonRecord& layout, int32_t keypadDesign,
                           bool keypad);
    // count new key records into keys, filled by the representation manager from the design of the
    // type; the manager's answer, 0 with an empty slot.
    LRESULT RequestKeyLayoutForDesign(int count, int32_t designNumber, POINT origin, int32_t typeCode,
                                      KeyLayoutArray& keys);
    LRESULT OnAttachDesign(WPARAM wParam, LPARAM lParam);
    // What a key-group rebuild gives every key besides its layout: the two list numbers (-1 keeps
    // the key's), fixed key rectangles in key order or none, and whether the key's texts, code and
    // design words stay as they are.
    struct KeyListNumbers
    {
        int32_t first = -1;
        int32_t second = -1;
        // The rectangles keys take by their place in the layout; a key beyond them keeps the layout's.
        const std::vector<RECT>* fixedPositions = nullptr;
        bool skip = false;
        // A rebuilt keypad's first key keeps the edited record's keypad marks.
        bool keypadMarks = false;
        // The display's list option, which its keys follow.
        uint32_t displayListOption = 0;
    };
    LRESULT OnApplyDialogChanges(WPARAM wParam, LPARAM lParam);
    // SetRecord, then the representation manager scales the object's layout: its answer.
    LRESULT ApplyPlainRecord(CScreenEntity& object, ScreenObjectRecord& record);
    // Every listed part takes what the group edit record does not keep.
    void ApplyGroupEdit(const ScreenObjectRecord& edit, const ScreenObjectRecord& working);
    LRESULT EditDisplayKeyGroup(int32_t kind, ScreenObjectRecord& edited, CScreenEntity& display,
                                ScreenObjectRecord& working,
                                const std::vector<RECT>* fixedPositions = nullptr);
    LRESULT EditKeyButtonGroup(ScreenObjectRecord& edited, CScreenEntity& key, ScreenObjectRecord& working);
    // A key of a group takes the edited key's design and part settings; its own code, texts and place
    // stay, and it is no longer a keypad's first key.
    // A keypad-design group: its keys are made again from the keypad design with the edited key's
    // settings, and the new group replaces the old on the screen.
    LRESULT RebuildKeypadGroup(KeyButtonRecord& edited, ScreenObjectRecord& working);
    // Every key button of the list takes the edited key's look (TakeKeySettings); with keepMarks a
    // keypad's first key keeps its marks.
    void ShareKeySettings(KeyButtonRecord& edited, const CObjectGroupList& list, bool keepMarks);
    static void TakeKeySettings(KeyButtonRecord& edited, KeyButtonRecord& key);
    static void TakeCaptionColours(const KeyButtonRecord& edited, KeyButtonRecord& key);
    CScreenEntity* FirstMemberOfType(const CObjectGroupList& list, int32_t typeCode) const;
    // The members still in a rebuilt group's working list (the keys its new layout has no place for)
    // give up their references.
    void ReleaseLeftMembers(const ScreenObjectRecord& working);
    static RECT RectOfRecord(const FigureRecord& record)
    {
        return RECT{record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
    }
    LRESULT OnIsScreenLinked(WPARAM wParam, LPARAM lParam);
    LRESULT OnListScreenLinks(WPARAM wParam, LPARAM lParam);
    // One screen action of an object: its action code, target screen number, whether the number comes
    // from a device address, and the object's type code.
    struct LinkAction
    {
        uint32_t action;
        uint16_t target;
        uint32_t numberFromAddress;
        int32_t typeCode;
        // An input's keypad screen is shown by its number alone.
        bool numberOnly = false;
    };
    // The screen actions of a screen button or command, the screen-command actions of a multi-button
    // or multi-function command, an input's keypad popup as a popup action, or the screens of an alarm
    // display's alarms as base or popup actions; none for other kinds.
    // asked: the project manager's answer when the alarm settings were asked for.
    std::vector<LinkAction> ScreenActionsOf(CScreenEntity& object, LRESULT& asked) const;
    // Visits the objects of the examined section until the visit answers false; false when an item
    // names no object.
    bool ForEachExamined(const CObjectGroupList& list,
                         const std::function<bool(CScreenEntity&)>& visit) const;
    // A new entry for the action's link into the base-like or popup-like list, unless it is listed
    // there already; answer takes the project manager's last answer.
    void AddScreenLink(const LinkAction& action, std::vector<class StructureDiagramEntry*>& baseLike,
                       std::vector<StructureDiagramEntry*>& popupLike, LRESULT& answer);
    // Gives the list the standard layout of a key group and empties it.
    static void ResetGroupList(CObjectGroupList& list);
    // Resizes the group in two steps: the top-left corner first, then the bottom-right corner from
    // the group's rectangle as its members then cover it.
    LRESULT ResizeGroupInTwoSteps(const ScreenObjectRecord& list, const RECT& from, const RECT& to);
    // The members marked before are laid out from the group's rectangle to the edited key area.
    LRESULT LayOutToKeyArea(const ScreenObjectRecord& working, const RECT& groupRect,
                            KeyButtonRecord& edited);
    // Lays the display's key group out again after its record changed from old to new; the keys of
    // the working list are reused by key code. 1 when the screen's editor window merged the group.
    LRESULT RebuildKeyGroup(int32_t kind, PartsRecord* oldRecord, PartsRecord* newRecord,
                            ScreenObjectRecord& list, const KeyListNumbers& numbers);
    LRESULT ApplyKeyLayout(int32_t kind, PartsRecord& oldRecord, PartsRecord& newRecord,
                           GroupItemPacket& packet, ScreenObjectRecord& list, const KeyListNumbers& numbers);
    // The keypad's keys are all made new from its design; the edited key record is the keypad default
    // before and after, with the last key's design.
    LRESULT ApplyKeypadLayout(KeyButtonRecord& edited, GroupItemPacket& packet,
                              const KeyListNumbers& numbers);
    void TakeKeypadKey(CScreenEntity& key, const KeyButtonRecord& layout, KeyButtonRecord& edited,
                       bool withMarks);
    // A display of an unchanged design keeps its size at the new origin; otherwise it takes the new
    // record sized by its new design.
    void PlaceDisplay(CScreenEntity& display, const PartsRecord& oldRecord, PartsRecord& newRecord);
    // The key button of the working list with the key code, taken out of it into the item; null when
    // there is none.
    CScreenEntity* TakeKeyByCode(CObjectGroupList& working, int32_t keyCode, CObjectGroupItem& item,
                                 uint32_t screenKey);
    static void RemoveListed(CObjectGroupList& list, uint32_t reference);
    void RelayKey(CScreenEntity& key, int keyIndex, const KeyButtonRecord& layout, const PartsRecord& display,
                  bool takePlace, const KeyListNumbers& numbers);
    // A design-entry object made from a copy of the object's record on the screen; its reference into
    // the item. False when the object is unknown or none is made.
    bool MakeDesignEntry(uint32_t reference, uint32_t screenKey, CObjectGroupItem& item);
    // The keypad design new keypads take: that of the keypad kind default, the standard keypad design
    // while the default names none or its pictures cannot be used.
    int32_t CurrentKeypadDesign() const;
    // The kind of a key group (504 for a keypad, else the display's type code); 0 when the list is
    // not one.
    int32_t KeyGroupKindOf(const CObjectGroupList& list) const;
    int IsKeyButtonGroup(const CObjectGroupList& list) const;
    int IsDisplayKeyGroup(const CObjectGroupList& list, int32_t displayType) const;
    // The one kind of every listed object (all buttons count as one); false when they differ.
    bool GetUniformKind(const CObjectGroupList& list, int32_t& kind) const;
    // figure styles
    LRESULT OnSetStyle9(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle10(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle11(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle12(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle13(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle14(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle15(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle16(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetStyle17(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStyle(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStyleOfType(WPARAM wParam, LPARAM lParam);
    LRESULT OnTestStyleAppliesToAny(WPARAM wParam, LPARAM lParam);
    LRESULT OnTestStyleAppliesToLast(WPARAM wParam, LPARAM lParam);
    // references and vertex editing
    LRESULT OnReleaseObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterObjects(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginPointEdit(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndPointEdit(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditPoint(WPARAM wParam, LPARAM lParam);
    LRESULT OnRenumberInputs(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterAddresses(WPARAM wParam, LPARAM lParam);
    // The listed objects remade in place from their records (same places, same addresses), their
    // designs moved to the new references; the copy buffer is kept.
    LRESULT OnRefreshDesigns(WPARAM wParam, LPARAM lParam);
    // wParam the kind to make, lParam a CObjectGroupList of parts of the kinds that can be
    // recreated: the answer of registering the new objects; 0, nothing made, on any refusal.
    LRESULT OnRecreateParts(WPARAM wParam, LPARAM lParam);
    // A part's record of its own kind, owned by the caller; null for an unknown reference or a kind
    // that cannot be recreated.
    std::unique_ptr<ScreenObjectRecord> RecreatableRecord(uint32_t reference);
    // A new object of the kind at the old record's place that took the old record: its reference,
    // or 0 with nothing left made.
    uint32_t RecreatePart(int32_t typeCode, ScreenObjectRecord& old);
    void DropRecreated(const std::vector<uint32_t>& made);
    // Every listed object's value word takes its running number (from 1) over the screen key's low
    // 16 bits; a marker's takes the screen key alone.
    static void NumberListItems(ScreenObjectRecord& record);
    LRESULT OnCollectReferences(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRectAndName(WPARAM wParam, LPARAM lParam);
    // queries
    LRESULT OnGetObjectType(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyToObject(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditStateFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnPickStateMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnQuery19(WPARAM wParam, LPARAM lParam);
    LRESULT OnQuery23(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadLibraryScreen(WPARAM wParam, LPARAM lParam);
    // property editing of the selection
    LRESULT OnEditSelection(WPARAM wParam, LPARAM lParam);
    LRESULT EditSelection(WPARAM wParam, LPARAM lParam);
    // Snapping, when on, suspended around the call and resumed afterwards.
    LRESULT WithGridReset(const std::function<LRESULT()>& call);
    LRESULT EditSingleObject(int editCode, const ScreenObjectRecord& record, int index,
                             CScreenEntity& object);
    // The group sheet of a selection of several objects or of a group; 0 on a missing object.
    LRESULT EditGroupProperties(int editCode, ScreenObjectRecord& record);
    // The sheet of a selection of one part family: every part's record is collected, the family's
    // edit record merged from their group record views, and on OK the edit applied to each view,
    // else each record restored.
    // A confirmed sheet's edit record goes to the caller's step, when given, after it was applied.
    LRESULT EditPartFamily(int32_t family, const ScreenObjectRecord& record, int dialogCode,
                           const std::function<void(const ScreenObjectRecord&)>& confirmed = nullptr);
    // The part's group record view (query 95) in a record of its kind; null when it gives none.
    static std::unique_ptr<ScreenObjectRecord> QueryGroupView(CScreenEntity& object);
    // The group edit applied to the part through its group record view (query and update 95), by
    // the keypad's rule for a keypad's keys.
    void ApplyToGroupView(CScreenEntity& object, const PartsRecord& edit, bool keypad);
    // The sheets of the key-button groups: a keypad's (52 for a keypad design, else 114) and a
    // display's (22). 1 when the edit was applied, 0 when it was refused or cancelled.
    LRESULT EditKeyGroupProperties(int32_t kind, const ScreenObjectRecord& record);
    LRESULT EditKeypadProperties(const ScreenObjectRecord& record);
    LRESULT EditDisplayGroupProperties(int32_t kind, const ScreenObjectRecord& record);
    // A display whose design has no keys stands alone in its group: it takes the record and its
    // design's size, with no keys to lay out. 1 when applied.
    LRESULT EditKeylessDisplay(int32_t kind, ScreenObjectRecord& taken, CScreenEntity& display);
    // An alarm log's sheet shows the list numbers of its whole group: every member adds its share.
    void AddListShares(const CObjectGroupList& members, ScreenObjectRecord& combined) const;
    // The active screen's selection into working; false without an active screen.
    bool CopyActiveSelection(ScreenObjectRecord& working) const;
    // Every key button of the active screen's selection whose key code one of the records has takes
    // that record.
    void RefreshKeyButtons(const std::vector<const KeyButtonRecord*>& keys);
    // A display group's sheet closed: its list becomes the selection of a screen frame, the alarm
    // list's own screen (activated) when its sheet was confirmed, else the active screen's.
    void SelectGroupOnScreen(int32_t kind, bool confirmed, uint32_t screenKey,
                             const CObjectGroupList& list) const;
    LRESULT OnEditNewObjects(WPARAM wParam, LPARAM lParam);
    LRESULT EditNewObject(int editCode, const ScreenObjectRecord& record, const struct ListedItem& first);
    LRESULT EditNewGroup(int editCode, ScreenObjectRecord& record);

    // The placement of an object (its position record); 0 when the object answers 0.
    static int PositionOf(CScreenEntity& object, FigureRecord& position);
    static int ApplyPosition(CScreenEntity& object, FigureRecord& position, int code = 8);
    // The members of the group begun at beginIndex, markers included.
    static void MembersOf(const CObjectGroupList& list, int beginIndex, CObjectGroupList& members);
    // Maps every member object from one rectangle onto another (both normalised); 0 at the first
    // member that is missing or refuses.
    int MapMembers(const CObjectGroupList& members, const RECT& from, const RECT& to);
    // Moves a group as one block: its frame takes the change, its members follow.
    int MoveGroupBy(const CObjectGroupList& list, int beginIndex, uint32_t screenKey,
                    const std::function<int(CGroupFrame&)>& change);
    // The union of the listed objects' bounding rectangles in the mode, normalised; 0 when the table
    // misses one or one answers 0.
    static int BoundsUnion(const CScreenEntityMap& table, const CObjectGroupList& list, int mode,
                           RECT& common);
    LRESULT AlignList(LPARAM lParam, int alignCode);
    LRESULT DistributeList(LPARAM lParam, int axis);
    LRESULT SameSizeList(WPARAM wParam, LPARAM lParam, int axis);
    LRESULT FlipOrRotateList(LPARAM lParam, bool flip, int angle);
    // One figure copy drawn stretched into the clip box, its place restored afterwards.
    int DrawFittedFigure(CDC& dc, CScreenEntity& figure, const RECT& clip);
    // A group of figure copies drawn as one unit stretched to the clip box's size.
    int DrawFittedGroup(CDC& dc, const CObjectGroupList& list, int beginIndex, const RECT& clip);
    // One element of a drag (an object, or the group begun at the item) moved with its own snapping;
    // the displacement of its top-left corner into displacement when given.
    int DragElement(const CObjectGroupList& list, const struct ListedItem& item, uint32_t screenKey,
                    FigureRecord& drag, POINT* displacement);
    // One element of a drag shifted by the first element's displacement.
    int ShiftElement(const CObjectGroupList& list, const struct ListedItem& item, uint32_t screenKey,
                     POINT displacement);
    // A new record of the object's kind filled from it, owned by the caller, with the copy-buffer
    // section of its kind (0 figures, 1 parts); 0 for an unknown reference or a kind without record.
    int CopyObjectRecord(uint32_t reference, DataRecord** record, uint32_t* section);
    int ClearCopyBuffer();
    LRESULT PasteCopyBuffer(int pasteMode, ScreenObjectRecord& target);
    // A new object from a copied record on the target screen, entered under a new reference; its new
    // list item (owned by the caller), or null when none is made. The record is left as it was.
    CObjectGroupItem* PasteRecord(ScreenObjectRecord& record, uint32_t screenKey, int pasteMode);
    void PlacePasted(CScreenEntity& object, int pasteMode, bool sameScreen);
    // Each listed object (group members too) moved by the grid's unit, as a same-screen paste is.
    void OffsetCopies(const CObjectGroupList& copies);
    // A part pasted from or to a library screen takes the list numbers the user manager gives it on
    // the target screen, the window the paste flag; false, changing nothing, between other screens.
    bool ExchangeListNumbers(PartsRecord& part, uint32_t targetScreen);
    // Sets (1) or clears (2) the flag bit on the listed objects and anchors them in the rectangle of
    // the list's group members.
    int MarkObjects(const ScreenObjectRecord& record, int operation, int bitNumber);
    LRESULT SetStyleOnList(WPARAM wParam, LPARAM lParam, int property);
    // The current figure style takes the value of a line or fill property.
    void StoreStyleDefault(int property, int32_t value);
    // 1 when the style command applies to the item's object, 0 when not, -1 for a marker or an
    // unknown reference.
    int StyleAppliesTo(const CObjectGroupList& list, const struct ListedItem& item, int property);
    // Leaving (mode 1) or returning (mode 0) inputs give back or take their numbers; the screen's
    // other inputs close the gap or make room.
    void AdjustInputOrder(const ScreenObjectRecord& record, int mode);
    // The call on every listed top-level object; 0 at the first refusal or unknown reference.
    LRESULT ForEachTopLevel(LPARAM lParam, const std::function<int(CScreenEntity&)>& call);
    // The object of the list's first item when that is a top-level object the table holds.
    CScreenEntity* FirstTopLevelObject(const ScreenObjectRecord& record) const;
    // Calls the operation on every listed object the table holds; answers 1.
    LRESULT ForEachListed(LPARAM lParam, const std::function<void(CScreenEntity&)>& call);
    // A copy of the object in the figure-copy table under a new reference; 0 when its type code has
    // no figure record.
    uint32_t CopyIntoFigureCopies(CScreenEntity& source);

    LRESULT CreateFromRecordMessage(int32_t creationMode, WPARAM wParam, LPARAM lParam);
    // One loaded or copied object from its packet: whether it was made (its reference is in the
    // packet's item).
    bool CreateLoadedObject(int32_t creationMode, ObjectPacket& packet);
    // Into the figure-copy table and under its counter when figureCopy is set.
    CScreenEntity* BuildAndEnter(int32_t creationMode, int32_t typeCode, int32_t value, ObjectPacket& packet,
                                 bool figureCopy = false);
    // The object's right and bottom at the zoom of the target record's screen, into its first point.
    void ReportExtent(CScreenEntity& object, DataRecord* target);
    void GivePlacedSize(CScreenEntity& object);
    // The per-screen input-order counters (highest NumInput, highest ChrInput); (-1, -1) when new.
    std::pair<int32_t, int32_t>& InputOrdersOf(uint32_t screenKey);
    void NumberNewInput(CScreenEntity& object, uint32_t screenKey);
    void CountLoadedInput(int32_t typeCode, uint32_t screenKey);
    std::vector<std::pair<uint32_t, CScreenEntity*>> InputsOf(const CObjectGroupList& list,
                                                              int32_t typeCode) const;
    bool WasClicked(uint32_t reference) const;

    void DrawGroup(CDC* dc, const CObjectGroupList& list, int beginIndex);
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
    MappedSlotTable m_slotTable;

    DECLARE_MESSAGE_MAP()
};
