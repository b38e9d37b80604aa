/*
 * Drives the page's dialog: it copies the project record into the controls, keeps dependent
 * controls in step while the user clicks, and leaves checking and writing back to OnApply and
 * OnOK. The constructor fetches the address texts before a window exists; OnInitDialog then fills
 * the controls and runs the Rule methods, which read ticks back from the controls and so must
 * follow the filling. OnCommand runs the same rules after a click. Project database, device
 * manager and sound manager are reached by messages whose results come back through pointers. The
 * chosen view lives in m_details and travels through the record's m_ShowDetails when the page is
 * left and entered again.
 */
#include "ProjectSettings/CSystemPPage.h"

#include <commctrl.h>

#include <cstdlib>
#include <utility>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/HostKinds.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

// Creation by runtime class uses the default constructor, which leaves m_record null.
// OnInitDialog, OnSetActive and OnKillActive test for that before touching the record.
IMPLEMENT_DYNCREATE(CSystemPPage, CPropertyPage)

// The four addresses in the order they are checked. The operation control address 1135 is browsed and
// checked as a bit address (kind 2) but registered as the word the panel reads it from (kind 6).
const CSystemPPage::Address CSystemPPage::kAddresses[4] = {
    {IDC_SYS_ADDRESS_1135, IDC_SYS_BROWSE_1040, IDC_SYS_CHECK_1012, 2, 6, &ProjectSettings::m_Addr80},
    {IDC_SYS_ADDRESS_1132, IDC_SYS_BROWSE_1133, IDC_SYS_CHECK_1015, 2, 2, &ProjectSettings::m_Addr56},
    {IDC_SYS_ADDRESS_1134, IDC_SYS_BROWSE_1136, IDC_SYS_CHECK_1019, 5, 5, &ProjectSettings::m_Addr100},
    {IDC_SYS_ADDRESS_5150, IDC_SYS_BROWSE_1137, IDC_SYS_CHECK_5149, 6, 6, &ProjectSettings::m_Addr36},
};

namespace
{
using Steps = GeneralPageSteps;

// These bounds serve both the spin's range and the check in TakeSoundNumber, so the arrows and
// typed input agree.
constexpr int kSoundLowest = 1;
constexpr int kSoundHighest = 1024;
constexpr int kValue1016Highest = 65535;
constexpr int kHostKindNativeTags = 2;
// The host kind whose interlock switch stands without the operation control.
constexpr int kHostKindOwnInterlock = 6;

// The controls the details view shows and hides (list 1302 with its label only where it is offered).
const int kDetailControls[] = {
    IDC_SYS_CHECK_1022,   IDC_SYS_CHECK_1021,      IDC_SYS_CHECK_1001,  IDC_SYS_CHECK_1015,
    IDC_SYS_STATIC_1018,  IDC_SYS_ADDRESS_1132,    IDC_SYS_BROWSE_1133, IDC_SYS_STATIC_1017,
    IDC_SYS_EDIT_1016,    IDC_SYS_SPIN_1360,       IDC_SYS_CHECK_1019,  IDC_SYS_STATIC_1020,
    IDC_SYS_ADDRESS_1134, IDC_SYS_BROWSE_1136,     IDC_SYS_RADIO_5238,  IDC_SYS_CHECK_5149,
    IDC_SYS_BROWSE_1137,  IDC_SYS_ADDRESS_5150,    IDC_SYS_RADIO_5239,  IDC_SYS_LABEL_5242,
    IDC_SYS_SOUND_5240,   IDC_SYS_SOUND_NAME_5243, IDC_SYS_SPIN_1303,   IDC_SYS_SOUND_PICK_1138,
    IDC_SYS_CHECK_5343,   IDC_SYS_LABEL_1101,      IDC_SYS_LIST_1301,   IDC_SYS_CHECK_5123,
    IDC_SYS_CHECK_5278,
};

// The sound number group, which some series' pages do not have.
const int kSoundControls[] = {IDC_SYS_RADIO_5238, IDC_SYS_RADIO_5239,      IDC_SYS_LABEL_5242,    IDC_SYS_SOUND_5240,
                              IDC_SYS_SPIN_1303,  IDC_SYS_SOUND_PICK_1138, IDC_SYS_SOUND_NAME_5243};

// Only exactly 1 counts as on. A record value of 2 or -1 shows as an empty box, and OnOK would
// then store 0 for it.
bool On(int32_t value)
{
    return value == 1;
}

int32_t Flag(bool on)
{
    return on ? 1 : 0;
}

// An index outside the list clears the selection. OnOK reads a list without a selection as 0.
void SetSelection(CWnd& page, int list, int index)
{
    ::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// Refilling also drops the current selection, so SetSelection has to come after this call.
void FillList(CWnd& page, int list, std::initializer_list<int> texts)
{
    ::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_RESETCONTENT, 0, 0);
    for (int text : texts)
        ::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
}

int ListCount(CWnd& page, int list)
{
    return static_cast<int>(::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_GETCOUNT, 0, 0));
}
} // namespace

