/*
 * Answers the window messages that other components send about part designs: it loads design and
 * picture libraries from folders and finds a part's design from its type code and design number. A
 * request passes through WindowProc, which holds the slot table and may drop the kept part
 * drawings, and then through the message map to its handler. The design queries turn a type code
 * into a library name with FindTypeLibrary, then the name and a number into a design of
 * m_designLibraries. FindTypeLibrary also remembers the name as the current library, which a later
 * request may rely on, so the order of requests matters. Initialize has to fill the type maps
 * before libraries are loaded, because the switch id tables are found through them.
 */
#include "CRepresentationWnd.h"

#include <new>
#include <set>

#include "CComplexDesign.h"
#include "CDesignShape.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/DesignNameRequest.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "DesignFileReader.h"
#include "DesignFolder.h"
#include "DesignRecordFields.h"
#include "DrawingAnswers.h"
#include "MessageParam.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"
#include "SlotTableView.h"

namespace
{
constexpr UINT kMapBuckets = 17;
// A project holds a layout for every complex part of every screen: tens of thousands in a large one,
// which a table of 17 buckets would search one by one.
constexpr UINT kLayoutBuckets = 12289;
// Map entries are allocated ten at a time as a map grows; this does not limit how many it can
// hold.
constexpr int kMapBlockSize = 10;
// The one type code for which OnGetPotentiometerOrientation gives an answer.
constexpr int32_t kPotentiometerType = 506;
constexpr uint16_t kHorizontalCategory = 6;
constexpr uint16_t kVerticalCategory = 7;

// A simple design counts as 0 items, so callers need no check of their own. The cast is valid only
// because IsComplex is tested first.
int32_t ItemCountOf(const CPartDesign* design)
{
    return design->IsComplex() ? static_cast<const CComplexDesign*>(design)->ItemCapacity() : 0;
}

// A null parameter comes back as a null record, which the handlers test before they use it.
const PartsRecord* RecordAt(WPARAM wParam)
{
    return reinterpret_cast<const PartsRecord*>(wParam);
}

// Whether the parts kept drawn stay valid through the request. Any request may change a design or a
// library a kept part was drawn from, but for these: the drawing itself and the paint pass round it,
// the drawing settings (part of every key), the building and scaling of one part's layout (whose
// areas are part of the key of a part with areas, so a changed layout is drawn and kept anew), and
// the questions that only read a design into the caller's rectangle or records: a part's texts are
// laid out between its drawings, and a loaded part takes its design's colours, so that clearing on
// them would keep nothing. The batch mode round every screen load only holds back the counting of
// design uses, which no drawing reads: clearing on it emptied the kept parts before each screen of a
// run of screens drawn one after another (the screen list's pictures), which repeat the same parts.
bool KeepsKeptParts(UINT message)
{
    switch (message)
    {
    case WM_REP_SET_BATCH_MODE:
    case WM_REP_CLEAR_BATCH_MODE:
    case WM_REP_DRAW_PART_DESIGN:
    case WM_REP_BEGIN_PAINT_PASS:
    case WM_REP_END_PAINT_PASS:
    case WM_REP_EXCHANGE_DRAW_SETTINGS:
    case WM_REP_BUILD_PART_LAYOUT:
    case WM_REP_SCALE_LAYOUT:
    case WM_REP_RESCALE_LAYOUT:
    case WM_REP_REBUILD_LAYOUT:
    case WM_REP_LAYOUT_DESIGN:
    case WM_REP_LAYOUT_DESIGN_LAYER:
    case WM_REP_GET_DESIGN_ATTRIBUTES:
    case WM_REP_GET_LAYER_ATTRIBUTES:
    case WM_REP_APPLY_DESIGN:
        return true;
    // A message not listed above clears the kept parts. For a new message that costs at most a
    // redraw, while listing one whose handler changes something a drawing reads, and the key does
    // not cover, would leave stale pictures on screen.
    default:
        return false;
    }
}
} // namespace

// The series is held by reference and must outlive the window. The two static pointers set below
// make this window's draw settings and libraries the ones in force, replacing those of any window
// built earlier.
CRepresentationWnd::CRepresentationWnd(const RepresentationSeries& series)
    : m_series(series), m_designLibraries(new CDesignLibrarySet), m_pictureLibraries(new CDesignLibrarySet),
      m_libraryExtents(kMapBlockSize), m_drawSettings(new EditorViewOptions), m_designUses(kMapBlockSize),
      m_partLayouts(kMapBlockSize), m_savedPartLayouts(kMapBlockSize), m_switchIdMaps(kMapBlockSize)
{
    // The bucket counts have to be set while the maps are still empty. FALSE puts off allocating
    // each table until its first entry.
    m_libraryExtents.InitHashTable(kMapBuckets, FALSE);
    m_switchIdMaps.InitHashTable(kMapBuckets, FALSE);
    m_partLayouts.InitHashTable(kLayoutBuckets, FALSE);
    m_savedPartLayouts.InitHashTable(kLayoutBuckets, FALSE);
    CDesignShape::s_drawSettings = m_drawSettings;
    DesignLibraryContext::s_current = this;
}

