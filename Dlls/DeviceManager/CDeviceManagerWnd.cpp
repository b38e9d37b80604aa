/*
 * Receives the device manager's requests as window messages, gives them their contract numbers,
 * dispatches them through one message map and answers the ones that touch only small state.
 * WindowProc is the way in for outside requests; SendOwn is the shortcut for requests of the
 * window to itself. Handlers share the member tables, the scope counters and the modified flag,
 * which the suspend flag freezes. Initialize must come before any request, since it creates the
 * window and starts COM for the tag files; Unregister and the destructor both empty the tables,
 * and the destructor ends COM last.
 */
#include "CDeviceManagerWnd.h"

#include <objbase.h>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DialogLibrary/DialogLibraryMessages.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "MessageParam.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SerializerSeries.h"
#include "SlotTable.h"
#include "SlotTableView.h"

// The entries are contract numbers, because WindowProc has already translated the series' number
// when the map is searched. A new request needs its entry here as well as its declaration in the
// class. The WM_DM_IGNORED entries are listed on purpose: they reach OnIgnored and are answered 1,
// where a number without an entry would fall through to the base class.
BEGIN_MESSAGE_MAP(CDeviceManagerWnd, CComponentWnd)
ON_MESSAGE(WM_DM_OPEN, OnOpen)
ON_MESSAGE(WM_DM_TAKE_OVER_DEVICE_FILE, OnTakeOverDeviceFile)
ON_MESSAGE(WM_DM_IMPORT_LEGACY_DEVICES, OnImportLegacyDevices)
ON_MESSAGE(WM_DM_MERGE_DEVICE_TAG_DATA, OnMergeDeviceTagData)
ON_MESSAGE(WM_DM_UPDATE_DEVICE, OnUpdateDevice)
ON_MESSAGE(WM_DM_REPLACE_DEVICE, OnReplaceDevice)
ON_MESSAGE(WM_DM_APPLY_OFFLINE_REPLACEMENT, OnApplyOfflineReplacement)
ON_MESSAGE(WM_DM_REFRESH_CROSS_REFERENCE, OnRefreshCrossReference)
ON_MESSAGE(WM_DM_SHOW_DEVICE_TYPE, OnShowDeviceType)
ON_MESSAGE(WM_DM_APPLY_BROWSER_EDITS, OnApplyBrowserEdits)
ON_MESSAGE(WM_DM_SUBHOST_APPLY_BROWSER_EDITS, OnSubHostApplyBrowserEdits)
ON_MESSAGE(WM_DM_APPLY_ADDRESS_LIST_FILE, OnApplyAddressListFile)
ON_MESSAGE(WM_DM_MOVE_ADDRESS_BLOCK, OnMoveAddressBlock)
ON_MESSAGE(WM_DM_ENTER_SCOPE, OnEnterScope)
ON_MESSAGE(WM_DM_LEAVE_SCOPE, OnLeaveScope)
ON_MESSAGE(WM_DM_PARSE_ADDRESS_RECORD, OnParseAddressRecord)
ON_MESSAGE(WM_DM_PARSE_ADDRESS_TEXT, OnParseAddressText)
ON_MESSAGE(WM_DM_GET_AREA_INFO, OnGetAreaInfo)
ON_MESSAGE(WM_DM_GET_ADDRESS, OnGetAddress)
ON_MESSAGE(WM_DM_VALIDATE_ADDRESS, OnValidateAddress)
ON_MESSAGE(WM_DM_CHECK_NUMBER_TEXT, OnCheckNumberText)
ON_MESSAGE(WM_DM_GET_DEVICE_UNIT, OnGetDeviceUnit)
ON_MESSAGE(WM_DM_CHECK_ADDRESS_DEVICE, OnCheckAddressDevice)
ON_MESSAGE(WM_DM_NEXT_ADDRESS, OnNextAddress)
ON_MESSAGE(WM_DM_SHOW_ADDRESS_HELP, OnShowAddressHelp)
ON_MESSAGE(WM_DM_GET_ADDRESS_DEVICE_UNIT, OnGetAddressDeviceUnit)
ON_MESSAGE(WM_DM_ADD_ADDRESS_USE, OnAddAddressUse)
ON_MESSAGE(WM_DM_REMOVE_ADDRESS_USE, OnRemoveAddressUse)
ON_MESSAGE(WM_DM_NEXT_ADDRESS_TEXT, OnNextAddressText)
ON_MESSAGE(WM_DM_TAG_NAME_EXISTS, OnTagNameExists)
ON_MESSAGE(WM_DM_RESOLVE_BRACKETED_TAGS, OnResolveBracketedTags)
ON_MESSAGE(WM_DM_CLEAR_TAG_EDITOR_SHOWN, OnClearTagEditorShown)
ON_MESSAGE(WM_DM_IS_FOREIGN_ADDRESS, OnIsForeignAddress)
ON_MESSAGE(WM_DM_FILL_BROWSER_REQUEST, OnFillBrowserRequest)
ON_MESSAGE(WM_DM_IS_ADDRESS_IN_USE, OnIsAddressInUse)
ON_MESSAGE(WM_DM_FILL_ENTRY_TAG_TEXTS, OnFillEntryTagTexts)
ON_MESSAGE(WM_DM_GET_STATION_COUNT, OnGetStationCount)
ON_MESSAGE(WM_DM_SUSPEND_UPDATES, OnSuspendUpdates)
ON_MESSAGE(WM_DM_RESUME_UPDATES, OnResumeUpdates)
ON_MESSAGE(WM_DM_SET_PROJECT_SETTINGS, OnSetProjectSettings)
ON_MESSAGE(WM_DM_SET_NOTATION, OnSetNotation)
ON_MESSAGE(WM_DM_FORMAT_ADDRESS_TEXT, OnFormatAddressText)
ON_MESSAGE(WM_DM_GET_ADDRESS_TEXT, OnGetAddressText)
ON_MESSAGE(WM_DM_FORMAT_ADDRESS, OnFormatAddress)
ON_MESSAGE(WM_DM_REGISTER_ADDRESS, OnRegisterAddress)
ON_MESSAGE(WM_DM_ADD_OBJECT_ADDRESS_USE, OnAddObjectAddressUse)
ON_MESSAGE(WM_DM_ADD_OBJECT_ADDRESS_USES, OnAddObjectAddressUses)
ON_MESSAGE(WM_DM_REMOVE_OBJECT_ADDRESS_USE, OnRemoveObjectAddressUse)
ON_MESSAGE(WM_DM_PREVIOUS_ADDRESS, OnPreviousAddress)
ON_MESSAGE(WM_DM_NEXT_BIT, OnNextBit)
ON_MESSAGE(WM_DM_PREVIOUS_BIT, OnPreviousBit)
ON_MESSAGE(WM_DM_GET_MODIFIED, OnGetModified)
ON_MESSAGE(WM_DM_SET_MODIFIED, OnSetModified)
ON_MESSAGE(WM_DM_COLLECT_DEVICE_DATA, OnCollectDeviceData)
ON_MESSAGE(WM_DM_SET_OBJECT_NUMBERS, OnSetObjectNumbers)
ON_MESSAGE(WM_DM_STEP_STATION, OnStepStation)
ON_MESSAGE(WM_DM_CAN_STEP_ADDRESS, OnCanStepAddress)
ON_MESSAGE(WM_DM_IMPORT_ADDRESS_LIST, OnImportAddressList)
ON_MESSAGE(WM_DM_EXPORT_ADDRESS_LIST, OnExportAddressList)
ON_MESSAGE(WM_DM_SET_TAKEOVER_MODE, OnSetTakeOverMode)
ON_MESSAGE(WM_DM_GET_STATE_FLAG, OnGetStateFlag)
ON_MESSAGE(WM_DM_LIST_ALL_ADDRESSES, OnListAllAddresses)
ON_MESSAGE(WM_DM_STEP_ADDRESS, OnStepAddress)
ON_MESSAGE(WM_DM_GET_DEVICE_RADIX, OnGetDeviceRadix)
ON_MESSAGE(WM_DM_GET_HOST_NUMBER, OnGetHostNumber)
ON_MESSAGE(WM_DM_SET_HOST_NUMBER, OnSetHostNumber)
ON_MESSAGE(WM_DM_LIST_DEVICES, OnListDevices)
ON_MESSAGE(WM_DM_LIST_FOLLOWING_ADDRESSES, OnListFollowingAddresses)
ON_MESSAGE(WM_DM_LIST_USED_ADDRESSES, OnListUsedAddresses)
ON_MESSAGE(WM_DM_COLLECT_STATIONS, OnCollectStations)
ON_MESSAGE(WM_DM_GET_DISPLAY_RULES, OnGetDisplayRules)
ON_MESSAGE(WM_DM_LIST_ADDRESS_TEXTS, OnListAddressTexts)
ON_MESSAGE(WM_DM_RELEASE_ADDRESS, OnReleaseAddress)
ON_MESSAGE(WM_DM_PARSE_AND_REGISTER, OnParseAndRegister)
ON_MESSAGE(WM_DM_IMPORT_TAG_LIST, OnImportTagList)
ON_MESSAGE(WM_DM_EXPORT_TAG_LIST, OnExportTagList)
ON_MESSAGE(WM_DM_GET_ADDRESS_COMMENT, OnGetAddressComment)
ON_MESSAGE(WM_DM_NEXT_STATION, OnNextStation)
ON_MESSAGE(WM_DM_PREVIOUS_STATION, OnPreviousStation)
ON_MESSAGE(WM_DM_STEP_ADDRESS_FORWARD, OnStepAddressForward)
ON_MESSAGE(WM_DM_CLEAR_ADDRESS_USES, OnClearAddressUses)
ON_MESSAGE(WM_DM_REBUILD_REFERENCE_LINES, OnRebuildReferenceLines)
ON_MESSAGE(WM_DM_GET_ADDRESS_LIMIT, OnGetAddressLimit)
ON_MESSAGE(WM_DM_IS_AT_ADDRESS_LIMIT, OnIsAtAddressLimit)
ON_MESSAGE(WM_DM_GET_BROWSER_DEVICES, OnGetBrowserDevices)
ON_MESSAGE(WM_DM_GET_BROWSER_SCREEN_DEVICES, OnGetBrowserScreenDevices)
ON_MESSAGE(WM_DM_TO_DISPLAY_NOTATION, OnToDisplayNotation)
ON_MESSAGE(WM_DM_FROM_DISPLAY_NOTATION, OnFromDisplayNotation)
ON_MESSAGE(WM_DM_GET_DEVICE_ACCESS, OnGetDeviceAccess)
ON_MESSAGE(WM_DM_SUBHOST_OPEN, OnSubHostOpen)
ON_MESSAGE(WM_DM_SUBHOST_FORMAT_ADDRESS, OnSubHostFormatAddress)
ON_MESSAGE(WM_DM_SUBHOST_FILL_BROWSER_REQUEST, OnSubHostFillBrowserRequest)
ON_MESSAGE(WM_DM_SUBHOST_REGISTER_ADDRESS, OnSubHostRegisterAddress)
ON_MESSAGE(WM_DM_SUBHOST_CLEAR, OnSubHostClear)
ON_MESSAGE(WM_DM_IGNORED_1134, OnIgnored)
ON_MESSAGE(WM_DM_SUBHOST_GET_ADDRESS, OnSubHostGetAddress)
ON_MESSAGE(WM_DM_SUBHOST_GET_DEVICE_UNIT, OnSubHostGetDeviceUnit)
ON_MESSAGE(WM_DM_SUBHOST_CHECK_ADDRESS, OnSubHostCheckAddress)
ON_MESSAGE(WM_DM_SET_LINK_AREA_SIZES, OnSetLinkAreaSizes)
ON_MESSAGE(WM_DM_CHECK_LINK_AREA_ADDRESSES, OnCheckLinkAreaAddresses)
ON_MESSAGE(WM_DM_SUBHOST_GET_ADDRESS_LIMIT, OnSubHostGetAddressLimit)
ON_MESSAGE(WM_DM_SUBHOST_NEXT_ADDRESS, OnSubHostNextAddress)
ON_MESSAGE(WM_DM_SUBHOST_PREVIOUS_ADDRESS, OnSubHostPreviousAddress)
ON_MESSAGE(WM_DM_SUBHOST_NEXT_STATION, OnSubHostNextStation)
ON_MESSAGE(WM_DM_SUBHOST_PREVIOUS_STATION, OnSubHostPreviousStation)
ON_MESSAGE(WM_DM_SUBHOST_NEXT_BIT, OnSubHostNextBit)
ON_MESSAGE(WM_DM_SUBHOST_PREVIOUS_BIT, OnSubHostPreviousBit)
ON_MESSAGE(WM_DM_SUBHOST_VALIDATE, OnSubHostValidate)
ON_MESSAGE(WM_DM_SET_SUBHOST_RADIX, OnSetSubHostRadix)
ON_MESSAGE(WM_DM_FORMAT_ADDRESS_COMPACT, OnFormatAddressCompact)
ON_MESSAGE(WM_DM_LIST_DEVICES_FOR_BROWSER, OnListDevicesForBrowser)
ON_MESSAGE(WM_DM_GET_TAG_NAME, OnGetTagName)
ON_MESSAGE(WM_DM_SET_ADDRESS_STATIONS, OnSetAddressStations)
ON_MESSAGE(WM_DM_CLEAR_ADDRESS_STATIONS, OnClearAddressStations)
ON_MESSAGE(WM_DM_IGNORED_1154, OnIgnored)
ON_MESSAGE(WM_DM_IGNORED_1155, OnIgnored)
ON_MESSAGE(WM_DM_GET_PERMIT_NO_SPACE, OnGetPermitNoSpace)
ON_MESSAGE(WM_DM_GET_DEVICE_DIGIT_COUNT, OnGetDeviceDigitCount)
ON_MESSAGE(WM_DM_GET_DEVICE_ADDRESS_KIND, OnGetDeviceAddressKind)
ON_MESSAGE(WM_DM_GET_DEVICE_KIND, OnGetDeviceKind)
ON_MESSAGE(WM_DM_CHECK_LINK_AREA_LIMIT, OnCheckLinkAreaLimit)
ON_MESSAGE(WM_DM_TAG_ADDRESS_MODE, OnTagAddressMode)
ON_MESSAGE(WM_DM_CHECK_CONTROLLER_TAG, OnCheckControllerTag)
ON_MESSAGE(WM_DM_CHECK_TAG_DEVICE_USE, OnCheckTagDeviceUse)
ON_MESSAGE(WM_DM_SET_TAG_PROTOCOL_KIND, OnSetTagProtocolKind)
ON_MESSAGE(WM_DM_GET_TAG_PROTOCOL_KIND, OnGetTagProtocolKind)
ON_MESSAGE(WM_DM_SET_TAG_PROTOCOL_KIND_B, OnSetTagProtocolKindB)
ON_MESSAGE(WM_DM_NORMALIZE_ADDRESS_NUMBER, OnNormalizeAddressNumber)
ON_MESSAGE(WM_DM_IGNORED_1214, OnIgnored)
ON_MESSAGE(WM_DM_MARK_MODIFIED, OnMarkModified)
ON_MESSAGE(WM_DM_REQUEST_LEGACY_DEVICE_FILE, OnRequestLegacyDeviceFile)
ON_MESSAGE(WM_DM_GET_TAG_EDITOR_SHOWN, OnGetTagEditorShown)
ON_MESSAGE(WM_DM_FIND_TAG, OnFindTag)
ON_MESSAGE(WM_DM_ADD_HOST_TAG, OnAddHostTag)
ON_MESSAGE(WM_DM_SET_TAG_RECORD, OnSetTagRecord)
ON_MESSAGE(WM_DM_GET_HOST_TAG_LIST, OnGetHostTagList)
ON_MESSAGE(WM_DM_TEST_OR_RELEASE_HOST_TAGS, OnTestOrReleaseHostTags)
ON_MESSAGE(WM_DM_GET_LISTED_TAG, OnGetListedTag)
ON_MESSAGE(WM_DM_SORT_HOST_TAGS, OnSortHostTags)
ON_MESSAGE(WM_DM_REGISTER_ROC_TAG, OnRegisterRocTag)
ON_MESSAGE(WM_DM_FIND_ROC_TAG, OnFindRocTag)
ON_MESSAGE(WM_DM_CHECK_DEVICE_READABLE, OnCheckDeviceReadable)
ON_MESSAGE(WM_DM_OPEN_TAG_FILE, OnOpenTagFile)
ON_MESSAGE(WM_DM_GET_HOST_TAG_DOCUMENT, OnGetHostTagDocument)
ON_MESSAGE(WM_DM_GET_ROC_HOST_DOCUMENT, OnGetRocHostDocument)
ON_MESSAGE(WM_DM_DROP_ROC_HOST_DOCUMENT, OnDropRocHostDocument)
ON_MESSAGE(WM_DM_GET_ROC_DEFAULT_DOCUMENT, OnGetRocDefaultDocument)
ON_MESSAGE(WM_DM_LOAD_ROC_TAGS, OnLoadRocTags)
ON_MESSAGE(WM_DM_RELOAD_HOST_TAG_FILE, OnReloadHostTagFile)
ON_MESSAGE(WM_DM_RENAME_HOST_TAGS, OnRenameHostTags)
END_MESSAGE_MAP()