bool CSystemPPage::HasLaterControls()
{
    return DialogLibraryState::Series().systemPageLaterControls;
}

bool CSystemPPage::HasSoundChoice()
{
    return DialogLibraryState::Series().systemPageSoundChoice;
}

// Rule1281 disables 5149 without removing its tick, so the tick alone would not do for that
// address. With 5149 ticked but 1281 off the result is false, and the address is neither checked
// by OnApply nor registered by OnOK. The other three addresses go by the tick alone.
bool CSystemPPage::IsAddressOn(const Address& address)
{
    if (!Steps::IsChecked(*this, address.check))
        return false;
    return address.check != IDC_SYS_CHECK_5149 || Steps::IsEnabled(*this, address.check);
}

CSystemPPage::CSystemPPage() : CPropertyPage(IDD_SEVA_SYSTEM_PAGE) {}

CSystemPPage::CSystemPPage(ProjectSettings* record) : CPropertyPage(IDD_SEVA_SYSTEM_PAGE), m_record(record)
{
    // No window exists yet, so the texts go into m_addressTexts and OnInitDialog puts them into
    // the edits later.
    LoadFromRecord();
}

CSystemPPage::~CSystemPPage() = default;

// Null when the page has no parent or sits in some other kind of window; callers that use the
// sheet directly test for it.
CProjectSettingPSheet* CSystemPPage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CProjectSettingPSheet))
               ? static_cast<CProjectSettingPSheet*>(parent)
               : nullptr;
}

// In step mode without a page selection the text kind of list 1290 is the model's; the address texts
// of the switches that are on come from their handles.
void CSystemPPage::LoadFromRecord()
{
    if (m_record == nullptr)
        return;
    const bool stepMode = static_cast<int32_t>(m_record->m_OperationCode) == CProjectSettingPSheet::kStepMode;
    if (stepMode && m_record->m_PageSelectionMode == 0)
    {
        // Starts from the record's own value, so a request that writes nothing leaves the list
        // choice as it was. The result goes into the record here already, not only on OK.
        int32_t textKind = m_record->m_List1290;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&textKind));
        m_record->m_List1290 = textKind;
        m_record->m_List1290Copy = textKind;
    }
    // This test is wider than the one above: in step mode a selection mode of 0 or 2 both set it,
    // while only 0 fetches the text kind. Outside step mode it stays false.
    m_stepSwitchesOff = stepMode && m_record->m_PageSelectionMode != 1;
    // Sound numbers start at 1, so a stored 0 is taken as sound 1.
    m_soundNumber = m_record->m_Opt70 == 0 ? 1 : m_record->m_Opt70;
    // The order must match kAddresses, because the loop uses one index for the switch, the handle
    // and the text: 1012, 1015, 1019, then 5149.
    const uint32_t switches[4] = {m_stepSwitchesOff ? 0 : m_record->m_Opt76, m_record->m_Addr56Set,
                                  m_stepSwitchesOff ? 0 : m_record->m_Opt98, m_record->m_Opt34b6};
    // An address whose switch is off is not asked for; its text stays empty and so does its edit.
    for (int i = 0; i < 4; ++i)
        if (switches[i] == 1)
            SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, m_record->*kAddresses[i].handle,
                       reinterpret_cast<LPARAM>(&m_addressTexts[i]));
}

void CSystemPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // UpdateData runs this again, for example from Browse. The handle test makes sure each edit is
    // subclassed once only.
    for (int i = 0; i < 4; ++i)
        if (m_addressEdits[i].GetSafeHwnd() == nullptr)
            if (HWND edit = pDX->PrepareCtrl(kAddresses[i].edit))
                m_addressEdits[i].SubclassWindow(edit);
}