CRepresentationWnd::~CRepresentationWnd()
{
    // Passes the same null that Initialize passes for a colour display, so that the shades of this
    // series do not stay in force after the window is gone.
    DrawingAnswers::DrawInShades(nullptr);
    Release();
}

// Two handlers serve two messages each: OnRebuildPreview and OnScaleLayout. A message added here
// also needs a decision in KeepsKeptParts.
BEGIN_MESSAGE_MAP(CRepresentationWnd, CComponentWnd)
ON_MESSAGE(WM_REP_SET_BATCH_MODE, OnSetBatchMode)
ON_MESSAGE(WM_REP_CLEAR_BATCH_MODE, OnClearBatchMode)
ON_MESSAGE(WM_REP_GET_DESIGN_NAME, OnGetDesignName)
ON_MESSAGE(WM_REP_FREEZE_MODIFIED, OnFreezeModified)
ON_MESSAGE(WM_REP_UNFREEZE_MODIFIED, OnUnfreezeModified)
ON_MESSAGE(WM_REP_LOAD_LIBRARIES, OnLoadLibraries)
ON_MESSAGE(WM_REP_GET_MODIFIED, OnGetModified)
ON_MESSAGE(WM_REP_SET_MODIFIED, OnSetModified)
ON_MESSAGE(WM_REP_GET_DEFAULT_ITEM_COUNT, OnGetDefaultItemCount)
ON_MESSAGE(WM_REP_GET_DESIGN_TITLE, OnGetDesignTitle)
ON_MESSAGE(WM_REP_RESOLVE_DESIGN_NAME, OnResolveDesignName)
ON_MESSAGE(WM_REP_FILL_DESIGN_NAME, OnFillDesignName)
ON_MESSAGE(WM_REP_SELECT_DESIGN_GROUP, OnSelectDesignGroup)
ON_MESSAGE(WM_REP_ADD_DESIGN_USE, OnAddDesignUse)
ON_MESSAGE(WM_REP_REMOVE_DESIGN_USE, OnRemoveDesignUse)
ON_MESSAGE(WM_REP_LIST_USED_DESIGNS, OnListUsedDesigns)
ON_MESSAGE(WM_REP_GET_DESIGN_RECORD, OnGetDesignRecord)
ON_MESSAGE(WM_REP_DRAW_DESIGN, OnDrawDesign)
ON_MESSAGE(WM_REP_REBUILD_PREVIEW, OnRebuildPreview)
ON_MESSAGE(WM_REP_REBUILD_PREVIEW_FOR_GROUP, OnRebuildPreview)
ON_MESSAGE(WM_REP_RELEASE_PREVIEW, OnReleasePreview)
ON_MESSAGE(WM_REP_DRAW_PREVIEW, OnDrawPreview)
ON_MESSAGE(WM_REP_APPLY_DESIGN_GROUP, OnApplyDesignGroup)
ON_MESSAGE(WM_REP_APPLY_DESIGN_COLOURS, OnApplyDesignColours)
ON_MESSAGE(WM_REP_APPLY_DEFAULT_DESIGN, OnApplyDefaultDesign)
ON_MESSAGE(WM_REP_EXCHANGE_DRAW_SETTINGS, OnExchangeDrawSettings)
ON_MESSAGE(WM_REP_DRAW_PART_DESIGN, OnDrawPartDesign)
ON_MESSAGE(WM_REP_BEGIN_PAINT_PASS, OnBeginPaintPass)
ON_MESSAGE(WM_REP_END_PAINT_PASS, OnEndPaintPass)
ON_MESSAGE(WM_REP_DRAW_COMPLEX_DESIGN, OnDrawComplexDesign)
ON_MESSAGE(WM_REP_GET_DESIGN_COLOR_SETS, OnGetDesignColorSets)
ON_MESSAGE(WM_REP_GET_DESIGN_METRICS, OnGetDesignMetrics)
ON_MESSAGE(WM_REP_GET_ITEM_COUNT, OnGetItemCount)
ON_MESSAGE(WM_REP_HAS_FLANGE, OnHasFlange)
ON_MESSAGE(WM_REP_GET_POTENTIOMETER_ORIENTATION, OnGetPotentiometerOrientation)
ON_MESSAGE(WM_REP_SET_DESIGN_USE, OnSetDesignUse)
ON_MESSAGE(WM_REP_GET_DESIGN_ID_POINT, OnGetDesignIdPoint)
ON_MESSAGE(WM_REP_GET_DESIGN_ITEM_COUNT, OnGetDesignItemCount)
ON_MESSAGE(WM_REP_SCAN_LIBRARY_FOLDER, OnScanLibraryFolder)
ON_MESSAGE(WM_REP_GET_DEFAULT_DESIGN_SIZE, OnGetDefaultDesignSize)
ON_MESSAGE(WM_REP_BUILD_KEYPAD_KEYS, OnBuildKeypadKeys)
ON_MESSAGE(WM_REP_BUILD_DESIGN_KEYS, OnBuildDesignKeys)
ON_MESSAGE(WM_REP_BUILD_PART_LAYOUT, OnBuildPartLayout)
ON_MESSAGE(WM_REP_RESCALE_LAYOUT, OnScaleLayout)
ON_MESSAGE(WM_REP_SCALE_LAYOUT, OnScaleLayout)
ON_MESSAGE(WM_REP_REBUILD_LAYOUT, OnRebuildLayout)
ON_MESSAGE(WM_REP_BUILD_LAYOUT_FROM_RECTS, OnBuildLayoutFromRects)
ON_MESSAGE(WM_REP_HIT_TEST_DESIGN, OnHitTestDesign)
ON_MESSAGE(WM_REP_GET_DESIGN_RECTS, OnGetDesignRects)
ON_MESSAGE(WM_REP_SET_DESIGN_RECTS, OnSetDesignRects)
ON_MESSAGE(WM_REP_GET_ALL_DESIGN_RECTS, OnGetAllDesignRects)
ON_MESSAGE(WM_REP_DISABLE_DESIGN_AREAS, OnDisableDesignAreas)
ON_MESSAGE(WM_REP_GET_PART_LAYOUT, OnGetPartLayout)
ON_MESSAGE(WM_REP_SET_PART_LAYOUT, OnSetPartLayout)
ON_MESSAGE(WM_REP_SAVE_PART_LAYOUTS, OnSavePartLayouts)
ON_MESSAGE(WM_REP_RESTORE_PART_LAYOUT, OnRestorePartLayout)
ON_MESSAGE(WM_REP_COPY_PART_LAYOUTS, OnCopyPartLayouts)
ON_MESSAGE(WM_REP_LAYOUT_DESIGN, OnLayoutDesign)
ON_MESSAGE(WM_REP_LAYOUT_DESIGN_LAYER, OnLayoutDesignLayer)
ON_MESSAGE(WM_REP_LAYOUT_DESIGN_ITEMS, OnLayoutDesignItems)
ON_MESSAGE(WM_REP_GET_DESIGN_ITEM, OnGetDesignItem)
ON_MESSAGE(WM_REP_GET_ITEM_A1_RECT, OnGetItemA1Rect)
ON_MESSAGE(WM_REP_GET_ITEM_A0_RECT, OnGetItemA0Rect)
ON_MESSAGE(WM_REP_GET_PLATE_RECT, OnGetPlateRect)
ON_MESSAGE(WM_REP_ENABLE_DESIGN_AREAS, OnEnableDesignAreas)
ON_MESSAGE(WM_REP_GET_DESIGN_MIN_SIZE, OnGetDesignMinSize)
ON_MESSAGE(WM_REP_GET_ZOOM_PEN_WIDTH, OnGetZoomPenWidth)
ON_MESSAGE(WM_REP_GET_DESIGN_FIGURES, OnGetDesignFigures)
ON_MESSAGE(WM_REP_GET_DESIGN_ATTRIBUTES, OnGetDesignAttributes)
ON_MESSAGE(WM_REP_GET_LAYER_ATTRIBUTES, OnGetLayerAttributes)
ON_MESSAGE(WM_REP_APPLY_DESIGN, OnApplyDesign)
ON_MESSAGE(WM_REP_APPLY_LAYER_DESIGN, OnApplyLayerDesign)
ON_MESSAGE(WM_REP_GET_ITEM_A1_ATTRIBUTES, OnGetItemA1Attributes)
ON_MESSAGE(WM_REP_SET_ITEM_A1_ATTRIBUTES, OnSetItemA1Attributes)
ON_MESSAGE(WM_REP_GET_ITEM_A0_ATTRIBUTES, OnGetItemA0Attributes)
ON_MESSAGE(WM_REP_SET_ITEM_A0_ATTRIBUTES, OnSetItemA0Attributes)
ON_MESSAGE(WM_REP_FILL_THUMBNAIL_LISTS, OnFillThumbnailLists)
ON_MESSAGE(WM_REP_FILL_CATEGORY_THUMBNAILS, OnFillCategoryThumbnails)
ON_MESSAGE(WM_REP_FILL_DESIGN_NAME_LISTS, OnFillDesignNameLists)
ON_MESSAGE(WM_REP_FILL_PICTURE_LISTS, OnFillPictureLists)
ON_MESSAGE(WM_REP_IS_SINGLE_LAYER_DESIGN, OnIsSingleLayerDesign)
END_MESSAGE_MAP()

