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
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/ColouredFigureRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"
#include "ScreenEntitiesSeries.h"

class CScreenEntity;
class DataRecord;
class ObjectPacket;

using CScreenEntityMap = CMap<uint32_t, uint32_t, CScreenEntity*, CScreenEntity*>;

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
    // The zoom of a screen as the project manager keeps it, into the view record.
    float ScreenZoom(uint32_t screenKey);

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
    LRESULT OnApplyRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateFromRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateFromRecord7(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteObjects(WPARAM wParam, LPARAM lParam);
    // The records of listed objects (CScreenEntitiesWndRecords.cpp).
    LRESULT OnGetTypeCodes(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecordOfItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRecord(WPARAM wParam, LPARAM lParam);

    LRESULT CreateFromRecordMessage(int32_t creationMode, WPARAM wParam, LPARAM lParam);
    // The per-screen input-order counters (highest NumInput, highest ChrInput); (-1, -1) when new.
    std::pair<int32_t, int32_t>& InputOrdersOf(uint32_t screenKey);
    void NumberInputOrder(CScreenEntity& object, uint32_t screenKey);
    void CountLoadedInput(int32_t typeCode, uint32_t screenKey);
    void EnterObject(uint32_t reference, CScreenEntity* object);

    static uint32_t Insert(CScreenEntityMap& table, ReferenceCounter& counter, CScreenEntity* object);
    static void DeleteAll(CScreenEntityMap& table);

    const ScreenEntitiesSeries& m_series;
    const ScreenObjectFactory& m_factory;

    DECLARE_MESSAGE_MAP()
};