// The order matters here: ranges and limits first, then values and ticks, then the rules that read
// those ticks, and last the view, which shows or hides the finished controls.
BOOL CSystemPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    ProjectSettings& r = *m_record;
    FillList(*this, IDC_SYS_LIST_1290, {TXT_UI_SYSTEM_LIST1290_FIRST, TXT_UI_SYSTEM_LIST1290_SECOND});
    SetSelection(*this, IDC_SYS_LIST_1290, r.m_List1290);
    // The request overwrites the default of 3000 if it is answered. The result is kept in
    // m_screenBound because OnApply checks edit 1288 against the same bound as the spin.
    int32_t bound = kDefaultScreenBound;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0, reinterpret_cast<LPARAM>(&bound));
    m_screenBound = bound;
    Steps::SetSpinRange(*this, IDC_SYS_SPIN_1292, 1, 9999);
    Steps::SetSpinRange(*this, IDC_SYS_SPIN_1294, 0, 9999);
    Steps::SetSpinRange(*this, IDC_SYS_SPIN_1360, 1, kValue1016Highest);
    Steps::SetSpinRange(*this, IDC_SYS_SPIN_1306, 1, 9999);
    Steps::SetSpinRange(*this, IDC_SYS_SPIN_1303, kSoundLowest, kSoundHighest);
    Steps::SetSpinRange(*this, IDC_SYS_SPIN_1289, 0, m_screenBound);
    ::SendDlgItemMessageA(m_hWnd, IDC_SYS_EDIT_1016, EM_LIMITTEXT, 5, 0);
    // Four digits are enough for the limit of 9999 on these values, and five in edit 1016 for
    // 65535. The limit only holds back typing: 99999 still fits edit 1016, so the range is checked
    // again on apply.
    for (int edit : {IDC_SYS_EDIT_1288, IDC_SYS_EDIT_1293, IDC_SYS_EDIT_1291, IDC_SYS_EDIT_1305})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, 4, 0);

    Steps::SetNumber(*this, IDC_SYS_EDIT_1291, r.m_Value1291);
    Steps::SetNumber(*this, IDC_SYS_EDIT_1305, r.m_Value1305);
    Steps::SetNumber(*this, IDC_SYS_EDIT_1293, r.m_Value1293);
    Steps::SetNumber(*this, IDC_SYS_EDIT_1288, r.m_StartScreenNumber);
    CString value1016;
    value1016.Format("%u", r.m_Opt52);
    SetDlgItemText(IDC_SYS_EDIT_1016, value1016);
    // Switches 1284 and 1304 have no field of their own; the value stands for them. A value of 0
    // means off, 5 means on with 5 in the edit.
    Steps::Check(*this, IDC_SYS_CHECK_1284, r.m_Value1291 != 0);
    Steps::Check(*this, IDC_SYS_CHECK_1304, r.m_Value1305 != 0);
    Steps::Check(*this, r.m_Choice1280 == 0 ? IDC_SYS_RADIO_1280 : IDC_SYS_RADIO_1298, true);
    Steps::Check(*this, r.m_Choice1285 == 0 ? IDC_SYS_RADIO_1285 : IDC_SYS_RADIO_1299, true);
    // Some ticks are not plain copies of the record. 1019, 1012 and 1287 start off when
    // m_stepSwitchesOff is set, whatever the record holds, and 1015 needs a value in m_Opt52
    // besides its own switch.
    const std::pair<int, int32_t> boxes[] = {
        {IDC_SYS_CHECK_1013, r.m_Switch1013},
        {IDC_SYS_CHECK_1281, static_cast<int32_t>(r.m_Opt34)},
        {IDC_SYS_CHECK_1286, r.m_Switch1286},
        {IDC_SYS_CHECK_1014, r.m_Switch1014},
        {IDC_SYS_CHECK_1000, r.m_Switch1000},
        {IDC_SYS_CHECK_1019, m_stepSwitchesOff ? 0 : static_cast<int32_t>(r.m_Opt98)},
        {IDC_SYS_CHECK_1021, r.m_Switch1021},
        {IDC_SYS_CHECK_1300, r.m_Switch1300},
        {IDC_SYS_CHECK_1001, r.m_Switch1001},
        {IDC_SYS_CHECK_1022, r.m_Switch1022},
        {IDC_SYS_CHECK_1015, r.m_Opt52 != 0 ? static_cast<int32_t>(r.m_Addr56Set) : 0},
        {IDC_SYS_CHECK_1012, m_stepSwitchesOff ? 0 : static_cast<int32_t>(r.m_Opt76)},
        {IDC_SYS_CHECK_1287, m_stepSwitchesOff ? 0 : r.m_Switch1287},
        {IDC_SYS_CHECK_1295, r.m_Switch1295},
    };
    for (const auto& box : boxes)
        Steps::Check(*this, box.first, On(box.second));
    if (HasSoundChoice())
        Steps::Check(*this, r.m_Opt68 == 1 ? IDC_SYS_RADIO_5239 : IDC_SYS_RADIO_5238, true);
    if (HasSoundChoice() && r.m_Opt68 == 1)
    {
        Steps::SetNumber(*this, IDC_SYS_SOUND_5240, m_soundNumber);
        ShowSoundName(m_soundNumber);
    }
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(kAddresses[i].edit, m_addressTexts[i]);

    Steps::Enable(*this, {IDC_SYS_EDIT_1291, IDC_SYS_SPIN_1292}, Steps::IsChecked(*this, IDC_SYS_CHECK_1284));
    Steps::Enable(*this, {IDC_SYS_EDIT_1305, IDC_SYS_SPIN_1306}, Steps::IsChecked(*this, IDC_SYS_CHECK_1304));
    // These controls stay hidden in both views; ShowDetails does not bring them back.
    Steps::Show(*this,
                {IDC_SYS_HIDDEN_1282, IDC_SYS_HIDDEN_1283, IDC_SYS_LIST_1296, IDC_SYS_HIDDEN_1097,
                 IDC_SYS_HIDDEN_1297, IDC_SYS_HIDDEN_1100},
                false);
    // The rules take their state from the controls, so they have to stand after the loop that sets
    // the ticks.
    Rule1286();
    Rule1015();
    Rule1019();
    Rule1283();
    // Comes after Rule1019 because some host kinds remove the ticks of 1012 and 1019 again.
    ApplyHostKind();
    const bool stepMode = static_cast<int32_t>(r.m_OperationCode) == CProjectSettingPSheet::kStepMode;
    // Stands after the rules and ApplyHostKind, which would otherwise enable these edits again.
    if (stepMode && r.m_PageSelectionMode == 0)
        Steps::Enable(*this,
                      {IDC_SYS_ADDRESS_1135, IDC_SYS_ADDRESS_1132, IDC_SYS_ADDRESS_1134, IDC_SYS_STATIC_1018,
                       IDC_SYS_STATIC_1017},
                      false);
    Steps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2], &m_addressEdits[3]});
    Steps::Check(*this, IDC_SYS_CHECK_5123, On(r.m_Switch5123));
    // m_details is still false here, so list 1302 is filled but stays hidden until ShowDetails
    // below.
    FillLists();
    // Must be set before Rule1281, which reads this tick to enable the address and sound controls.
    Steps::Check(*this, IDC_SYS_CHECK_5149, r.m_Opt34b6 == 1);
    // A series without the later controls gets 1304 cleared, although the record may hold a value
    // for it. OnOK leaves m_Value1305 untouched for such a series, so that value survives.
    if (HasLaterControls())
    {
        Steps::Check(*this, IDC_SYS_CHECK_5278, On(r.m_Switch5278));
        Steps::Check(*this, IDC_SYS_CHECK_5343, On(r.m_Switch5343));
    }
    else
        Steps::Check(*this, IDC_SYS_CHECK_1304, false);
    SetDlgItemText(IDC_SYS_ADDRESS_5150, m_addressTexts[3]);
    // Both rules set 5242, 5240, 1303 and 1138. RuleSoundChoice runs second, so at start radio
    // 5239 decides about them.
    Rule1281();
    RuleSoundChoice();
    m_details = r.m_ShowDetails == 1;
    ShowDetails(m_details);
    return TRUE;
}