int CRepresentationWnd::Initialize()
{
    // An existing window answers 0 and keeps its type maps. Filling them again would overwrite the
    // pointers to name objects that the maps alone own.
    if (GetSafeHwnd() != nullptr)
        return 0;
    int created = Create(SLOT_REPRESENTATION);
    if (created != 1)
        return created;
    // The display is asked once, and both the library names and the drawing shades follow from
    // that one answer, so the two cannot disagree.
    const BOOL colour = IsColourDisplay();
    FillTypeMaps(colour);
    DrawingAnswers::DrawInShades(colour ? nullptr : m_series.monochromeShades);
    return 1;
}

BOOL CRepresentationWnd::IsColourDisplay()
{
    // The -1 remains when the project database writes no answer. Since just an exact 1 means
    // colour, the display then counts as monochrome.
    int32_t colour = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, Ptr(colour));
    return colour == 1;
}

void CRepresentationWnd::FillTypeMaps(BOOL colour)
{
    FillTypeMap(m_designLibraryOfType, m_series.designRows, m_series.designRowCount, colour);
    FillTypeMap(m_pictureLibraryOfType, m_series.pictureRows, m_series.pictureRowCount, colour);
}

// Makes one name object for each row that does not share, and points the type codes of the row at
// it. The map therefore holds the same pointer under several codes, which FreeTypeMap has to allow
// for.
void CRepresentationWnd::FillTypeMap(CTypeLibraryMap& map, const RepresentationLibraryRow* rows,
                                     int32_t count, BOOL colour)
{
    std::vector<CString*> rowNames(static_cast<size_t>(count), nullptr);
    for (int32_t row = 0; row < count; ++row)
    {
        const RepresentationLibraryRow& entry = rows[row];
        // A row with sharesRow 0 takes the object made for row 0 instead of a new one; a negative
        // value means a name of its own. The shared row must come earlier in the table, because
        // the slot of a later row is still null here.
        CString* name = entry.sharesRow >= 0 ? rowNames[static_cast<size_t>(entry.sharesRow)]
                                             : new CString(colour ? entry.colourName : entry.monochromeName);
        rowNames[static_cast<size_t>(row)] = name;
        for (int32_t i = 0; i < entry.typeCodeCount; ++i)
            map.SetAt(entry.typeCodes[i], name);
    }
}