namespace
{
bool IsScopeKind(WPARAM kind)
{
    // WPARAM is unsigned, so a negative kind arrives as a huge number and fails the upper bound
    // too. 8 passes, 5 and 9 are refused; this bound must follow the size of m_scopes.
    return kind <= 8 && kind != 5;
}
} // namespace

// The helpers are built on m_TagDocuments, m_Devices and m_settings, so those members must stay
// declared ahead of m_tags, m_parser and m_formatter: the declaration order decides construction,
// not the order written here. The tag readings receive this window while the parser and the
// formatter do not exist yet. The path lambda asks for the project path at the time of use, so a
// later change of project is followed.
CDeviceManagerWnd::CDeviceManagerWnd(const DeviceManagerSeriesTable& series)
    : m_series(series),
      m_tags(std::make_unique<ControllerTagReadings>(
          *this, std::make_unique<HostTagFileDocuments>([this] { return ProjectPathBase(); }, m_TagDocuments))),
      m_parser(m_Devices, m_settings, [this](CString& text) { return FromDisplayNotation(text); }),
      m_formatter(m_settings)
{
    // The bucket count has to be set while the maps are empty, since a key's bucket depends on it.
    // These maps are keyed by address handle and get the registry's own bucket count.
    m_TagNames.InitHashTable(AddressRegistry::kBuckets);
    m_TagComments.InitHashTable(AddressRegistry::kBuckets);
    m_RocAddressTexts.InitHashTable(AddressRegistry::kBuckets);
}