// Host kind 2 has no operation control address; kinds 6, 9 and 10 none at all, with 1012 and 1019 off.
void CSystemPPage::ApplyHostKind()
{
    // The request gets the address of a local copy, which keeps the record's own name out of its
    // reach.
    CString hostType = m_record->m_ProtocolName;
    int32_t kind = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_KIND, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&kind));
    m_hostKind = kind;
    const std::initializer_list<int> operationAddress = {IDC_SYS_STATIC_1277, IDC_SYS_ADDRESS_1135,
                                                         IDC_SYS_BROWSE_1040, IDC_SYS_STATIC_1278};
    if (kind == kHostKindNativeTags)
    {
        Steps::Enable(*this, operationAddress, false);
        Steps::Enable(*this, {IDC_SYS_CHECK_1287}, false);
    }
    else if (!HostKindOffersControlAddresses(kind))
    {
        Steps::Enable(*this, {IDC_SYS_CHECK_1287}, true);
        Steps::Enable(*this, operationAddress, false);
        // Disabling alone would not be enough: IsAddressOn looks only at the tick for 1012 and
        // 1019, so a tick left behind would have its address checked and registered. Rule1019 then
        // follows the cleared tick and disables the controls of that address.
        Steps::Check(*this, IDC_SYS_CHECK_1012, false);
        Steps::Check(*this, IDC_SYS_CHECK_1019, false);
        Steps::Enable(*this, {IDC_SYS_CHECK_1012, IDC_SYS_CHECK_1019}, false);
        Rule1019();
    }
    else
    {
        Steps::Enable(*this, {IDC_SYS_CHECK_1287, IDC_SYS_STATIC_1277, IDC_SYS_STATIC_1278}, true);
        Steps::Enable(*this, {IDC_SYS_ADDRESS_1135, IDC_SYS_BROWSE_1040}, false);
    }
    // Has to be last, since it depends on m_hostKind and on the tick and enabling of 1012, which
    // the branches above may just have changed.
    Rule1012();
}