void CRepresentationWnd::FreeTypeMap(CTypeLibraryMap& map)
{
    // The set reduces shared pointers to one each: three type codes on one name give three map
    // entries but a single delete. Deleting while walking the map would free that name three
    // times.
    std::set<CString*> names;
    POSITION position = map.GetStartPosition();
    while (position != nullptr)
    {
        int32_t type = 0;
        CString* name = nullptr;
        map.GetNextAssoc(position, type, name);
        names.insert(name);
    }
    for (CString* name : names)
        delete name;
    map.RemoveAll();
}

void CRepresentationWnd::Release()
{
    // The static pointers are cleared only while they still refer to this window, so a window
    // built later keeps its own. This has to come before the deletes, or drawing code could reach
    // freed settings.
    if (CDesignShape::s_drawSettings == m_drawSettings)
        CDesignShape::s_drawSettings = nullptr;
    if (DesignLibraryContext::s_current == this)
        DesignLibraryContext::s_current = nullptr;
    delete m_designLibraries;
    m_designLibraries = nullptr;
    delete m_drawSettings;
    m_drawSettings = nullptr;
    delete m_pictureLibraries;
    m_pictureLibraries = nullptr;
    delete m_previewDesign;
    m_previewDesign = nullptr;
    DeletePartLayouts(m_partLayouts);
    DeletePartLayouts(m_savedPartLayouts);
    POSITION position = m_designUses.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t number = 0;
        DesignUseEntry* use = nullptr;
        m_designUses.GetNextAssoc(position, number, use);
        delete use;
    }
    m_designUses.RemoveAll();
    // The current name is borrowed from the design type map, so it is dropped before FreeTypeMap
    // deletes the object behind it.
    m_currentLibraryName = nullptr;
    FreeTypeMap(m_designLibraryOfType);
    FreeTypeMap(m_pictureLibraryOfType);
    position = m_switchIdMaps.GetStartPosition();
    while (position != nullptr)
    {
        int32_t type = 0;
        CSwitchIdMap* table = nullptr;
        m_switchIdMaps.GetNextAssoc(position, type, table);
        delete table;
    }
    m_switchIdMaps.RemoveAll();
}

// Deletes the layouts and leaves the map empty but usable. An entry may hold a null layout, which
// delete accepts.
void CRepresentationWnd::DeletePartLayouts(CMap<uint32_t, uint32_t, CPartLayout*, CPartLayout*>& layouts)
{
    POSITION position = layouts.GetStartPosition();
    while (position != nullptr)
    {
        uint32_t reference = 0;
        CPartLayout* layout = nullptr;
        layouts.GetNextAssoc(position, reference, layout);
        delete layout;
    }
    layouts.RemoveAll();
}

