/*
 * Fills the language dialog from a message text record, follows changes in its controls and writes
 * the record back in OnOK. A typed count reaches OnCountChange through OnCommand, which rebuilds
 * the default list and enables as many name fields. OnOK runs CheckCount, CheckNames and
 * CheckAddress before it replaces the language map, then reports the address change to the device
 * manager and has surplus files deleted. The default language is the exception: a choice in the
 * list goes into the record at once. Language indexes start at 0 and travel as item data in the
 * list.
 */
#include "ObjectPages/Display/CMessageLanguageDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaDisplayPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Editor/CMessageTextList.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kLanguageHelp = 204616;
constexpr int kNameLength = 20;
constexpr int kCountLength = 2;
constexpr int kAddressLength = 259;
constexpr int32_t kSwitchAddressKind = 6;
constexpr WPARAM kAddressHelpFromDialog = 35;

// The ids follow no formula, so they have to be looked up: index 13 has 5117 and 5118, index 14
// has 5119 and 5121, index 15 has 5123 and 5125, and index 16 steps back to 5122 and 5124.
struct LanguageControls
{
    int label;
    int name;
};
// The template's label and name of each language index.
constexpr LanguageControls kLanguageControls[CMessageLanguageDlg::kMostLanguages] = {
    {5091, 5092}, {5093, 5094}, {5095, 5096}, {5097, 5098}, {5099, 5100}, {5101, 5102}, {5103, 5104},
    {5105, 5106}, {5107, 5108}, {5109, 5110}, {5111, 5112}, {5113, 5114}, {5115, 5116}, {5117, 5118},
    {5119, 5121}, {5123, 5125}, {5122, 5124}, {5126, 5128}, {5131, 5133}, {5135, 5137}, {5138, 5139},
    {5140, 5141}, {5142, 5143}, {5144, 5145}, {5146, 5147}, {5148, 5149}, {5150, 5151}, {5160, 5161},
    {5152, 5153}, {5154, 5155}, {5156, 5157}, {5158, 5159}};

CString FixedLabel(int index)
{
    return UiText(TXT_UI_LANGUAGE_LABEL_1 + index);
}

// Compares whole texts with case, unlike the combo box's own exact search, which ignores case.
// Returns the position, or -1 when the text is not in the list.
int FindExact(const CComboBox& combo, const CString& text)
{
    for (int i = 0; i < combo.GetCount(); ++i)
    {
        CString item;
        combo.GetLBText(i, item);
        if (item == text)
            return i;
    }
    return -1;
}

// The language index is stored as item data because a position in the list need not equal it: a
// repeated text is skipped, and OnInitDialog adds labels in the order of a map walk.
void AddOnce(CComboBox& combo, const CString& text, int index)
{
    if (FindExact(combo, text) >= 0)
        return;
    combo.SetItemData(combo.AddString(text), static_cast<DWORD_PTR>(index));
}

bool IsLanguageIndex(int32_t index)
{
    return index >= 0 && index < CMessageLanguageDlg::kMostLanguages;
}
} // namespace

// The address is remembered as it was on opening, because OnOK overwrites m_SwitchAddress before
// UpdateAddressUse compares the two.
CMessageLanguageDlg::CMessageLanguageDlg(CMessageTextList* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_MESSAGE_LANGUAGE, pParentWnd), m_record(record),
      m_openedAddress(record != nullptr ? record->m_SwitchAddress : 0)
{
}

int CMessageLanguageDlg::LabelId(int index)
{
    return IsLanguageIndex(index) ? kLanguageControls[index].label : 0;
}

int CMessageLanguageDlg::NameId(int index)
{
    return IsLanguageIndex(index) ? kLanguageControls[index].name : 0;
}

// For example "text1.dat" passes, while "..\a.dat" fails on the backslash and "C:a.dat" on the
// colon. The empty name is refused too, since the folder alone would then be the path to delete.
bool CMessageLanguageDlg::IsPlainFileName(const CString& name)
{
    if (name.IsEmpty() || name == "." || name == "..")
        return false;
    return name.FindOneOf("\\/:") < 0;
}