// List 1302 is offered to two protocol families by name, without asking the database. For others
// the description decides: "A;B" offers the list, "A" does not, and neither does an empty
// description.
bool CSystemPPage::HasList1302() const
{
    const CString& hostType = m_record->m_ProtocolName;
    if (hostType.Find("VU DURU") >= 0 || hostType.Find("MODBUS") >= 0)
        return true;
    CString text = hostType;
    CString description;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TEXT, reinterpret_cast<WPARAM>(&text),
               reinterpret_cast<LPARAM>(&description));
    return description.Find(';') >= 0;
}

void CSystemPPage::FillLists()
{
    FillList(*this, IDC_SYS_LIST_1301, {TXT_UI_SYSTEM_LIST1301_FIRST, TXT_UI_SYSTEM_LIST1301_SECOND});
    SetSelection(*this, IDC_SYS_LIST_1301, m_record->m_List1301);
    const bool offered = HasList1302();
    Steps::Show(*this, {IDC_SYS_LIST_1302, IDC_SYS_LABEL_1102}, offered && m_details);
    // List 1302 is left unfilled. With nothing selected in it, OnOK stores 0.
    if (!offered)
        return;
    const CString& hostType = m_record->m_ProtocolName;
    CString text = hostType;
    CString description;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TEXT, reinterpret_cast<WPARAM>(&text),
               reinterpret_cast<LPARAM>(&description));
    // The third entry needs the character 2 anywhere in the description: "0;1;2" gives three
    // entries, "0;1" gives two. The two families known by name get two entries in any case.
    const bool third =
        hostType.Find("VU DURU") < 0 && hostType.Find("MODBUS") < 0 && description.Find('2') >= 0;
    if (third)
        FillList(*this, IDC_SYS_LIST_1302,
                 {TXT_UI_SYSTEM_LIST1302_FIRST, TXT_UI_SYSTEM_LIST1302_SECOND, TXT_UI_SYSTEM_LIST1302_THIRD});
    else
        FillList(*this, IDC_SYS_LIST_1302, {TXT_UI_SYSTEM_LIST1302_FIRST, TXT_UI_SYSTEM_LIST1302_SECOND});
    int index = m_record->m_List1302;
    // The stored index may come from a protocol with a longer list. With two entries a stored 2
    // does not fit, so the model's byte is used: 1 is taken, while 5 does not fit either and ends
    // at 0.
    if (index >= ListCount(*this, IDC_SYS_LIST_1302))
    {
        uint8_t fallback = 0;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_MODEL_BYTE, reinterpret_cast<WPARAM>(&text),
                   reinterpret_cast<LPARAM>(&fallback));
        index = fallback < ListCount(*this, IDC_SYS_LIST_1302) ? fallback : 0;
    }
    SetSelection(*this, IDC_SYS_LIST_1302, index);
}

// Each click replaces the number: onValue when switched on, 0 when switched off. The 0 matters
// because OnOK stores the edit without looking at the tick, and the next opening reads 0 as
// switched off. A number typed earlier is lost by switching off and on.
void CSystemPPage::OnValueSwitch(int check, int edit, int spin, int onValue)
{
    const bool on = Steps::IsChecked(*this, check);
    Steps::SetNumber(*this, edit, on ? onValue : 0);
    Steps::Enable(*this, {edit, spin}, on);
    Rule1286();
}