LRESULT CRepresentationWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages below WM_USER are the system's own. They neither hold the slot table nor touch the
    // kept parts, so ordinary window traffic does not empty the cache.
    if (message < WM_USER)
        return CComponentWnd::WindowProc(message, wParam, lParam);
    // Has to stay a named local: it lives until the return below has finished, and so covers the
    // whole handler. A temporary would end before the handler runs.
    SlotTableView held(m_slotTable.Table());
    // The clearing comes before the handler, so the kept parts are gone even when the request then
    // fails or changes nothing.
    if (!KeepsKeptParts(message))
        m_keptParts.Clear();
    return CComponentWnd::WindowProc(message, wParam, lParam);
}

// Besides answering, this makes the library found the current one. An unknown type returns null
// and leaves the earlier current library in place. The name belongs to the type map and stays
// valid until Release.
const CString* CRepresentationWnd::FindTypeLibrary(int32_t typeCode)
{
    CString* name = nullptr;
    if (!m_designLibraryOfType.Lookup(typeCode, name))
        return nullptr;
    m_currentLibraryName = name;
    return name;
}

// Depends on an earlier FindTypeLibrary. The handlers for defaults call that for their type first,
// since otherwise the first design of whatever library was used last would come back.
CPartDesign* CRepresentationWnd::CurrentLibraryFirstDesign()
{
    if (m_currentLibraryName == nullptr || m_designLibraries == nullptr)
        return nullptr;
    return m_designLibraries->GetFirstDesign(*m_currentLibraryName);
}

std::pair<int32_t, int32_t> CRepresentationWnd::LookupLibraryExtent(const CString& libraryName) const
{
    // RecordLibraryExtent stores its keys in upper case, so the name is raised to match. A library
    // without an entry leaves the extent at 0, 0.
    CString upper = libraryName;
    upper.MakeUpper();
    std::pair<int32_t, int32_t> extent(0, 0);
    m_libraryExtents.Lookup(upper, extent);
    return extent;
}

SIZE CRepresentationWnd::LibraryCategorySize(const CString& libraryName, uint16_t categoryCode) const
{
    return m_designLibraries != nullptr ? m_designLibraries->GetCategorySize(libraryName, categoryCode)
                                        : SIZE{0, 0};
}

// Null for a type whose table ReadSwitchIdTables has not stored, which includes the types the
// series does not list.
const CSwitchIdMap* CRepresentationWnd::SwitchIdMapOf(int32_t typeCode) const
{
    CSwitchIdMap* table = nullptr;
    return m_switchIdMaps.Lookup(typeCode, table) ? table : nullptr;
}

const DesignUseEntry* CRepresentationWnd::DesignUseOf(uint32_t designNumber) const
{
    DesignUseEntry* use = nullptr;
    return m_designUses.Lookup(designNumber, use) ? use : nullptr;
}

CPartDesign* CRepresentationWnd::ShownDesign(const PartsRecord& record)
{
    return RecordDesign(record, SecondDesignNumberOf(record));
}

// Looking up a design also changes the current library through FindTypeLibrary, even when the
// design number is then not found. Null means an unknown type, no library set or no such design.
CPartDesign* CRepresentationWnd::RecordDesign(const PartAppearanceRecord& record, int32_t designNumber)
{
    const CString* library = FindTypeLibrary(TypeCodeOf(record));
    if (library == nullptr || m_designLibraries == nullptr)
        return nullptr;
    return m_designLibraries->FindDesign(*library, designNumber);
}

// Loading -----------------------------------------------------------------------------------------

BOOL CRepresentationWnd::LoadLibraryFolder(const CString& folder)
{
    if (m_designLibraries == nullptr || m_pictureLibraries == nullptr)
        return FALSE;
    DesignFileReader reader(*m_designLibraries, *m_pictureLibraries, m_reader);
    for (const DesignFolderEntry& entry : ListDesignFolder(folder))
    {
        // The order matters for each file: the reader state starts afresh, the library is added
        // before its designs are read, and the extent is taken last because it measures the
        // designs just loaded.
        m_reader.BeginFile();
        m_designLibraries->AddLibrary(LibraryNameOf(entry.name));
        reader.ReadDesignFile(folder + "\\" + entry.name);
        RecordLibraryExtent(entry.name);
    }
    // The results of the single design files are not looked at, so once the library sets exist the
    // answer depends on the switch id tables alone.
    return ReadSwitchIdTables(folder);
}

