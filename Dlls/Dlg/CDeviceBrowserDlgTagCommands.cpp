// The browser's commands over the device manager's tables: the address entry (command 5141), which has
// the address parts dialog compose an area's number in its grouped notation; showing the device in the
// external tag editor (command 5218), or the device manager's help when no tag editor is linked; and
// the comment import
// (command 1141): the comments of an address comment file, chosen through the project database and read
// by the device manager, go onto the registered addresses (each asked first, or all at once) and
// register the addresses not yet listed; the edits are handed over as every other edit of the browser is.
#include "CDeviceBrowserDlg.h"

#include <cstdlib>
#include <vector>


#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/DisplayRulesReceiver.h"
#include "Contracts/DialogLibrary/AddressPartsRequest.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceBrowserTagPanel.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
// Yes, or yes to all, or no for this address, or the end of the import.
int AskToReplaceComment(const CString& addressText, bool offerYesToAll)
{
    MonitorItemRecord question;
    question.m_Texts[CONFIRM_TEXT_MESSAGE].Format(MessageText(TXT_MSG_MONITOR_ADDRESS_LISTED),
                                                  static_cast<LPCSTR>(addressText));
    if (!offerYesToAll)
        question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = CONFIRM_DISABLED;
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION, Ptr(question)));
}
constexpr int kAddressField = 1126;
constexpr int kStationField = 5109;
constexpr uint32_t kDecimal = 3;
constexpr int kDeviceKindBox = 5231;
constexpr int kScopeBox = 1129;

CString SelectedLineText(HWND dialog, int box)
{
    const LRESULT line = ::SendDlgItemMessageA(dialog, box, CB_GETCURSEL, 0, 0);
    const LRESULT length = line < 0 ? CB_ERR : ::SendDlgItemMessageA(dialog, box, CB_GETLBTEXTLEN, line, 0);
    if (length < 0)
        return CString();
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::SendDlgItemMessageA(dialog, box, CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

bool IsControllerDevice(int device)
{
    return (device >= 1 && device <= 111) || (device >= 128 && device <= 239);
}

// A copy of the one rule of a device-kind text, taken while the device manager hands its table over.
class RuleOfKind : public DisplayRulesReceiver
{
public:
    explicit RuleOfKind(const CString& kind) : m_kind(kind) {}
    void TakeDisplayRules(const DisplayRuleTable& rules) override
    {
        const auto found = rules.find(std::string(static_cast<LPCSTR>(m_kind)));
        m_found = found != rules.end();
        if (m_found)
            m_rule = found->second;
    }
    bool m_found = false;
    DisplayRule m_rule;

private:
    CString m_kind;
};

// The dialog's three numeric parts and its choice are the rule's four parts, in order.
void DescribeParts(const DisplayRule& rule, AddressPartsRequest& request)
{
    const DisplayPart* parts = rule.m_Parts.data();
    CString* captions[] = {&request.m_PartCaption1, &request.m_PartCaption2, &request.m_PartCaption3};
    uint32_t* maxima[] = {&request.m_PartMaximum1, &request.m_PartMaximum2, &request.m_PartMaximum3};
    uint32_t* bases[] = {&request.m_PartBase1, &request.m_PartBase2, &request.m_PartBase3};
    uint32_t* used[] = {&request.m_Part1Shown, &request.m_Part2Used, &request.m_Part3Used};
    for (int i = 0; i < 3; ++i)
    {
        *captions[i] = parts[i].m_Text;
        *maxima[i] = parts[i].m_ValueB > 0 ? static_cast<uint32_t>(parts[i].m_ValueB) : 0;
        *bases[i] = parts[i].m_RadixCode != 0 ? static_cast<uint32_t>(parts[i].m_RadixCode) : kDecimal;
        *used[i] = parts[i].m_Present != 0 ? 1 : 0;
    }
    request.m_ChoiceCaption = parts[3].m_Text;
    request.m_ChoiceUsed = parts[3].m_Present != 0 ? 1 : 0;
    request.m_Separator1 = static_cast<char>(rule.m_Separators[0]);
    request.m_Separator2 = static_cast<char>(rule.m_Separators[1]);
    request.m_Separator3 = static_cast<char>(rule.m_Separators[2]);
}
} // namespace

void CDeviceBrowserDlg::OnAddressEntry()
{
    const DeviceListEntry* area = SelectedArea();
    if (area == nullptr)
        return;
    RuleOfKind rule(area->m_ExtraText);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DISPLAY_RULES, 0, reinterpret_cast<LPARAM>(static_cast<DisplayRulesReceiver*>(&rule)));
    if (!rule.m_found)
        return;
    AddressPartsRequest request;
    DescribeParts(rule.m_rule, request);
    request.m_AreaText = area->m_Symbol;
    request.m_Title = area->m_DisplayText;
    request.m_DeviceHandle = area->m_DeviceNumber;
    request.m_LowestAddress = area->m_FirstRangeStart > 0 ? static_cast<uint32_t>(area->m_FirstRangeStart) : 0;
    const bool station = m_stationUsed != 0 && IsControllerDevice(area->m_DeviceNumber);
    if (station)
    {
        char text[32] = {};
        ::GetDlgItemTextA(m_hWnd, kStationField, text, sizeof text);
        m_entryStationText = text;
    }
    request.m_PrefixUsed = station ? 1 : 0;
    request.m_PrefixText = m_entryStationText;
    char number[64] = {};
    ::GetDlgItemTextA(m_hWnd, kAddressField, number, sizeof number);
    request.m_AddressNumber = number;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_ADDRESS_PARTS, Ptr(request));
    SetDlgItemText(kAddressField, request.m_AddressNumber);
}

