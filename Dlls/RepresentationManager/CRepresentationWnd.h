// The representation manager's service window in SLOT_REPRESENTATION: it owns the design and picture
// libraries of the series' folders, the type maps from a part's type code to its design and picture
// library (colour or monochrome names, chosen once from the panel's display), and the window values
// (batch mode, the project's modified value, design uses); its message map is the library's whole
// interface. The shared name objects of the type maps are freed once each when it goes.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CComponentWnd.h"
#include "CDesignLibraryCursor.h"
#include "CDesignLibrarySet.h"
#include "CMap.h"
#include "CPartCanvas.h"
#include "PartBitmapCache.h"
#include "CPtrArray.h"
#include "CStringArray.h"
#include "DesignLibraryContext.h"
#include "DesignReaderState.h"
#include "MappedSlotTable.h"
#include "Records/Designs/CPartLayout.h"
#include "Records/Designs/DesignUseEntry.h"
#include "Records/Editor/EditorViewOptions.h"
#include "RepresentationSeries.h"
#include "SwitchIdTable.h"

class CComplexDesign;
class CPartDesign;
class PartRepresentationRecord;
class PartsRecord;
class PartAppearanceRecord;

using CTypeLibraryMap = CMap<int32_t, int32_t, CString*, CString*>;
using CLibraryExtentMap =
    CMap<CString, LPCSTR, std::pair<int32_t, int32_t>, const std::pair<int32_t, int32_t>&>;

class CRepresentationWnd : public CComponentWnd, public DesignLibraryContext
{
public:
    // construction
    explicit CRepresentationWnd(const RepresentationSeries& series);
    ~CRepresentationWnd() override;

    // overridables
    // Creates the window in slot 8 and fills the type maps; 0 when it exists already or cannot be made.
    int Initialize() override;

    // shared operations of the requests
    const CString* FindTypeLibrary(int32_t typeCode);
    CPartDesign* CurrentLibraryFirstDesign();
    std::pair<int32_t, int32_t> LookupLibraryExtent(const CString& libraryName) const override;
    SIZE LibraryCategorySize(const CString& libraryName, uint16_t categoryCode) const override;
    const RepresentationSeries& Series() const override { return m_series; }
    static BOOL IsColourDisplay();

    // loading (the handlers of WM_REP_LOAD_LIBRARIES and WM_REP_SCAN_LIBRARY_FOLDER)
    BOOL LoadLibraryFolder(const CString& folder);
    void ScanPictureFolder(const CString& folder);