void CRepresentationWnd::RecordLibraryExtent(const CString& entryName)
{
    CString name = LibraryNameOf(entryName);
    // The size is asked for under the name as AddLibrary received it; the name is raised to upper
    // case afterwards, for the series' rule and for the key that LookupLibraryExtent uses.
    SIZE size = m_designLibraries->GetMaxDesignSize(name);
    name.MakeUpper();
    // Libraries picked by the series' rule are recorded one unit larger each way: a largest design
    // of 40 by 30 is stored as 41 by 31.
    if (WidensLibraryExtent(m_series, name))
    {
        ++size.cx;
        ++size.cy;
    }
    m_libraryExtents.SetAt(name,
                           std::make_pair(static_cast<int32_t>(size.cx), static_cast<int32_t>(size.cy)));
}

BOOL CRepresentationWnd::ReadSwitchIdTables(const CString& folder)
{
    // Each table is read from an .ini file named after the type's library, in the same folder. The
    // first failure ends the loop with FALSE and leaves the tables read so far in place. A series
    // without switch id types answers TRUE.
    for (int32_t i = 0; i < m_series.switchIdTypeCount; ++i)
    {
        int32_t type = m_series.switchIdTypes[i];
        CString* library = nullptr;
        // Looks in the map directly rather than through FindTypeLibrary, so loading does not
        // change the current library.
        if (!m_designLibraryOfType.Lookup(type, library))
            return FALSE;
        CSwitchIdMap* table = SwitchIdTable::Read(folder + "\\" + *library + ".ini");
        if (table == nullptr)
            return FALSE;
        // When a folder is loaded again, the old table is freed only after the new one has been
        // read, so a failed read leaves the old table in use.
        CSwitchIdMap* previous = nullptr;
        if (m_switchIdMaps.Lookup(type, previous))
            delete previous;
        m_switchIdMaps.SetAt(type, table);
    }
    return TRUE;
}

void CRepresentationWnd::ScanPictureFolder(const CString& folder)
{
    if (m_designLibraries == nullptr || m_pictureLibraries == nullptr)
        return;
    // The reader state is shared with LoadLibraryFolder, so scan mode is switched on for this loop
    // and has to be back at 0 before design files are loaded again.
    m_reader.ScanMode = 1;
    DesignFileReader reader(*m_designLibraries, *m_pictureLibraries, m_reader);
    for (const DesignFolderEntry& entry : ListDesignFolder(folder))
    {
        // Subfolders are passed over before AddLibrary, so they leave no empty picture library
        // behind.
        if (entry.isFolder)
            continue;
        m_reader.BeginFile();
        m_pictureLibraries->AddLibrary(LibraryNameOf(entry.name));
        reader.ReadDesignFile(folder + "\\" + entry.name);
    }
    m_reader.ScanMode = 0;
}

LRESULT CRepresentationWnd::OnLoadLibraries(WPARAM wParam, LPARAM)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    // The && binds tighter than the conditional, so a null folder answers 0 without an attempt to
    // load.
    return folder != nullptr && LoadLibraryFolder(*folder) ? 1 : 0;
}

LRESULT CRepresentationWnd::OnScanLibraryFolder(WPARAM wParam, LPARAM)
{
    if (const auto* folder = reinterpret_cast<const CString*>(wParam))
        ScanPictureFolder(*folder);
    // Answers 1 whether or not anything was scanned, so a caller cannot tell a null folder from a
    // finished scan.
    return 1;
}

// Window values -----------------------------------------------------------------------------------

LRESULT CRepresentationWnd::OnSetBatchMode(WPARAM wParam, LPARAM)
{
    // A value other than 1 is ignored, though the answer is still 1. Sending 0 does not end batch
    // mode; that takes the clear message, again with 1.
    if (wParam == 1)
        m_batchMode = 1;
    return 1;
}

LRESULT CRepresentationWnd::OnClearBatchMode(WPARAM wParam, LPARAM)
{
    if (wParam == 1)
        m_batchMode = 0;
    return 1;
}

// The pending flag is kept also without a name, so a later group apply still sees it.
LRESULT CRepresentationWnd::OnSelectDesignGroup(WPARAM wParam, LPARAM lParam)
{
    m_groupChangePending = static_cast<int32_t>(wParam);
    const auto* name = ParamAs<CString>(lParam);
    if (name == nullptr)
        return 0;
    m_designGroupName = *name;
    return 1;
}

LRESULT CRepresentationWnd::OnFreezeModified(WPARAM, LPARAM)
{
    m_projectModifiedFrozen = 1;
    return 1;
}

LRESULT CRepresentationWnd::OnUnfreezeModified(WPARAM, LPARAM)
{
    m_projectModifiedFrozen = 0;
    return 1;
}

LRESULT CRepresentationWnd::OnGetModified(WPARAM, LPARAM lParam)
{
    auto* value = ParamAs<int32_t>(lParam);
    if (value == nullptr)
        return 0;
    *value = m_projectModified;
    return 1;
}