BOOL CMessageLanguageDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kLanguageHelp);
    if (m_record == nullptr)
        return TRUE;
    m_default.SubclassWindow(::GetDlgItem(m_hWnd, IDC_LANGUAGE_DEFAULT));
    m_address.SubclassWindow(::GetDlgItem(m_hWnd, IDC_LANGUAGE_ADDRESS));
    for (int i = 0; i < kMostLanguages; ++i)
        ::SendDlgItemMessageA(m_hWnd, NameId(i), EM_LIMITTEXT, kNameLength, 0);
    // From here on OnCountChange acts. Writing the record's count into the edit raises EN_CHANGE,
    // so the name fields get their fixed labels first and the loop over the record then puts the
    // stored names over them.
    m_controlsReady = true;
    ::SendDlgItemMessageA(m_hWnd, IDC_LANGUAGE_COUNT, EM_LIMITTEXT, kCountLength, 0);
    GeneralPageSteps::SetNumber(*this, IDC_LANGUAGE_COUNT, m_record->m_LanguageCount);
    GeneralPageSteps::ApplyImeSetting({&m_address});
    // The walk follows the map's own order, not the index order. An index outside 0 to 31 has no
    // controls and is passed over.
    for (POSITION at = m_record->m_Languages.GetStartPosition(); at != nullptr;)
    {
        int32_t index = 0;
        CMessageTextItem item;
        m_record->m_Languages.GetNextAssoc(at, index, item);
        if (!IsLanguageIndex(index))
            continue;
        GeneralPageSteps::Enable(*this, {LabelId(index), NameId(index)}, true);
        ::SetDlgItemTextA(m_hWnd, NameId(index), item.m_Name);
        AddOnce(m_default, item.m_Label.IsEmpty() ? FixedLabel(index) : item.m_Label, index);
    }
    SelectDefaultLabel();
    const bool byDevice = m_record->m_SwitchByDevice == 1;
    GeneralPageSteps::Check(*this, IDC_LANGUAGE_BY_DEVICE, byDevice);
    if (byDevice)
    {
        CString text;
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, m_record->m_SwitchAddress, reinterpret_cast<LPARAM>(&text));
        ApplyUpperCaseRule(text);
        m_address.SetWindowText(text);
    }
    // Reads the check box set above, so it has to come after it: it enables the address controls,
    // or empties and disables them when the box is off.
    OnSwitchByDevice();
    ::SendDlgItemMessageA(m_hWnd, IDC_LANGUAGE_COUNT_SPIN, UDM_SETBUDDY,
                          reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, IDC_LANGUAGE_COUNT)), 0);
    // The range binds the spin buttons, not typing into the edit, so CheckCount tests the range
    // again.
    GeneralPageSteps::SetSpinRange(*this, IDC_LANGUAGE_COUNT_SPIN, 1, kMostLanguages);
    return TRUE;
}

// A text that names no tag is shown in capitals, and so is what the engineer types after it; a tag
// name keeps its case. The tag test's answer starts at 0: the device manager sets it only for a tag.
void CMessageLanguageDlg::ApplyUpperCaseRule(CString& text) const
{
    int32_t namesTag = 0;
    SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&namesTag),
               reinterpret_cast<LPARAM>(&text));
    const LONG style = ::GetWindowLongA(m_address.GetSafeHwnd(), GWL_STYLE);
    if (namesTag == 0)
        text.MakeUpper();
    ::SetWindowLongA(m_address.GetSafeHwnd(), GWL_STYLE, namesTag == 0 ? style | ES_UPPERCASE : style & ~ES_UPPERCASE);
}

// An empty or non-numeric field gives 0, which OnCountChange takes as "no count yet".
int CMessageLanguageDlg::TypedCount() const
{
    return std::atoi(GeneralPageSteps::TextOf(const_cast<CMessageLanguageDlg&>(*this), IDC_LANGUAGE_COUNT));
}

// Matches by item data, not position. When no entry carries the record's default, the selection
// stays as it was.
void CMessageLanguageDlg::SelectDefaultLabel()
{
    const int32_t wanted = m_record->m_DefaultLanguage;
    for (int i = 0; i < m_default.GetCount(); ++i)
        if (static_cast<int32_t>(m_default.GetItemData(i)) == wanted)
        {
            m_default.SetCurSel(i);
            return;
        }
}

// Runs at each keystroke, so typing 12 passes through 1 first: the list shrinks to one language
// and then grows to twelve. Name texts are not erased on the way, only their fields disabled, so
// they are still there when the count rises again. A typed count above 32 works on the 32
// available fields.
void CMessageLanguageDlg::OnCountChange()
{
    if (!m_controlsReady)
        return;
    const int count = TypedCount();
    if (count <= 0)
        return;
    m_default.ResetContent();
    for (int i = 0; i < count && i < kMostLanguages; ++i)
    {
        GeneralPageSteps::Enable(*this, {LabelId(i), NameId(i)}, true);
        if (GeneralPageSteps::TextOf(*this, NameId(i)).IsEmpty())
            ::SetDlgItemTextA(m_hWnd, NameId(i), FixedLabel(i));
        AddOnce(m_default, FixedLabel(i), i);
    }
    // With default index 5 and a count of 3 the list has no such entry, so the first label is
    // selected instead. Selecting by code sends no CBN_SELCHANGE, so the record still holds 5 and
    // a later rise of the count selects it again.
    if (m_record->m_DefaultLanguage < count)
        SelectDefaultLabel();
    else
        m_default.SetCurSel(FindExact(m_default, FixedLabel(0)));
    for (int i = count; i < kMostLanguages; ++i)
        GeneralPageSteps::Enable(*this, {LabelId(i), NameId(i)}, false);
}