CDeviceManagerWnd::~CDeviceManagerWnd()
{
    // Repeats the work of Unregister for a window that was never unregistered; on tables already
    // emptied it changes nothing.
    FreeTables();
    m_tags.reset(); // its documents go while COM is still there
    // The documents are COM objects: they go before the apartment does.
    m_TagDocuments.Clear();
    // Members are destroyed after this body has run, thus after COM has ended, which is why the
    // document holders are emptied by hand above. Without a successful CoInitialize the call must
    // be left out, or it would take back an initialisation that belongs to other code on the
    // thread. COM counts per thread, so the destructor has to run on the thread that called
    // Initialize.
    if (m_comInitialised)
        CoUninitialize();
}

LRESULT CDeviceManagerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // System messages such as WM_CREATE or WM_DESTROY lie below WM_USER and are no requests:
    // renumbering must not touch them, and they need no slot table.
    if (message < WM_USER)
        return CComponentWnd::WindowProc(message, wParam, lParam);
    // The series' numbering comes first: a moved number reaches its request, an unanswered one gets 0.
    uint32_t request = message;
    // Route changes the number in place, so everything below must use request and no longer
    // message. A series without a routing table keeps the contract numbers as they come.
    if (m_series.messages != nullptr && !m_series.messages->Route(request))
        return 0;
    // Lives until the return, so it also covers the messages a handler sends while it works.
    SlotTableView held(m_slotTable.Table());
    return CComponentWnd::WindowProc(request, wParam, lParam);
}