LRESULT CRepresentationWnd::OnSetModified(WPARAM, LPARAM lParam)
{
    // While frozen, a new value is dropped but the answer is still 1. The value from before the
    // freeze stays and is what OnGetModified reports.
    if (m_projectModifiedFrozen != 1)
        m_projectModified = static_cast<int32_t>(lParam);
    return 1;
}

LRESULT CRepresentationWnd::OnSetDesignUse(WPARAM wParam, LPARAM lParam)
{
    // The parameter packs the design number into the high word and the type code into the low
    // word: 0x000301FA is design 3 of type 506. Each is therefore limited to 65535.
    uint32_t number = HIWORD(wParam);
    int32_t type = LOWORD(wParam);
    DesignUseEntry* use = nullptr;
    if (!m_designUses.Lookup(number, use))
    {
        use = new (std::nothrow) DesignUseEntry;
        if (use == nullptr)
            return 0;
        m_designUses.SetAt(number, use);
    }
    // The count replaces the stored one and is not added to it. An existing entry is reused, so
    // its type code changes too when the same number arrives with another type.
    use->UseCount = static_cast<int32_t>(lParam);
    use->TypeCode = type;
    return 1;
}

// Design queries ----------------------------------------------------------------------------------

LRESULT CRepresentationWnd::OnGetDesignName(WPARAM wParam, LPARAM lParam)
{
    auto* name = ParamAs<CString>(lParam);
    if (name == nullptr || m_currentLibraryName == nullptr || m_designLibraries == nullptr)
        return 0;
    // The request carries no type, so the number is looked up in the library that the last
    // successful FindTypeLibrary made current.
    CPartDesign* design = m_designLibraries->FindDesign(*m_currentLibraryName, static_cast<int32_t>(wParam));
    if (design == nullptr)
        return 0;
    *name = design->Name();
    return 1;
}

// A design named in an imported sheet: its number in the type's library into the record's second
// design number, the one the title reads back.
LRESULT CRepresentationWnd::OnResolveDesignName(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<PartsRecord*>(wParam);
    const auto* name = ParamAs<CString>(lParam);
    if (record == nullptr || name == nullptr || m_designLibraries == nullptr)
        return 0;
    const CString* library = FindTypeLibrary(TypeCodeOf(*record));
    if (library == nullptr)
        return 0;
    const int32_t number = m_designLibraries->FindDesignNumber(*library, *name);
    // A negative number means the name is not in the library, and the record is left as it was.
    // Number 0 counts as found.
    if (number < 0)
        return 0;
    record->SecondDesignNumber() = static_cast<uint32_t>(number);
    return 1;
}

LRESULT CRepresentationWnd::OnFillDesignName(WPARAM wParam, LPARAM)
{
    auto* request = reinterpret_cast<DesignNameRequest*>(wParam);
    // Number 0 stands for no design here. It is refused before the lookup, so such a request does
    // not change the current library either.
    if (request == nullptr || request->m_DesignNumbers[0] == 0)
        return 0;
    // the second design number, as the part records keep it
    const CPartDesign* design = RecordDesign(*request, static_cast<int32_t>(request->m_DesignNumbers[0]));
    if (design == nullptr || design->Name().IsEmpty())
        return 0;
    request->m_DesignName = design->Name();
    return 1;
}

LRESULT CRepresentationWnd::OnGetDesignTitle(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = RecordAt(wParam);
    auto* title = ParamAs<CString>(lParam);
    if (record == nullptr || title == nullptr)
        return 0;
    // An unknown type answers 1 with the title untouched, while a known type without the design
    // answers 0. A caller that needs to notice an unknown type has to preset the title.
    if (FindTypeLibrary(TypeCodeOf(*record)) == nullptr)
        return 1;
    // On drawing layer 1 the title is that of the record's second design; on any other layer it is
    // that of the first.
    int32_t number =
        CDesignShape::DrawingLayer() == 1 ? SecondDesignNumberOf(*record) : FirstDesignNumberOf(*record);
    CPartDesign* design = RecordDesign(*record, number);
    if (design == nullptr)
        return 0;
    *title = design->Name();
    return 1;
}

LRESULT CRepresentationWnd::OnGetDesignMetrics(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = RecordAt(wParam);
    auto* values = ParamAs<int32_t>(lParam);
    if (record == nullptr || values == nullptr)
        return 0;
    // Reads the first design number, unlike the handlers that go through ShownDesign. The caller's
    // buffer must take four values, which are written only when the design is complex and has a
    // list layer.
    CPartDesign* design = RecordDesign(*record, FirstDesignNumberOf(*record));
    if (design == nullptr || !design->IsComplex())
        return 0;
    CPartDesign* listLayer = static_cast<CComplexDesign*>(design)->ListLayer();
    if (listLayer == nullptr)
        return 0;
    RECT extent = listLayer->GetExtent(0);
    values[0] = extent.left;
    values[1] = extent.top;
    values[2] = extent.right;
    values[3] = extent.bottom;
    return 1;
}