void CMessageLanguageDlg::OnSwitchByDevice()
{
    const bool checked = GeneralPageSteps::IsChecked(*this, IDC_LANGUAGE_BY_DEVICE);
    if (!checked)
        m_address.SetWindowText("");
    GeneralPageSteps::Enable(*this, {IDC_LANGUAGE_ADDRESS_CAPTION, IDC_LANGUAGE_ADDRESS, IDC_LANGUAGE_BROWSE}, checked);
}

// A zero answer from the address help leaves the field alone. Otherwise the protocol kind is asked
// for anew, because CheckAddress passes m_protocolKind on with the typed address.
void CMessageLanguageDlg::OnBrowseAddress()
{
    AddressTextRequest request;
    request.m_Usage = kSwitchAddressKind;
    m_address.GetWindowText(request.m_AddressText);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpFromDialog,
                   reinterpret_cast<LPARAM>(&request)) == 0)
        return;
    AskTagProtocolKind(m_protocolKind);
    CString text = request.m_AddressText;
    ApplyUpperCaseRule(text);
    m_address.SetWindowText(text);
}

BOOL CMessageLanguageDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_record == nullptr)
        return CBaseDlg::OnCommand(wParam, lParam);
    if (id == IDC_LANGUAGE_BY_DEVICE && code == BN_CLICKED)
        OnSwitchByDevice();
    else if (id == IDC_LANGUAGE_COUNT && code == EN_CHANGE)
        OnCountChange();
    else if (id == IDC_LANGUAGE_BROWSE && code == BN_CLICKED)
        OnBrowseAddress();
    else if (id == IDC_LANGUAGE_DEFAULT && code == CBN_SELCHANGE)
    {
        if (m_default.GetCurSel() >= 0)
            m_record->m_DefaultLanguage = static_cast<int32_t>(m_default.GetItemData(m_default.GetCurSel()));
    }
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}

// The count that OK goes on with is in count: the typed one, or the record's when the engineer kept
// the languages (No).
CMessageLanguageDlg::CountAnswer CMessageLanguageDlg::CheckCount(int& count)
{
    const CString text = GeneralPageSteps::TextOf(*this, IDC_LANGUAGE_COUNT);
    count = std::atoi(text);
    if (text.IsEmpty() || count < 1 || count > kMostLanguages)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_LANGUAGE_COUNT_RANGE), nullptr, MB_OK | MB_ICONERROR, 0);
        GeneralPageSteps::FocusAndSelect(*this, IDC_LANGUAGE_COUNT);
        return CountAnswer::Stay;
    }
    const int current = m_record->m_LanguageCount;
    // A count agreed to earlier is not asked about again. If the engineer cuts 8 to 5, answers Yes
    // and is then stopped by an empty name, the next OK with 5 passes here, while 4 brings the
    // question again.
    if (count >= current || count == m_agreedCount)
        return CountAnswer::Passed;
    CString question = MessageText(TXT_MSG_LANGUAGES_REMOVED);
    // Numbers in the question count from 1: going from 8 to 5 appends " 06, 07, 08,".
    for (int number = count + 1; number <= current && number <= kMostLanguages; ++number)
    {
        CString part;
        part.Format(" %.2d,", number);
        question += part;
    }
    const int answer = AfxShowMessageBox(m_hWnd, question, nullptr, MB_YESNOCANCEL | MB_ICONERROR, 0);
    if (answer == IDYES)
    {
        m_agreedCount = count;
        return CountAnswer::Passed;
    }
    SelectDefaultLabel();
    if (answer == IDNO)
    {
        // Keeping the languages means going on with the record's count, capped at 32 because OnOK
        // reads one name field for each index.
        count = current < kMostLanguages ? current : kMostLanguages;
        return CountAnswer::Kept;
    }
    ::SetFocus(::GetDlgItem(m_hWnd, IDOK));
    return CountAnswer::Stay;
}

// A name of blanks counts as empty, since OnOK stores names trimmed. The first empty one gets the
// focus and ends the check; its label appears in the message only if the record already holds that
// language.
bool CMessageLanguageDlg::CheckNames(int typedCount)
{
    for (int i = 0; i < typedCount && i < kMostLanguages; ++i)
    {
        CString name = GeneralPageSteps::TextOf(*this, NameId(i));
        name.Trim();
        if (!name.IsEmpty())
            continue;
        CMessageTextItem item;
        const CString label = m_record->m_Languages.Lookup(i, item) ? FixedLabel(i) : CString();
        CString message;
        message.Format(MessageText(TXT_MSG_LANGUAGE_NAME_EMPTY), static_cast<LPCSTR>(label));
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONERROR, 0);
        GeneralPageSteps::FocusAndSelect(*this, NameId(i));
        return false;
    }
    return true;
}

