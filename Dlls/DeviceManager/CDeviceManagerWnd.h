// The device manager's hidden service window in SLOT_DEVICE_MANAGER: it owns the project's devices,
// the registry of every address the project uses with its where-used table and address tags, and
// answers the address requests of every other component. Handlers may be re-entered through the
// messages they send, also to this window's own slot.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "AddressFormatter.h"
#include "AddressParser.h"
#include "AddressReferences.h"
#include "AddressRegistry.h"
#include "AddressSettings.h"
#include "CComponentWnd.h"
#include "MappedSlotTable.h"
#include "CMapStringToString.h"
#include "DeviceDataTables.h"
#include "DeviceDefinitionFile.h"
#include "DeviceManagerSeriesTable.h"
#include "DeviceTable.h"
#include "ControllerTagTable.h"
#include "TagDocumentTable.h"
#include "ControllerTagReadings.h"
#include "HostTagFileDocuments.h"
#include "ReferenceFilter.h"
#include "ScreenKeyMemo.h"
#include "TagReadings.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/OwnedPtrArray.h"

class AddressUseRecord;
class ProjectSettings;
class ProjectSettingsBundle;
class BrowserAddressEntry;
class DeviceBrowserRequest;
class DeviceAllocationEntry;
class DeviceFileRecord;

class CDeviceManagerWnd : public CComponentWnd
{
    // The tag readings work on the manager's tag table, devices and registry.
    friend class ControllerTagReadings;
    friend class TagUseBookkeeping;

public:
    // Construction
    explicit CDeviceManagerWnd(const DeviceManagerSeriesTable& series);
    ~CDeviceManagerWnd() override;

    // Overridables
    // Creates the window for SLOT_DEVICE_MANAGER once; 0 when it exists already or cannot be made.
    int Initialize() override;
    // Frees every table (the handle source and the scope counters keep their values) and clears the
    // window's slot.
    LRESULT Unregister() override;