// 1286 has a meaning only while 1284 or 1304 is on. It is unticked as well as disabled, because
// OnOK stores its tick without asking whether it is enabled.
void CSystemPPage::Rule1286()
{
    const bool either =
        Steps::IsChecked(*this, IDC_SYS_CHECK_1284) || Steps::IsChecked(*this, IDC_SYS_CHECK_1304);
    if (!either)
        Steps::Check(*this, IDC_SYS_CHECK_1286, false);
    Steps::Enable(*this, {IDC_SYS_CHECK_1286}, either);
}

void CSystemPPage::Rule1015()
{
    const bool on = Steps::IsChecked(*this, IDC_SYS_CHECK_1015);
    Steps::Enable(*this,
                  {IDC_SYS_EDIT_1016, IDC_SYS_SPIN_1360, IDC_SYS_STATIC_1018, IDC_SYS_STATIC_1017,
                   IDC_SYS_BROWSE_1133, IDC_SYS_ADDRESS_1132},
                  on);
    // Off always shows 0. On needs at least 1, the lowest value OnApply accepts, so a 0 becomes 1
    // while a loaded 250 stays.
    if (!on)
        SetDlgItemText(IDC_SYS_EDIT_1016, "0");
    else if (Steps::NumberOf(*this, IDC_SYS_EDIT_1016) == 0)
        SetDlgItemText(IDC_SYS_EDIT_1016, "1");
}

// Asks for the enabling too, because ApplyHostKind can disable 1012. Both the click and the start
// of the page come through here.
void CSystemPPage::Rule1012()
{
    const bool on =
        Steps::IsChecked(*this, IDC_SYS_CHECK_1012) && Steps::IsEnabled(*this, IDC_SYS_CHECK_1012);
    if (on)
    {
        Steps::Enable(*this,
                      {IDC_SYS_STATIC_1277, IDC_SYS_ADDRESS_1135, IDC_SYS_BROWSE_1040, IDC_SYS_STATIC_1278,
                       IDC_SYS_CHECK_1287, IDC_SYS_BUTTON_1098, IDC_SYS_CHECK_1001},
                      true);
        return;
    }
    Steps::Enable(*this,
                  {IDC_SYS_STATIC_1277, IDC_SYS_ADDRESS_1135, IDC_SYS_BROWSE_1040, IDC_SYS_STATIC_1278,
                   IDC_SYS_CHECK_1001, IDC_SYS_BUTTON_1098},
                  false);
    // the host kind that offers the interlock without the operation control keeps its tick as well,
    // which the file keeps and a new opening would otherwise clear
    const bool ownInterlock = m_hostKind == kHostKindOwnInterlock;
    // OnOK stores the tick of 1287 as it stands, so it has to go together with the operation
    // control. For host kind 6 the tick stays and the box remains usable although 1012 is off.
    if (!ownInterlock)
        Steps::Check(*this, IDC_SYS_CHECK_1287, false);
    Steps::Enable(*this, {IDC_SYS_CHECK_1287}, ownInterlock);
}

// Button 1283 serves a monochrome display only; a database that does not answer leaves it enabled.
void CSystemPPage::Rule1283()
{
    int32_t colour = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&colour));
    Steps::Enable(*this, {IDC_SYS_HIDDEN_1283}, colour == 0);
}

void CSystemPPage::Rule1019()
{
    Steps::Enable(*this, {IDC_SYS_STATIC_1020, IDC_SYS_ADDRESS_1134, IDC_SYS_BROWSE_1136},
                  Steps::IsChecked(*this, IDC_SYS_CHECK_1019));
}

void CSystemPPage::Rule1281()
{
    const bool on = Steps::IsChecked(*this, IDC_SYS_CHECK_1281);
    Steps::Enable(*this,
                  {IDC_SYS_CHECK_1300, IDC_SYS_CHECK_5149, IDC_SYS_RADIO_5238, IDC_SYS_RADIO_5239,
                   IDC_SYS_SOUND_NAME_5243},
                  on);
    const bool status = Steps::IsChecked(*this, IDC_SYS_CHECK_5149);
    Steps::Enable(*this, {IDC_SYS_LABEL_5242, IDC_SYS_SOUND_5240, IDC_SYS_SPIN_1303, IDC_SYS_SOUND_PICK_1138},
                  status);
    // Reads the enabling of 5149 that was set at the top of this method, so it cannot move before
    // that.
    Rule5149();
}