// A request of the window to itself names the contract message, whatever number the series gives it.
LRESULT CDeviceManagerWnd::SendOwn(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Calls the base class directly, because the number is already a contract number: passing it
    // through this class's WindowProc would translate it a second time and could reach another
    // handler or none. The handler runs before this returns, and its answer is the result.
    return CComponentWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDeviceManagerWnd::AskCurrentSerializer(UINT request, WPARAM wParam, LPARAM lParam) const
{
    // A series without a row table uses the contract number unchanged. With a table, NumberOf
    // gives the number to send, and 0 stands for a request that this serializer does not know.
    const SerializerSeries* rows = m_series.currentSerializer;
    const UINT number = rows != nullptr ? rows->NumberOf(request) : request;
    return number == 0 ? 0 : SendToSlot(SLOT_CURRENT_SERIALIZER, number, wParam, lParam);
}

int CDeviceManagerWnd::Initialize()
{
    // The test for an existing window comes first, so a second call returns before it creates
    // anything or raises the COM count again.
    if (GetSafeHwnd() != nullptr || !Create(SLOT_DEVICE_MANAGER))
        return 0;
    // The tag files and the parameter files of the outside programs are read through COM.
    m_comInitialised = SUCCEEDED(CoInitialize(nullptr));
    return 1;
}

// Also takes the window out of the slot table, so that no handle of a freed library stays there.
LRESULT CDeviceManagerWnd::Unregister()
{
    // COM stays initialised here; the destructor ends it, after the last document holder is gone.
    FreeTables();
    return CComponentWnd::Unregister();
}

// Shared by Unregister and the destructor, so it has to bear being run twice. The modified flag,
// the settings and the current host are left as they are.
void CDeviceManagerWnd::FreeTables()
{
    m_Devices.RemoveAll();
    m_registry.RemoveAll();
    m_AddressReferences.RemoveAll();
    m_TagComments.RemoveAll();
    m_DeviceData.RemoveAll();
    m_TagNames.RemoveAll();
    m_PendingComments.RemoveAll();
    m_DisplayRules.clear();
    m_RocAddressTexts.RemoveAll();
    m_SubHostDevices.RemoveAll();
    m_SubHostRegistry.RemoveAll();
    m_ItemNames.clear();
    // The tag readings were built over m_TagDocuments, so they let go of their documents before
    // that table is cleared.
    if (m_tags)
        m_tags->ReleaseDocuments();
    m_TagDocuments.Clear();
}

// Scopes

LRESULT CDeviceManagerWnd::OnEnterScope(WPARAM wParam, LPARAM)
{
    if (!IsScopeKind(wParam))
        return 0;
    // A counter and not a flag, so that scopes of one kind can nest: two enters need two leaves
    // before the kind counts as closed.
    ++m_scopes[wParam];
    return 1;
}

// Closes one level of a scope and, at the outermost level, drops what was gathered for it. With a
// dialog entered twice, the first leave brings the counter from 2 to 1 and keeps the pending
// comments; the second brings it to 0 and discards them.
LRESULT CDeviceManagerWnd::OnLeaveScope(WPARAM wParam, LPARAM)
{
    if (!IsScopeKind(wParam))
        return 0;
    --m_scopes[wParam];
    // The pending comments belong to the open dialog; kept longer, they would show up in the next
    // one.
    if (m_scopes[wParam] <= 0 && wParam == DM_SCOPE_DIALOG)
        m_PendingComments.RemoveAll();
    // Address aliases hold for one device replacement, so a later replacement starts with an empty
    // map.
    if (m_scopes[wParam] <= 0 && wParam == DM_SCOPE_DEVICE_REPLACEMENT)
        m_AddressAliases.RemoveAll();
    return 1;
}

// Small state

void CDeviceManagerWnd::SetModified(int32_t value)
{
    // While updates are suspended, setting and clearing are both dropped, not queued: with the
    // flag at 0, a mark made during the suspension still leaves 0 after the resume.
    if (m_SuspendFlag == 0)
        m_ModifiedFlag = value;
}

// Answers through the pointer in lParam; the result is 1 even when there is no pointer and nothing
// was written.
LRESULT CDeviceManagerWnd::OnGetModified(WPARAM, LPARAM lParam)
{
    if (auto* out = ParamAs<int32_t>(lParam))
        *out = m_ModifiedFlag;
    return 1;
}

// Here lParam is the value itself, not a pointer as in OnGetModified.
LRESULT CDeviceManagerWnd::OnSetModified(WPARAM, LPARAM lParam)
{
    SetModified(static_cast<int32_t>(lParam));
    return 1;
}

LRESULT CDeviceManagerWnd::OnMarkModified(WPARAM, LPARAM)
{
    SetModified(1);
    return 1;
}

LRESULT CDeviceManagerWnd::OnSuspendUpdates(WPARAM, LPARAM)
{
    // A plain flag, unlike the scope counters: one resume ends the suspension however many
    // suspends came before it.
    m_SuspendFlag = 1;
    return 1;
}

LRESULT CDeviceManagerWnd::OnResumeUpdates(WPARAM, LPARAM)
{
    m_SuspendFlag = 0;
    return 1;
}

LRESULT CDeviceManagerWnd::OnGetStateFlag(WPARAM, LPARAM lParam)
{
    if (auto* out = ParamAs<int32_t>(lParam))
        *out = m_StateFlag;
    return 1;
}

LRESULT CDeviceManagerWnd::OnSetTakeOverMode(WPARAM, LPARAM lParam)
{
    if (auto* mode = ParamAs<int32_t>(lParam))
        m_TakeOverMode = *mode;
    return 1;
}

LRESULT CDeviceManagerWnd::OnGetHostNumber(WPARAM, LPARAM lParam)
{
    if (auto* out = ParamAs<int32_t>(lParam))
        *out = m_CurrentHost;
    return 1;
}

LRESULT CDeviceManagerWnd::OnSetHostNumber(WPARAM wParam, LPARAM lParam)
{
    m_CurrentHost = static_cast<int32_t>(lParam);
    // Changing the host normally marks the project modified; a caller that passes
    // DM_HOST_NUMBER_KEEP_MODIFIED sets the number without that. The mark goes through SetModified
    // in the end, so a suspension holds it back too.
    if (wParam != DM_HOST_NUMBER_KEEP_MODIFIED)
        SendOwn(WM_DM_SET_MODIFIED, 0, 1);
    return 1;
}

LRESULT CDeviceManagerWnd::OnClearTagEditorShown(WPARAM, LPARAM)
{
    m_TagEditorShown = 0;
    return 1;
}

LRESULT CDeviceManagerWnd::OnGetTagEditorShown(WPARAM, LPARAM lParam)
{
    if (auto* out = ParamAs<int32_t>(lParam))
        *out = m_TagEditorShown;
    return 1;
}

LRESULT CDeviceManagerWnd::OnSetProjectSettings(WPARAM, LPARAM lParam)
{
    // Of the whole settings record only the link flag is taken, as the station mode; without a
    // record the mode stays as it was.
    if (auto* settings = ParamAs<ProjectSettings>(lParam))
        m_settings.m_StationMode = static_cast<int32_t>(settings->m_LinkFlag);
    return 1;
}

LRESULT CDeviceManagerWnd::OnSetNotation(WPARAM wParam, LPARAM)
{
    // The notation is the number in wParam itself and is stored without a range check.
    m_settings.m_Notation = static_cast<int32_t>(wParam);
    return 1;
}

LRESULT CDeviceManagerWnd::OnGetStationCount(WPARAM, LPARAM lParam)
{
    // Both ends count, hence the + 1: stations 0 to 31 give 32. The answer is 16 bits wide, so a
    // caller must pass a uint16_t, and a span of 65536 would wrap to 0.
    if (auto* out = ParamAs<uint16_t>(lParam))
        *out = static_cast<uint16_t>(m_settings.m_StationMax - m_settings.m_StationMin + 1);
    // The result is 0 even on success; the count comes back through the pointer alone.
    return 0;
}

LRESULT CDeviceManagerWnd::OnIsForeignAddress(WPARAM wParam, LPARAM)
{
    // The answer is the result itself, 1 or 0, with no out parameter.
    return m_DeviceData.IsForeign(static_cast<AddressHandle>(wParam)) ? 1 : 0;
}

LRESULT CDeviceManagerWnd::OnIgnored(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CDeviceManagerWnd::OnRequestLegacyDeviceFile(WPARAM, LPARAM)
{
    // The legacy device file comes in the version serializer's device-file record; with no version
    // serializer loaded the request goes nowhere.
    DeviceFileRecord record;
    SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_DEVICE_FILE, 0, reinterpret_cast<LPARAM>(&record));
    return 1;
}

// This request and the two after it share m_TagFileKind and return 0 whether or not a value was
// passed, so the result tells a caller nothing.
LRESULT CDeviceManagerWnd::OnSetTagProtocolKind(WPARAM, LPARAM lParam)
{
    if (auto* kind = ParamAs<int32_t>(lParam))
        m_TagFileKind = *kind;
    return 0;
}

// The out pointer comes in wParam here, while OnSetTagProtocolKind takes its pointer in lParam.
LRESULT CDeviceManagerWnd::OnGetTagProtocolKind(WPARAM wParam, LPARAM)
{
    if (auto* out = reinterpret_cast<int32_t*>(wParam))
        *out = m_TagFileKind;
    return 0;
}

// Sets the same field as OnSetTagProtocolKind and differs in taking the pointer from wParam.
LRESULT CDeviceManagerWnd::OnSetTagProtocolKindB(WPARAM wParam, LPARAM)
{
    if (auto* kind = reinterpret_cast<int32_t*>(wParam))
        m_TagFileKind = *kind;
    return 0;
}

CDeviceManagerWnd::ProjectFacts CDeviceManagerWnd::FetchProjectFacts() const
{
    ProjectFacts facts;
    // With no project manager window the caller gets an empty protocol name and interface code 0.
    if (GetSlotWindow(SLOT_PROJECT_MANAGER) == nullptr)
        return facts;
    // The two narrow answers cost a fraction of a whole settings copy, and a screen load asks this for
    // every address. A project manager without the protocol request (the older series) answers 0: the
    // whole settings are read then.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROTOCOL_NAMES, reinterpret_cast<WPARAM>(&facts.m_ProtocolName),
                   0) != 0)
    {
        // Asked after the name request has been answered, which shows that this project manager
        // knows the narrow requests. Its own result is not checked: unanswered, the code stays 0.
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_BYTE, 0, reinterpret_cast<LPARAM>(&facts.m_CommInterfaceCode));
        return facts;
    }
    // Clears whatever the unanswered request may have left in the name, so that the fallback
    // starts from the defaults.
    facts.m_ProtocolName.Empty();
    // The record outlives the call and keeps the values of the last answer. That is why the fields
    // below are copied only after a non-zero result: otherwise a failed request would hand out old
    // facts as current ones.
    if (!m_projectSettings)
        m_projectSettings = std::make_unique<ProjectSettings>();
    // Without an answer the facts keep their defaults, those of a fresh record.
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0,
                   reinterpret_cast<LPARAM>(m_projectSettings.get())) != 0)
    {
        facts.m_ProtocolName = m_projectSettings->m_ProtocolName;
        facts.m_CommInterfaceCode = m_projectSettings->m_PortKind;
    }
    return facts;
}

int32_t CDeviceManagerWnd::ConversionOperation() const
{
    // The request has two out parameters; the old model is received because the message delivers
    // it, and is not used here. Both are set beforehand, so that an unanswered request yields
    // operation 0, meaning no conversion.
    int32_t oldModel = -1;
    int32_t operation = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_VALUES_2, reinterpret_cast<WPARAM>(&oldModel),
               reinterpret_cast<LPARAM>(&operation));
    return operation;
}