bool CMessageLanguageDlg::CheckAddress()
{
    if (!GeneralPageSteps::IsChecked(*this, IDC_LANGUAGE_BY_DEVICE))
        return true;
    AddressTextRequest request;
    request.m_Usage = kSwitchAddressKind;
    request.m_TextKind = m_protocolKind;
    return AddressCheck::CheckEdit(*this, IDC_LANGUAGE_ADDRESS, request) != FALSE;
}

// Moves the cross-reference from the old address to the new one. An unchanged handle sends
// nothing, a first address is only added, and switching the option off (handle 0) only removes the
// old use.
void CMessageLanguageDlg::UpdateAddressUse(uint32_t handle) const
{
    if (handle == m_openedAddress)
        return;
    ReferenceUse use;
    use.m_UsageKind = REFERENCE_USE_MESSAGE;
    use.m_SubKind = REFERENCE_USE_MESSAGE;
    if (m_openedAddress != 0)
        SendToDeviceManager(WM_DM_REMOVE_ADDRESS_USE, m_openedAddress, reinterpret_cast<LPARAM>(&use));
    if (handle != 0)
        SendToDeviceManager(WM_DM_ADD_ADDRESS_USE, handle, reinterpret_cast<LPARAM>(&use));
}

// The files of the languages from..to-1, each by the name the project database gives it; a name that
// is no plain file name is left alone, as it would reach outside the project folder.
void CMessageLanguageDlg::DeleteMessageFiles(int from, int to) const
{
    if (from >= to)
        return;
    CString folder;
    SendToProjectManager(WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (folder.IsEmpty())
        return;
    // The name is appended to the folder as it is, so the folder text has to end in a backslash.
    for (int index = from; index < to; ++index)
    {
        CString name;
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&name));
        if (IsPlainFileName(name))
            ::DeleteFileA(folder + name);
    }
}

void CMessageLanguageDlg::OnOK()
{
    if (m_record == nullptr)
    {
        EndDialog(IDCANCEL);
        return;
    }
    int count = 0;
    const CountAnswer answer = CheckCount(count);
    if (answer == CountAnswer::Stay || !CheckNames(TypedCount()) || !CheckAddress())
        return;
    // Read before the record's count is overwritten, as DeleteMessageFiles needs the old upper
    // bound.
    const int before = m_record->m_LanguageCount;
    m_record->m_Languages.RemoveAll();
    // With the languages kept after a No, count is the record's and may exceed the typed one. The
    // fields above the typed count are disabled but still hold their text, so their names are read
    // here as well.
    for (int i = 0; i < count; ++i)
    {
        CMessageTextItem item;
        item.m_Label = FixedLabel(i);
        item.m_Index = i;
        item.m_Name = GeneralPageSteps::TextOf(*this, NameId(i));
        item.m_Name.Trim();
        m_record->m_Languages.SetAt(i, item);
    }
    m_record->m_LanguageCount = count;
    // Without a selection the default stays while it is one of the languages kept.
    if (m_default.GetCurSel() >= 0)
        m_record->m_DefaultLanguage = static_cast<int32_t>(m_default.GetItemData(m_default.GetCurSel()));
    else if (m_record->m_DefaultLanguage < 0 || m_record->m_DefaultLanguage >= count)
        m_record->m_DefaultLanguage = 0;
    // Stays 0 when the device option is off, which clears the stored address and makes
    // UpdateAddressUse drop the old use.
    uint32_t handle = 0;
    if (GeneralPageSteps::IsChecked(*this, IDC_LANGUAGE_BY_DEVICE))
    {
        AddressTextRequest request;
        request.m_Usage = kSwitchAddressKind;
        request.m_AddressText = GeneralPageSteps::TextOf(*this, IDC_LANGUAGE_ADDRESS).Left(kAddressLength);
        SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                   reinterpret_cast<LPARAM>(&handle));
        m_record->m_SwitchByDevice = 1;
    }
    else
        m_record->m_SwitchByDevice = 0;
    m_record->m_SwitchAddress = handle;
    UpdateAddressUse(handle);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MODIFIED, 0, 1);
    // With 8 languages cut to 5 the indexes 5, 6 and 7 go. An equal or higher count makes the
    // range empty and nothing is deleted.
    DeleteMessageFiles(count, before);
    EndDialog(IDOK);
}