// Uses the same condition by which IsAddressOn counts this address and OnOK stores m_Opt34b6, so
// the edit is usable exactly when its address will be saved.
void CSystemPPage::Rule5149()
{
    const bool on =
        Steps::IsChecked(*this, IDC_SYS_CHECK_5149) && Steps::IsEnabled(*this, IDC_SYS_CHECK_5149);
    Steps::Enable(*this, {IDC_SYS_BROWSE_1137, IDC_SYS_ADDRESS_5150}, on);
}

void CSystemPPage::RuleSoundChoice()
{
    const bool numbered = Steps::IsChecked(*this, IDC_SYS_RADIO_5239);
    Steps::Enable(*this,
                  {IDC_SYS_LABEL_5242, IDC_SYS_SOUND_5240, IDC_SYS_SPIN_1303, IDC_SYS_SOUND_PICK_1138,
                   IDC_SYS_SOUND_NAME_5243},
                  numbered);
    // The edit is filled from m_soundNumber, the last number taken. Choosing 5238 only disables
    // the group; the number is kept, and OnOK stores it with either radio.
    if (numbered)
    {
        Steps::SetNumber(*this, IDC_SYS_SOUND_5240, m_soundNumber);
        ShowSoundName(m_soundNumber);
    }
    Rule5149();
}

// The name starts empty, so a number for which the sound manager writes nothing clears the old
// name from the page.
void CSystemPPage::ShowSoundName(int number)
{
    CString name;
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SOUND_NAME, static_cast<WPARAM>(number),
               reinterpret_cast<LPARAM>(&name));
    SetDlgItemText(IDC_SYS_SOUND_NAME_5243, name);
}

// Shows the whole group first and then hides what the series lacks. The order cannot be turned
// round, since kDetailControls also contains the sound group, 5278 and 5343.
void CSystemPPage::ShowDetails(bool shown)
{
    for (int id : kDetailControls)
        Steps::Show(*this, {id}, shown);
    Steps::Show(*this, {IDC_SYS_LIST_1302, IDC_SYS_LABEL_1102}, shown && HasList1302());
    // 1304, 1305 and 1306 are not in kDetailControls: a series that has them shows them in both
    // views, and only this step hides them.
    if (!HasLaterControls())
        Steps::Show(*this,
                    {IDC_SYS_SPIN_1303, IDC_SYS_CHECK_1304, IDC_SYS_EDIT_1305, IDC_SYS_SPIN_1306, IDC_SYS_CHECK_5278,
                     IDC_SYS_CHECK_5343},
                    false);
    if (!HasSoundChoice())
        for (int id : kSoundControls)
            Steps::Show(*this, {id}, false);
}