void CDeviceBrowserDlg::OnShowInTagEditor()
{
    const bool tagView = m_displayMode == 2 || m_displayMode == 3;
    // An empty station field is station 0, as the select command composes the tag's text.
    const CString station = StationText();
    if (tagView)
    {
        // The device manager reads the tag view's device out of "station:tag"; a tag it does not know
        // leaves the request's own address, which the tag editor is shown then.
        AddressTextRequest copy(m_request);
        copy.m_AddressText.Format("%s:%s", static_cast<LPCSTR>(station),
                                  m_tagPanel != nullptr ? static_cast<LPCSTR>(m_tagPanel->ChosenTagName()) : "");
        copy.m_TextKind = m_displayMode;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, Ptr(copy));
        m_current = copy.m_Address;
    }
    const int line = static_cast<int>(::SendDlgItemMessageA(m_hWnd, kDeviceKindBox, CB_GETCURSEL, 0, 0));
    int32_t kind = 0;
    if (line == 1)
        kind = 1;
    else if (line == 0 && tagView)
        kind = m_displayMode;
    if (!tagView)
        if (const DeviceListEntry* area = SelectedArea())
            m_current.m_DeviceNumber = area->m_DeviceNumber;
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
    // The tag files' folder is named only while the project is linked to the tag editor.
    const bool linked = !settings.m_field114.IsEmpty();
    if (!linked)
    {
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_ADDRESS_HELP, DM_ADDRESS_HELP_MODE, 0);
        return;
    }
    BrowserAddressEntry entry;
    entry.m_Address = m_current;
    entry.m_Address.m_AddressKind = kind;
    if (kind == 2 || kind == 3)
    {
        // The tag editor names a tag protocol's device by its station, in decimal whatever the radix.
        int32_t device = static_cast<int32_t>(std::strtol(station, nullptr, 10));
        entry.m_TagName = "PLCDEVICE";
        entry.m_DeviceText = SelectedLineText(m_hWnd, kScopeBox);
        SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, Ptr(kind), Ptr(device));
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_DEVICE_TYPE, Ptr(entry), Ptr(device));
        return;
    }
    SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_SHOW_DEVICE_TYPE, Ptr(entry), 0);
}

void CDeviceBrowserDlg::OnImportComments()
{
    CString file;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_CHOOSE_COMMENT_FILE, 0, Ptr(file)) != 1)
        return;
    OwnedPtrArray<BrowserAddressEntry> read;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IMPORT_ADDRESS_LIST, Ptr(file), Ptr(read));
    int answer = IDYES;
    for (int i = 0; i < read.GetSize() && answer != IDCANCEL; ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(read[i]);
        if (entry == nullptr)
            continue;
        if (entry->m_Address.m_DeviceNumber == 0)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_BROWSER_IMPORT_NO_AREA), nullptr, MB_OK, 0);
            continue;
        }
        const int registered = FindEntryByAddressText(entry->m_AddressText, 0);
        if (registered >= 0)
        {
            if (answer != CONFIRM_YES_TO_ALL)
            {
                answer = AskToReplaceComment(entry->m_AddressText, read.GetSize() > 1);
                if (answer == IDNO)
                    continue;
                // Cancelled: what was taken so far stays and shows, and nothing is handed over.
                if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
                {
                    RefillUsageListFiltered();
                    return;
                }
            }
            SetEntryComment(*static_cast<BrowserAddressEntry*>(m_request.m_Addresses[registered]), entry->m_Comment);
            continue;
        }
        auto* added = new BrowserAddressEntry;
        added->m_StateBits = BrowserAddressEntry::kNewAddress;
        added->m_Unit = entry->m_Unit;
        added->m_Address = entry->m_Address;
        added->m_Comment = entry->m_Comment;
        added->m_AddressText = entry->m_AddressText;
        added->m_DeviceText = entry->m_DeviceText;
        m_request.m_Addresses.Add(added);
        m_modified = 1;
    }
    RefillUsageListFiltered();
    HandOver();
    UpdateListButtons();
}