    // Attributes (for the library's own tests)
    const AddressRegistry& Registry() const { return m_registry; }
    const AddressSettings& Settings() const { return m_settings; }

protected:
    // Every request is served with the slot table held (see MappedSlotTable): a screen's load asks
    // for each of its addresses, and each answer asks the project manager for the project's facts.
    // The series' numbering is applied first (MessageRoutes); requests of the window to itself skip it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT SendOwn(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends the current serializer the request under its series' number; 0 unsent where the series'
    // serializer does not answer it (its number there means another request).
    LRESULT AskCurrentSerializer(UINT request, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    // Scopes and small state
    LRESULT OnEnterScope(WPARAM wParam, LPARAM lParam);
    LRESULT OnLeaveScope(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnMarkModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSuspendUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnResumeUpdates(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStateFlag(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTakeOverMode(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetHostNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearTagEditorShown(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTagEditorShown(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetProjectSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetNotation(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStationCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsForeignAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnIgnored(WPARAM wParam, LPARAM lParam);
    LRESULT OnRequestLegacyDeviceFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTagProtocolKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTagProtocolKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTagProtocolKindB(WPARAM wParam, LPARAM lParam);
    // Devices
    LRESULT OnOpen(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPermitNoSpace(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDeviceUnit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDeviceRadix(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDeviceAccess(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDeviceDigitCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDeviceKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDeviceAddressKind(WPARAM wParam, LPARAM lParam);
    LRESULT AnswerDeviceKind(uint32_t deviceNumber, LPARAM lParam) const;
    LRESULT OnGetAddressDeviceUnit(WPARAM wParam, LPARAM lParam);
    LRESULT OnListDevices(WPARAM wParam, LPARAM lParam);
    // Registry
    LRESULT OnRegisterAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAddressText(WPARAM wParam, LPARAM lParam);
    LRESULT OnCanStepAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnReleaseAddress(WPARAM wParam, LPARAM lParam);
    // Stepping
    LRESULT OnNextAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnPreviousAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnNextBit(WPARAM wParam, LPARAM lParam);
    LRESULT OnPreviousBit(WPARAM wParam, LPARAM lParam);
    LRESULT OnNextStation(WPARAM wParam, LPARAM lParam);
    LRESULT OnPreviousStation(WPARAM wParam, LPARAM lParam);
    LRESULT OnStepAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnStepStation(WPARAM wParam, LPARAM lParam);
    LRESULT OnStepAddressForward(WPARAM wParam, LPARAM lParam);
    LRESULT OnNormalizeAddressNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAddressLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsAtAddressLimit(WPARAM wParam, LPARAM lParam);
    // Parsing and validation
    LRESULT OnParseAddressRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnParseAddressText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAreaInfo(WPARAM wParam, LPARAM lParam);
    LRESULT OnValidateAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckNumberText(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckAddressDevice(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsAddressInUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnParseAndRegister(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetLinkAreaSizes(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckLinkAreaAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckLinkAreaLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnTagAddressMode(WPARAM wParam, LPARAM lParam);
    // Controller tags
    LRESULT OnCheckControllerTag(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckTagDeviceUse(WPARAM wParam, LPARAM lParam);
    // Formatting
    LRESULT OnFormatAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormatAddressText(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormatAddressCompact(WPARAM wParam, LPARAM lParam);
    LRESULT OnNextAddressText(WPARAM wParam, LPARAM lParam);
    LRESULT OnResolveBracketedTags(WPARAM wParam, LPARAM lParam);
    // Display notation
    LRESULT OnToDisplayNotation(WPARAM wParam, LPARAM lParam);
    LRESULT OnFromDisplayNotation(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDisplayRules(WPARAM wParam, LPARAM lParam);
    // Where-used table and address tags
    LRESULT OnAddAddressUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoveAddressUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddObjectAddressUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddObjectAddressUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnRemoveObjectAddressUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearAddressUses(WPARAM wParam, LPARAM lParam);
    LRESULT OnTagNameExists(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAddressComment(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTagName(WPARAM wParam, LPARAM lParam);
    // Lists of registered addresses
    LRESULT OnListAllAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnListAddressTexts(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillEntryTagTexts(WPARAM wParam, LPARAM lParam);
    LRESULT OnListFollowingAddresses(WPARAM wParam, LPARAM lParam);
    // Online monitors
    LRESULT OnListUsedAddresses(WPARAM wParam, LPARAM lParam);
    LRESULT OnCollectStations(WPARAM wParam, LPARAM lParam);
    // Device browser content
    LRESULT OnShowAddressHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillBrowserRequest(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetBrowserDevices(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetBrowserScreenDevices(WPARAM wParam, LPARAM lParam);
    LRESULT OnRebuildReferenceLines(WPARAM wParam, LPARAM lParam);
    LRESULT OnListDevicesForBrowser(WPARAM wParam, LPARAM lParam);
    // Browser edits and address moves
    LRESULT OnApplyBrowserEdits(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostApplyBrowserEdits(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyAddressListFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnMoveAddressBlock(WPARAM wParam, LPARAM lParam);
    // Device data and the tag editor's exchange
    LRESULT OnTakeOverDeviceFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportLegacyDevices(WPARAM wParam, LPARAM lParam);
    LRESULT OnMergeDeviceTagData(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateDevice(WPARAM wParam, LPARAM lParam);
    LRESULT OnReplaceDevice(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyOfflineReplacement(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshCrossReference(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowDeviceType(WPARAM wParam, LPARAM lParam);
    // Sub-host devices
    LRESULT OnSubHostOpen(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostFormatAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostFillBrowserRequest(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostRegisterAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostClear(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostGetAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostGetDeviceUnit(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostCheckAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostGetAddressLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostNextAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostPreviousAddress(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostNextStation(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostPreviousStation(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostNextBit(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostPreviousBit(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubHostValidate(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetSubHostRadix(WPARAM wParam, LPARAM lParam);
    // Project-wide work
    LRESULT OnCollectDeviceData(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetObjectNumbers(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportAddressList(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportAddressList(WPARAM wParam, LPARAM lParam);
    LRESULT OnImportTagList(WPARAM wParam, LPARAM lParam);
    LRESULT OnExportTagList(WPARAM wParam, LPARAM lParam);
    // Stations of the registered addresses
    LRESULT OnSetAddressStations(WPARAM wParam, LPARAM lParam);
    LRESULT OnClearAddressStations(WPARAM wParam, LPARAM lParam);
    // Tag table
    LRESULT OnFindTag(WPARAM wParam, LPARAM lParam);
    LRESULT OnAddHostTag(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTagRecord(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostTagList(WPARAM wParam, LPARAM lParam);
    LRESULT OnTestOrReleaseHostTags(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListedTag(WPARAM wParam, LPARAM lParam);
    LRESULT OnSortHostTags(WPARAM wParam, LPARAM lParam);
    LRESULT OnRegisterRocTag(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindRocTag(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckDeviceReadable(WPARAM wParam, LPARAM lParam);
    // Tag files
    LRESULT OnOpenTagFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostTagDocument(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRocHostDocument(WPARAM wParam, LPARAM lParam);
    LRESULT OnDropRocHostDocument(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRocDefaultDocument(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadRocTags(WPARAM wParam, LPARAM lParam);
    LRESULT OnReloadHostTagFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnRenameHostTags(WPARAM wParam, LPARAM lParam);

    // Shared steps
    bool ScopeOpen(int kind) const { return m_scopes[kind] > 0; }
    void SetModified(int32_t value);
    void ReadAddressSettings(WPARAM projectPath);
    void LoadLinkAreas(UINT request, UINT extensionRequest, const CString* projectPath);
    void TakeTransferLinkAreas(WPARAM setUp);
    void TakeLinkAreaSizes(const ProjectSettingsBundle& bundle);
    void RefreshUserSettings();
    struct ProjectFacts
    {
        CString m_ProtocolName;
        uint8_t m_CommInterfaceCode = 0;
    };
    // Asks the project manager on every call, so a change is seen at once; where the whole settings must
    // be read, the record they are copied into is made once, since a fresh one costs more than the rest
    // of a registration.
    ProjectFacts FetchProjectFacts() const;
    // The operation code of a model conversion in progress (47 in a model change), 0 otherwise.
    int32_t ConversionOperation() const;
    // byStation: the station always counts, whatever the station mode: stored device data keep a tag per
    // device, station and address, and one station's tag must not take another's place.
    int RegisterOrFind(DeviceAddress& address, AddressHandle& handle, bool byStation = false);
    int CheckAddressDevice(const DeviceAddress* address);
    int AddressFilter(int32_t usage, const DeviceAddress& address) const;
    // Whether the address lies in its device's ranges (a device address of a known device).
    bool InDeviceRange(const DeviceAddress& address) const;
    int FilterAndCheck(AddressTextRequest& request);
    bool IsRefusedBeforeParse(const AddressTextRequest& request) const;
    int ValidateAddress(AddressTextRequest& request, int32_t* controllerTagFlag);
    int ValidateDeviceAddressFirst(AddressTextRequest& request, const CString& typed, int32_t* flag);
    bool TakeTaggedAddress(AddressTextRequest& request, bool ignoreCase);
    int FormatAddress(const DeviceAddress& address, CString& text, bool substituteTags);
    int AddAddressReference(AddressHandle handle, uint32_t usageKind, const CObjectGroupItem& item);
    // What registering a use asks of the registry, the device table and the project manager; one batch
    // of uses asks each address and each usage kind once.
    struct UseLookups
    {
        struct Target
        {
            DeviceAddress* registered = nullptr;
            bool deviceKnown = false;
            uint32_t section = 0;
        };
        std::map<AddressHandle, Target> targets;
        std::map<uint32_t, bool> libraryScreens;
    };
    int AddAddressReference(AddressHandle handle, uint32_t usageKind, const CObjectGroupItem& item,
                            UseLookups& lookups);
    const UseLookups::Target& UseTargetOf(AddressHandle handle, UseLookups& lookups) const;
    int RemoveAddressReference(AddressHandle handle, uint32_t usageKind, uint32_t subKind);
    void PostBrowserRefresh();
    bool StepOnce(DeviceAddress& address, bool forward);
    bool StepStationOnce(DeviceAddress& address, bool forward) const;
    bool ToDisplayNotation(CString& text);
    bool FromDisplayNotation(CString& text);
    const DisplayRule* DisplayRuleOf(const CDevice& device) const;
    const DisplayRule* DisplayTextParts(const CString& text, const char* separators, CStringArray& parts,
                                        const CDevice*& device) const;
    int LinkAreaDevice(LPCSTR symbol) const;
    void FreeTables();
    void MergeEqualAddresses();
    BrowserAddressEntry* NewBrowserEntry(AddressHandle handle, const DeviceAddress& address);
    // Device lists are in the order of the definition lines of the devices' own table.
    // Where a device's entry goes in a list ordered by definition index.
    static int DeviceEntryPosition(const CPtrArray& list, const CDevice& device, const DeviceTable& devices);
    static void InsertDeviceEntry(OwnedPtrArray<DeviceListEntry>& list, const CDevice& device,
                                  const DeviceTable& devices);
    void InsertDeviceEntry(OwnedPtrArray<DeviceListEntry>& list, const CDevice& device) const
    {
        InsertDeviceEntry(list, device, m_Devices);
    }
    CDevice* SubHostDevice(LPARAM record) const;
    // The name the screen-object library gives the use's object, else the one kept for it.
    CString UseName(uint32_t usageKind, const CObjectGroupItem& use) const;
    CString KeptUseName(uint32_t usageKind, const CObjectGroupItem& use) const;
    bool QueryObjectName(uint32_t reference, CString& name) const;
    void CollectUses(AddressHandle handle, AddressUseRecord& record, bool askLibrary = true);
    int CompleteListEntries(LRESULT serializerAnswer, CPtrArray& entries);
    LRESULT ExportList(const CDWordArray* handles, LPARAM path, UINT request, bool stationDevicesOnly);
    CString SubHostText(const DeviceAddress& address, const CDevice& device);
    void FillBrowserDevices(DeviceBrowserRequest& request);
    void BuildBrowserContent(DeviceBrowserRequest& request);
    void AddBrowserAddress(DeviceBrowserRequest& request, AddressHandle handle, const DeviceAddress& address,
                           const CString& comment, const CString& tagName);
    bool ScreenLabel(uint32_t usageKind, CString& label, int32_t& screenKind) const;
    // The label of a usage kind's reference lines: the screen's, a settings use's, else the screen title.
    CString UsageLabel(uint32_t kind, const CObjectGroupList* list) const;
    void FillReferenceLines(BrowserAddressEntry& entry);
    void AppendReferenceLines(BrowserAddressEntry& entry, uint32_t kind, const UsageMap* usages);
    // Tag table and tag files
    int FindTag(AddressTextRequest& request, AddressHandle& handle);
    bool FindNamedHandle(const CString& text, AddressHandle& handle) const;
    int ResolveTagText(AddressTextRequest& request);
    void ApplyBitArea(AddressTextRequest& request);
    int RegisterWithTagText(AddressTextRequest& request, AddressHandle& handle);
    int LookUpRocTag(AddressTextRequest& request);
    bool CompleteRocTag(AddressTextRequest& request, const CString& tagText);
    LRESULT AddHostTag(int32_t host, TagEntry& entry);
    int32_t LowestFreeTagKey(int32_t host) const;
    void MarkTagKey(int32_t host, int32_t key, int32_t flag);
    bool UnregisterTagAddress(const DeviceAddress& address);
    bool LoadTagFile(const CString& path, TagDocument& document);
    CString ProjectFolderAndName(CString& name) const;
    // The selected project folder joined with the project name, the base of the tag file names; empty
    // while no project is named.
    CString ProjectPathBase() const;
    // The project's tag file of a ROC host; empty while no project is named.
    CString RocHostTagFile(int32_t host) const;
    void OpenHostTagFiles(const CString& base);
    void OpenRocHostFiles(const CString& base);
    // The host number of the reloaded file, -1 when the text names none or the file did not load.
    int32_t ReloadHostDocument(const CString& hostText);
    void DropVanishedTags(int32_t host);
    static void RenameTag(TagEntry& entry, const CString& oldName, const CString& newName);
    // Browser edits
    LRESULT ApplyBrowserEdits(DeviceBrowserRequest& request, bool subHost);
    ReferenceFilter MakeReferenceFilter(const DeviceBrowserRequest& request) const;
    bool UsesGoAlong(uint32_t kind, const CObjectGroupList* list, const ReferenceFilter& filter) const;
    bool PassesReferenceFilter(AddressHandle handle, const ReferenceFilter& filter) const;
    bool IsLibraryScreen(uint32_t kind) const;
    int CanAddressGo(AddressHandle handle) const;
    void MarkDeletedAddress(const BrowserAddressEntry& entry);
    AddressHandle FindSameAddress(const DeviceAddress& address, bool subHost) const;
    void MarkReplacedAddress(BrowserAddressEntry& entry, const DeviceBrowserRequest& request,
                             const ReferenceFilter& filter);
    void MoveReplacedUses(const DeviceBrowserRequest& request, const ReferenceFilter& filter,
                          CDWordArray& movedKinds);
    // Moves the uses of every usage kind the filter lets go along (library screens never) and notes
    // each moved kind once.
    void MoveUsesAlong(AddressHandle from, AddressHandle to, const ReferenceFilter& filter,
                       CDWordArray& movedKinds);
    LRESULT ApplyEntryEdit(BrowserAddressEntry& entry, bool subHost, LRESULT answer);
    void ApplyTagText(CMap<AddressHandle, AddressHandle, CString, const CString&>& texts, AddressHandle handle,
                      const CString& text);
    void NotifyReplacements(const CDWordArray& movedKinds, int32_t filterMode);
    bool ParseStartText(const CString& text, DeviceAddress& address);
    bool BlockFits(DeviceAddress first, DeviceAddress second, uint32_t count);
    int MoveBrowserEntry(const CString& sourceText, const DeviceAddress& destination,
                         const CString& destinationText, DeviceBrowserRequest& request);
    // Device data and the exchange
    CString ProjectFolder() const;
    void DeleteLegacyFiles();
    void MapControllerDevice(DeviceAddress& address) const;
    bool FitsProject(DeviceAddress& address);
    LRESULT ApplyDeviceFile(DeviceFileRecord& record, ScreenKeyMemo& screens);
    void TakeOverForeignAddresses(DeviceFileRecord& record, ScreenKeyMemo& screens);
    int TakeOverUses(AddressHandle handle, const AddressUseRecord& entry, ScreenKeyMemo& screens);
    CString ExchangeFile(LPCSTR name) const;
    bool ExchangePeerRunning() const;
    DeviceAddress ItemAddress(const DeviceAllocationEntry& item) const;
    void ApplyUpdateItem(DeviceAllocationEntry& item);
    void RegisterItemAddress(const DeviceAllocationEntry& item);
    bool ReadReplacementList(const CString& path, LPCSTR onlineElement,
                             std::vector<DeviceAllocationEntry>& items) const;
    void ApplyDeviceReplacement(const DeviceAllocationEntry& old, const DeviceAllocationEntry& replacement);
    static void MoveTagText(CMap<AddressHandle, AddressHandle, CString, const CString&>& texts,
                            AddressHandle from, AddressHandle to);

    const DeviceManagerSeriesTable& m_series;
    // Scope counters by kind 0 to 8 (5 is no kind).
    std::array<int32_t, 9> m_scopes{};
    CMapStringToString m_PendingComments;
    int32_t m_ModifiedFlag = 0;
    // The uses the last take-over could not keep: under devices the project lacks, or of screens it
    // does not hold.
    int32_t m_StateFlag = 0;
    int32_t m_CurrentHost = 0;
    int32_t m_TakeOverMode = 0;
    int32_t m_TagEditorShown = 0;
    int32_t m_SuspendFlag = 0;
    int32_t m_TagFileKind = 0;
    AddressSettings m_settings;
    CString m_filterSymbol; // the symbol of the devices of filter kind 11

    DeviceTable m_Devices;
    DisplayRuleTable m_DisplayRules;
    AddressRegistry m_registry;
    AddressReferences m_AddressReferences;
    CMap<AddressHandle, AddressHandle, CString, const CString&> m_TagNames;
    CMap<AddressHandle, AddressHandle, CString, const CString&> m_TagComments;
    CMap<AddressHandle, AddressHandle, AddressHandle, AddressHandle> m_AddressAliases;
    CMap<AddressHandle, AddressHandle, CString, const CString&> m_RocAddressTexts;
    ControllerTagTable m_ControllerTags;
    RocTagTable m_RocTagTable;
    TagDocumentTable m_TagDocuments;
    DeviceDataTables m_DeviceData; // host and internal tags bound to no address, foreign addresses
    DeviceTable m_SubHostDevices;
    AddressRegistry m_SubHostRegistry;
    CMap<AddressHandle, AddressHandle, CString, const CString&> m_SubHostLabels;
    // The names of screen objects' uses by usage kind and object number.
    std::map<uint32_t, std::map<uint16_t, CString>> m_ItemNames;
    mutable std::unique_ptr<ProjectSettings> m_projectSettings;
    bool m_comInitialised = false;
    std::unique_ptr<TagReadings> m_tags;
    AddressParser m_parser;
    AddressFormatter m_formatter;
    MappedSlotTable m_slotTable;

    DECLARE_MESSAGE_MAP()
};