    // attributes
    CDesignLibrarySet* DesignLibraries() const { return m_designLibraries; }
    CDesignLibrarySet* PictureLibraries() const { return m_pictureLibraries; }
    const CTypeLibraryMap& DesignLibraryOfType() const { return m_designLibraryOfType; }
    const CTypeLibraryMap& PictureLibraryOfType() const { return m_pictureLibraryOfType; }
    const CString* CurrentLibraryName() const override { return m_currentLibraryName; }
    CString GetDesignGroupName() const override { return m_designGroupName; }
    const CLibraryExtentMap& LibraryExtents() const { return m_libraryExtents; }
    const CSwitchIdMap* SwitchIdMapOf(int32_t typeCode) const;
    DesignReaderState& ReaderState() { return m_reader; }
    int32_t BatchMode() const { return m_batchMode; }
    int32_t ProjectModified() const { return m_projectModified; }
    int32_t GroupChangePending() const { return m_groupChangePending; }
    const CString& DesignGroupName() const { return m_designGroupName; }
    const DesignUseEntry* DesignUseOf(uint32_t designNumber) const;

protected:
    // Every request reads the slot table through the window's mapping of it, so that the colour and
    // pattern conversions of a drawing do not open the table once each.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    LRESULT OnSetBatchMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearBatchMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignName(WPARAM wParam, LPARAM lParam);
    LRESULT OnFreezeModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnfreezeModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadLibraries(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefaultItemCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignTitle(WPARAM wParam, LPARAM lParam);
    LRESULT OnResolveDesignName(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillDesignName(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectDesignGroup(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddDesignUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoveDesignUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnListUsedDesigns(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuildPreview(WPARAM wParam, LPARAM lParam);
    LRESULT OnReleasePreview(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawPreview(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyDesignGroup(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyDesignColours(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyDefaultDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnExchangeDrawSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawPartDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnBeginPaintPass(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndPaintPass(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawComplexDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignColorSets(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignMetrics(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnHasFlange(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPotentiometerOrientation(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetDesignUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignIdPoint(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignItemCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnScanLibraryFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefaultDesignSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuildKeypadKeys(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuildDesignKeys(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuildPartLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnScaleLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuildLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnBuildLayoutFromRects(WPARAM wParam, LPARAM lParam);
    LRESULT OnHitTestDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignRects(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetDesignRects(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAllDesignRects(WPARAM wParam, LPARAM lParam);
    LRESULT OnDisableDesignAreas(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPartLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPartLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnSavePartLayouts(WPARAM wParam, LPARAM lParam);
    LRESULT OnRestorePartLayout(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyPartLayouts(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayoutDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayoutDesignLayer(WPARAM wParam, LPARAM lParam);
    LRESULT OnLayoutDesignItems(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemA1Rect(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemA0Rect(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPlateRect(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnableDesignAreas(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignMinSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetZoomPenWidth(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignFigures(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignAttributes(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLayerAttributes(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyLayerDesign(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemA1Attributes(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemA1Attributes(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemA0Attributes(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemA0Attributes(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillThumbnailLists(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillCategoryThumbnails(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillDesignNameLists(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillPictureLists(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsSingleLayerDesign(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FillTypeMaps(BOOL colour);
    static void FillTypeMap(CTypeLibraryMap& map, const RepresentationLibraryRow* rows, int32_t count,
                            BOOL colour);
    static void FreeTypeMap(CTypeLibraryMap& map);
    void RecordLibraryExtent(const CString& entryName);
    BOOL ReadSwitchIdTables(const CString& folder);
    // The design of a record's design number in its type's library, or null.
    CPartDesign* RecordDesign(const PartAppearanceRecord& record, int32_t designNumber);
    // The design the record shows: that of its second design number.
    CPartDesign* ShownDesign(const PartsRecord& record);
    void Release();
    // The switch id of a key design number in the type's switch-id table; 0 when there is none.
    int32_t LookupSwitchId(int32_t typeCode, uint32_t number) const;
    // Writes the keys of the design into the key records of the array, slot by slot; 0 at the first
    // slot without a record, a switch or a key design, the earlier records staying filled.
    // Part layouts: the complex design with a list layer that a record shows, or null.
    CComplexDesign* LayoutDesign(const PartsRecord& record);
    // TRUE when the record's object has an entry; layout is its layout, which may be null.
    BOOL LookupPartLayout(const PartsRecord& record, CPartLayout*& layout) const;
    // The layout of the part record at the pointer; null for a null record, no entry or a null entry.
    CPartLayout* PartLayoutOf(LPARAM record) const;
    // Stores a layout under the reference, deleting the one it replaces.
    void StorePartLayout(uint32_t reference, CPartLayout* layout);
    // The target's layout becomes a copy of the source, made when the target has none.
    void CopyPartLayout(const CPartLayout& source, uint32_t target);
    LRESULT ScaleLayout(const PartsRecord& record);
    // Layout rectangles: whether an alarm log shows its list, and the layer a record's design draws its
    // list on (the library design of the record's list-layer number for a log showing a list).
    BOOL RecordShowsList(const PartsRecord& record) const;
    const CPartDesign* ChosenListLayer(const PartsRecord& record, const CPartDesign& design);
    // The list layer that the layout of the list layer (1090) uses, by the series' rule.
    const CPartDesign* LaidOutListLayer(const PartsRecord& record, const CPartDesign& design);
    BOOL FindStoredPlateRect(const PartsRecord& record, RECT& plate);
    static RECT LayoutFixedBox(const RECT& part, const FixedDesignBox& box);
    // Where the design's active area falls when the design is stretched into the rectangle.
    RECT LayoutDesignInRect(const PartsRecord& record, const CPartDesign& design, const RECT& rect);
    BOOL FindAreaLayout(const PartsRecord& record, int32_t designNumber, DesignAreaLayout& area) const;
    // The list layer of the record's first design with its area copied out; null when either is missing.
    const CPartDesign* ListLayerArea(const PartsRecord& record, DesignAreaLayout& area);
    // 1043 and 1090: the record's first design, or the layer it draws its list on.
    LRESULT LayoutRecordDesign(WPARAM wParam, LPARAM lParam, BOOL onListLayer);
    // 1080 and 1082: the list emptied, then filled with the enabled or all numbered areas.
    LRESULT FillDesignRects(WPARAM record, LPARAM list, BOOL enabledOnly) const;
    LRESULT ItemAreaRect(WPARAM wParam, LPARAM lParam, const char* itemName);
    // The numbers a part of the design draws directly: a simple design's own, or the list layer and
    // the key designs of a complex one; none for an unknown type or design.
    std::vector<uint32_t> ComponentDesignNumbers(uint32_t designNumber, int32_t typeCode);
    void MarkProjectModified();
    // The preview: a copy of the record's design (it marks the record as a preview); the caller
    // releases an earlier one first.
    LRESULT BuildPreview(PartsRecord& record);
    void ReleasePreview();
    // The design a part draws: its second design, a lamp's first when the second is missing.
    CPartDesign* DrawnDesign(const PartsRecord& record);
    // Drawing a placed part: rendered on the part canvas and stretched into its zoomed rectangle, or
    // copied from a part kept by everything its drawing reads.
    BOOL RenderPartDesign(const PartsRecord& record, const CPartDesign& design, CDC* target, const RECT& zoomed,
                          CPartCanvas& canvas);
    bool KeptPartKey(const PartsRecord& record, const CPartDesign& design, CDC* target, const RECT& zoomed,
                     std::string& key);
    // The entry of a part seen before, drawn and kept now; null when the part is not kept.
    PartBitmapCache::Entry* KeepPartDrawing(PartBitmapCache::Entry& entry, const PartsRecord& record,
                                            const CPartDesign& design, CDC* target, const RECT& zoomed);
    LRESULT DrawKeptPart(PartBitmapCache::Entry& kept, CDC* target, const RECT& zoomed);
    // The first drawing of a key, done on the scratch over the target's dots, copied in and kept as
    // the entry's look; false, with nothing drawn, when there is no scratch.
    bool LookAtPartDrawing(PartBitmapCache::Entry& entry, const PartsRecord& record, const CPartDesign& design,
                           CDC* target, const RECT& zoomed, LRESULT& answer);
    float CurrentZoom() const;
    // The default colours of the record's first design into the record; 0 without its design.
    LRESULT ApplyDesignColours(PartsRecord& record);
    // Both design numbers of the record become the default design of the design group in the library
    // used last, and the preview is built; 0, changing nothing, without such a design.
    LRESULT BuildPreviewFromDefault(PartsRecord& record);
    // Draws the design at its own size into the target's top-left corner; 0 without a design, a
    // target or a bitmap.
    LRESULT DrawDesignBitmap(const PartsRecord& record, CDC* target, CPartDesign* design);
    // The design a used number stands for: a simple design, or the list layer or key design of that
    // number in a complex one.
    const CPartDesign* FindExchangeDesign(uint32_t designNumber, int32_t typeCode);
    static void DeletePartLayouts(CMap<uint32_t, uint32_t, CPartLayout*, CPartLayout*>& layouts);
    // Design attributes of the named item's key design: 1 without such an item, 0 without its key design.
    LRESULT GetItemAttributes(WPARAM wParam, LPARAM lParam, const char* itemName);
    LRESULT SetItemAttributes(WPARAM wParam, LPARAM lParam, const char* itemName);
    LRESULT FillKeyRecords(const PartsRecord& keypad, CPartDesign* design, CPtrArray* keys);
    // Thumbnail requests: the request's type library becomes current and its name, in lower case, the
    // request's; null, the request unchanged, for a type without a design library.
    const CString* TakeRequestLibrary(PartRepresentationRecord& request);
    // The same for the type's picture library.
    const CString* TakeRequestPictureLibrary(PartRepresentationRecord& request);
    // The cursor selects the named library of the set; its category codes, none when it is missing.
    std::vector<uint16_t> SelectLibraryCategories(CDesignLibrarySet* set, const CString& name);
    void CollectPictureCategoryNames(const std::vector<uint16_t>& codes, CStringArray& names) const;

    const RepresentationSeries& m_series;
    CDesignLibrarySet* m_designLibraries;
    CDesignLibrarySet* m_pictureLibraries;
    CDesignLibraryCursor m_libraryCursor;
    DesignReaderState m_reader;
    CLibraryExtentMap m_libraryExtents;
    const CString* m_currentLibraryName = nullptr;
    CPartDesign* m_previewDesign = nullptr;
    EditorViewOptions* m_drawSettings;
    int32_t m_projectModified = 0;
    int32_t m_groupChangePending = 0;
    CString m_designGroupName = "Default";
    CMap<uint32_t, uint32_t, DesignUseEntry*, DesignUseEntry*> m_designUses;
    CMap<uint32_t, uint32_t, CPartLayout*, CPartLayout*> m_partLayouts;
    int32_t m_batchMode = 0;
    CMap<uint32_t, uint32_t, CPartLayout*, CPartLayout*> m_savedPartLayouts;
    CTypeLibraryMap m_designLibraryOfType;
    CTypeLibraryMap m_pictureLibraryOfType;
    CMap<int32_t, int32_t, CSwitchIdMap*, CSwitchIdMap*> m_switchIdMaps;
    int32_t m_projectModifiedFrozen = 0;
    MappedSlotTable m_slotTable;
    // Every drawing request renders on this one canvas.
    CPartCanvas m_partCanvas{true};
    PartBitmapCache m_keptParts;
    // The key of the part being drawn, kept so that its buffer serves every drawing request.
    std::string m_keptPartKey;
};