void CSystemPPage::ToggleDetails()
{
    // Stays set once the button was used. OnApply asks about resetting the detail settings only if
    // this is set and the simple view is showing, so opening the details and closing them again
    // leads to the question.
    m_detailsUsed = true;
    m_details = !m_details;
    // The caption names the view the next click leads to, not the one now on show.
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->SetDetailButton(TRUE, UiText(m_details ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
    ShowDetails(m_details);
}

BOOL CSystemPPage::OnSetActive()
{
    if (m_record != nullptr)
    {
        // Takes up the view OnKillActive stored when the page was left, or a change made to the
        // record meanwhile.
        m_details = m_record->m_ShowDetails == 1;
        ShowDetails(m_details);
    }
    return CPropertyPage::OnSetActive();
}

BOOL CSystemPPage::OnKillActive()
{
    if (m_record != nullptr)
        m_record->m_ShowDetails = Flag(m_details);
    return CPropertyPage::OnKillActive();
}

// The browser opens on the edit's kind and text; the text it leaves comes back into the edit.
void CSystemPPage::Browse(const Address& address)
{
    UpdateData(TRUE);
    // Passes the kind for browsing; OnOK builds the same field with storeKind instead. For 1135
    // that is 2 here and 6 on saving.
    AddressField field = {address.edit, address.browse, address.kind, 1};
    // The resulting protocol kind is remembered because CheckAddresses hands it on when the
    // addresses are checked.
    m_protocolKind = Steps::Browse(*this, Sheet(), field);
}

void CSystemPPage::ChooseSound()
{
    SoundChoice choice;
    choice.m_SoundNumber = m_soundNumber;
    // Any answer but 1 leaves number, edit and name as they were. The choice starts on the current
    // sound.
    if (SendToSlot(SLOT_SOUND_MANAGER, WM_SND_CHOOSE_SOUND, SND_RUN_CHOOSE,
                   reinterpret_cast<LPARAM>(&choice)) != 1)
        return;
    m_soundNumber = choice.m_SoundNumber;
    Steps::SetNumber(*this, IDC_SYS_SOUND_5240, choice.m_SoundNumber);
    SetDlgItemText(IDC_SYS_SOUND_NAME_5243, choice.m_SoundName);
}

// Examples: 0 or an empty edit becomes 1, 1024 is accepted, 1025 is refused. A refusal already
// puts 1 into the edit and into m_soundNumber, so a second apply passes with sound 1. The loss of
// focus ignores the result; OnApply uses it to stop and focus the edit.
BOOL CSystemPPage::TakeSoundNumber()
{
    int number = Steps::NumberOf(*this, IDC_SYS_SOUND_5240);
    if (number == 0)
        number = 1;
    if (number < kSoundLowest || number > kSoundHighest)
    {
        m_soundNumber = 1;
        SetDlgItemText(IDC_SYS_SOUND_5240, "1");
        SetDlgItemText(IDC_SYS_SOUND_NAME_5243, "");
        return FALSE;
    }
    m_soundNumber = number;
    Steps::SetNumber(*this, IDC_SYS_SOUND_5240, number);
    ShowSoundName(number);
    return TRUE;
}

// The spin of value 1016 steps the value itself, within 1 and 65535, shown unsigned.
void CSystemPPage::StepValue1016(int delta)
{
    long value = std::strtol(Steps::TextOf(*this, IDC_SYS_EDIT_1016), nullptr, 10);
    if (value > kValue1016Highest)
        value = kValue1016Highest;
    if (delta > 0 && value < kValue1016Highest)
        ++value;
    else if (delta < 0 && value > 1)
        --value;
    CString text;
    text.Format("%u", static_cast<unsigned>(value));
    SetDlgItemText(IDC_SYS_EDIT_1016, text);
}

BOOL CSystemPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_SYS_SPIN_1360 && header->code == UDN_DELTAPOS)
    {
        StepValue1016(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        *pResult = 1; // the page has stepped the value: the spin keeps its own position
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CSystemPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Has to come before the test for BN_CLICKED below, which passes other notifications on to the
    // base class.
    if (id == IDC_SYS_SOUND_5240 && code == EN_KILLFOCUS)
    {
        TakeSoundNumber();
        return TRUE;
    }
    if (code != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case CProjectSettingPSheet::ID_DETAILS_BUTTON:
        ToggleDetails();
        return TRUE;
    case IDC_SYS_CHECK_1284:
        // The number put in when 1284 is switched on depends on the series; for 1304 it is 3
        // throughout.
        OnValueSwitch(IDC_SYS_CHECK_1284, IDC_SYS_EDIT_1291, IDC_SYS_SPIN_1292,
                      DialogLibraryState::Series().systemValue1291OnValue);
        return TRUE;
    case IDC_SYS_CHECK_1304:
        OnValueSwitch(IDC_SYS_CHECK_1304, IDC_SYS_EDIT_1305, IDC_SYS_SPIN_1306, 3);
        return TRUE;
    case IDC_SYS_CHECK_1015:
        Rule1015();
        return TRUE;
    case IDC_SYS_CHECK_1012:
        Rule1012();
        return TRUE;
    case IDC_SYS_CHECK_1019:
        Rule1019();
        return TRUE;
    case IDC_SYS_CHECK_1281:
        Rule1281();
        return TRUE;
    case IDC_SYS_CHECK_5149:
        // Goes through Rule1281 rather than Rule5149 alone, because the tick of 5149 also decides
        // about the sound number controls. Rule1281 ends with Rule5149 anyway.
        Rule1281();
        return TRUE;
    case IDC_SYS_RADIO_5238:
    case IDC_SYS_RADIO_5239:
        RuleSoundChoice();
        return TRUE;
    case IDC_SYS_SOUND_PICK_1138:
        ChooseSound();
        return TRUE;
    default:
        break;
    }
    // The browse buttons are found through the table, so a new entry in kAddresses needs no case
    // of its own here.
    for (const Address& address : kAddresses)
        if (id == address.browse)
        {
            Browse(address);
            return TRUE;
        }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// The pointer must really be a ProjectSettings, as the cast checks nothing. The page keeps the
// pointer and makes no copy, so the record has to outlive the page; the new page is handed to the
// caller.
CPropertyPage* __cdecl CreateSystemPage(void* record)
{
    return new CSystemPPage(static_cast<ProjectSettings*>(record));
}