LRESULT CRepresentationWnd::OnGetItemCount(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = RecordAt(wParam);
    auto* count = ParamAs<int32_t>(lParam);
    if (record == nullptr || count == nullptr)
        return 0;
    CPartDesign* design = ShownDesign(*record);
    // Answer and count are separate: a simple design answers 1 with a count of 0, while a missing
    // design answers 0 and leaves the count unwritten.
    if (design == nullptr)
        return 0;
    *count = ItemCountOf(design);
    return 1;
}

LRESULT CRepresentationWnd::OnGetDefaultItemCount(WPARAM wParam, LPARAM lParam)
{
    auto* count = ParamAs<int32_t>(lParam);
    // The lookup is called for its side effect as well: it makes the type's library current, which
    // CurrentLibraryFirstDesign reads next.
    if (count == nullptr || FindTypeLibrary(static_cast<int32_t>(wParam)) == nullptr)
        return 0;
    CPartDesign* design = CurrentLibraryFirstDesign();
    if (design == nullptr)
        return 0;
    *count = ItemCountOf(design);
    return 1;
}

LRESULT CRepresentationWnd::OnGetDesignItemCount(WPARAM wParam, LPARAM lParam)
{
    // The core's placement request: its second word is the type code, its fifth the design number.
    const auto* words = reinterpret_cast<const int32_t*>(wParam);
    auto* count = ParamAs<int32_t>(lParam);
    if (words == nullptr || count == nullptr)
        return 0;
    const CString* library = FindTypeLibrary(words[1]);
    if (library == nullptr || m_designLibraries == nullptr)
        return 0;
    CPartDesign* design = m_designLibraries->FindDesign(*library, words[4]);
    if (design == nullptr)
        return 0;
    *count = ItemCountOf(design);
    return 1;
}

LRESULT CRepresentationWnd::OnHasFlange(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = RecordAt(wParam);
    auto* flange = ParamAs<int32_t>(lParam);
    if (record == nullptr || flange == nullptr)
        return 0;
    CPartDesign* design = ShownDesign(*record);
    if (design == nullptr)
        return 0;
    // A design without a "FLANGE" line holds -1: like 0, that means no flange.
    const ShapeColorSet& colours = design->FlangeColors().first;
    // All three values must be set for a flange. A background of 5 and a pattern of 2 with a
    // foreground of 0 still give 0.
    auto set = [](int32_t value) { return value != 0 && value != -1; };
    *flange = set(colours.BGColor) && set(colours.FGColor) && set(colours.Pattern) ? 1 : 0;
    return 1;
}

LRESULT CRepresentationWnd::OnGetPotentiometerOrientation(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = RecordAt(wParam);
    auto* orientation = ParamAs<int32_t>(lParam);
    if (record == nullptr || orientation == nullptr)
        return 0;
    CPartDesign* design = ShownDesign(*record);
    if (design == nullptr || TypeCodeOf(*record) != kPotentiometerType)
        return 0;
    // The category is the library set's current one, read straight after the lookup in
    // ShownDesign, so nothing that moves the set may come between. The set needs no null check
    // here, because RecordDesign returns a design only when the set exists.
    uint16_t category = m_designLibraries->GetCurrentCategoryCode();
    // Category 6 gives 0 and category 7 gives 1. Any other category answers 0 and leaves the
    // caller's value unwritten.
    if (category != kHorizontalCategory && category != kVerticalCategory)
        return 0;
    *orientation = category == kHorizontalCategory ? 0 : 1;
    return 1;
}

LRESULT CRepresentationWnd::OnGetDesignIdPoint(WPARAM wParam, LPARAM lParam)
{
    const PartsRecord* record = RecordAt(wParam);
    auto* point = ParamAs<int32_t>(lParam);
    if (record == nullptr || point == nullptr)
        return 0;
    CPartDesign* design = ShownDesign(*record);
    if (design == nullptr)
        return 0;
    point[0] = design->IdPointX();
    point[1] = design->IdPointY();
    return 1;
}

LRESULT CRepresentationWnd::OnGetDefaultDesignSize(WPARAM wParam, LPARAM lParam)
{
    auto* size = ParamAs<int32_t>(lParam);
    if (size == nullptr || FindTypeLibrary(static_cast<int32_t>(wParam)) == nullptr)
        return 0;
    CPartDesign* design = CurrentLibraryFirstDesign();
    if (design == nullptr)
        return 0;
    // A simple design is given the corners of its first and last dot, so the size is one less than
    // its width and height: 40 by 30 answers 39 and 29. A complex design is measured by its own
    // extent.
    RECT extent = design->IsComplex() ? static_cast<CComplexDesign*>(design)->GetExtent()
                                      : RECT{0, 0, design->Width() - 1, design->Height() - 1};
    size[0] = extent.right - extent.left;
    size[1] = extent.bottom - extent.top;
    return 1;
}
