/*
 * Lets the user edit the card output of one device log: a triggered and a continuous output, each
 * with a folder name, a selection and options that carry an address. The record is the shared
 * state, and m_logNumber, taken again at each activation, picks the entry in it. An output box
 * governs its option boxes and an option box its address edit, so the handlers run in that order.
 * OnKillActive writes the trigger text, the output flags and the folder names, while Store writes
 * the whole entry, either after the checks in OnApply or directly from OnOK.
 */
#include "CIndividualDeviceLogSettingCFPPage.h"

#include <utility>

#include "AddressCheck.h"
#include "CBasePSheet.h"
#include "CardOutputRules.h"
#include "Contracts/ResourceLibrary/SevaOperationLogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "GeneralPageSteps.h"
#include "Records/Project/LogSettingsTable.h"

IMPLEMENT_DYNAMIC(CIndividualDeviceLogSettingCFPPage, CPropertyPage)

using Steps = GeneralPageSteps;
using namespace CardOutputRules;

namespace
{
// Handle value that means "no address" for the two word-address options; read as a signed number
// it is -1. The other rows use 0, so compare a handle with its row's value and not with this
// constant.
constexpr uint32_t kNoWordAddress = 0xFFFFFFFFu;

const AddressField kTriggerField = {IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, 4, 1};
const AddressField kTriggeredWordField = {IDC_OPCARD_A1_ADDRESS, IDC_OPCARD_A1_BROWSE, 6, 1};
const AddressField kContinuousWordField = {IDC_OPCARD_B1_ADDRESS, IDC_OPCARD_B1_BROWSE, 6, 1};
const AddressField kTriggeredInternalField = {IDC_OPCARD_A2_ADDRESS, IDC_OPCARD_A2_BROWSE, 9, 1};
const AddressField kContinuousInternalField = {IDC_OPCARD_B2_ADDRESS, IDC_OPCARD_B2_BROWSE, 9, 1};
const AddressField kContinuousBitField = {IDC_OPCARD_B3_ADDRESS, IDC_OPCARD_B3_BROWSE, 10, 1};
// The order is tied to m_addressEdits: DoDataExchange attaches edit i to field i, so index 0 is
// the trigger address and 1 to 5 are option addresses. Another field also needs a larger edit
// array, a higher loop bound there and a place in the ApplyImeSetting list.
const AddressField* const kFields[6] = {&kTriggerField,           &kTriggeredWordField,      &kContinuousWordField,
                                        &kTriggeredInternalField, &kContinuousInternalField, &kContinuousBitField};

// The five options: box, field, the label a word-address box captions, and the entry's words.
struct OptionRow
{
    int box;
    const AddressField* field;
    int caption;
    uint32_t LogSettings::*used;
    uint32_t LogSettings::*handle;
    CString LogSettings::*tag;
    // The handle's empty value. With an empty edit, Store leaves this value alone and turns any
    // other handle into 0.
    uint32_t none;
};
const OptionRow kOptions[] = {
    {IDC_OPCARD_A1, &kTriggeredWordField, IDC_OPCARD_A1_CAPTION, &LogSettings::m_OutputOption2,
     &LogSettings::m_OutputTag2, &LogSettings::m_ExtraAddressText4, kNoWordAddress},
    {IDC_OPCARD_B1, &kContinuousWordField, IDC_OPCARD_B1_CAPTION, &LogSettings::m_OutputOption3,
     &LogSettings::m_OutputTag3, &LogSettings::m_ExtraAddressText5, kNoWordAddress},
    {IDC_OPCARD_A2, &kTriggeredInternalField, 0, &LogSettings::m_Signal1Enabled, &LogSettings::m_Signal1Tag,
     &LogSettings::m_TriggeredInternalWordTag, 0},
    {IDC_OPCARD_B2, &kContinuousInternalField, 0, &LogSettings::m_Signal2Enabled, &LogSettings::m_Signal2Tag,
     &LogSettings::m_ContinuousInternalWordTag, 0},
    {IDC_OPCARD_B3, &kContinuousBitField, 0, &LogSettings::m_OutputOption4, &LogSettings::m_OutputTag4,
     &LogSettings::m_ContinuousInternalBitTag, 0},
};

const OptionRow* OptionOf(int box)
{
    for (const OptionRow& row : kOptions)
        if (row.box == box)
            return &row;
    return nullptr;
}

// Shown only when m_DetailMode is 1. Store reads these boxes and edits whether or not they are
// shown.
constexpr int kDetailControls[] = {
    IDC_OPCARD_A1,         IDC_OPCARD_A1_ADDRESS,     IDC_OPCARD_A1_BROWSE,  IDC_OPCARD_B1,
    IDC_OPCARD_B1_ADDRESS, IDC_OPCARD_B1_BROWSE,      IDC_OPCARD_A2,         IDC_OPCARD_A2_ADDRESS,
    IDC_OPCARD_A2_BROWSE,  IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_A_SELECT,   IDC_OPCARD_B2,
    IDC_OPCARD_B2_ADDRESS, IDC_OPCARD_B2_BROWSE,      IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_B_SELECT,
    IDC_OPCARD_B3,         IDC_OPCARD_B3_ADDRESS,     IDC_OPCARD_B3_BROWSE,
};
} // namespace

CIndividualDeviceLogSettingCFPPage::CIndividualDeviceLogSettingCFPPage(LogSettingsTable* record)
    : CPropertyPage(IDD_SEVA_OPLOG_CARD_OUTPUT), m_record(record)
{
}

void CIndividualDeviceLogSettingCFPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // This runs at every UpdateData, so edits that already have a window are skipped; subclassing
    // one twice would trip MFC's assertion that the object is not yet attached.
    for (int i = 0; i < 6; ++i)
        if (m_addressEdits[i].GetSafeHwnd() == nullptr)
            if (HWND edit = pDX->PrepareCtrl(kFields[i]->edit))
                m_addressEdits[i].SubclassWindow(edit);
}

void CIndividualDeviceLogSettingCFPPage::TakeCurrentLog()
{
    // Channel -1 names no single log and falls back to log 1. Log numbers count from 1: channel 3
    // gives m_logNumber 3, which is entry index 2.
    m_logNumber = m_record->m_SelectedChannel == -1 ? 1 : m_record->m_SelectedChannel;
}

// A selected channel outside the entries (a damaged record) names no entry: the page stays locked.
LogSettings* CIndividualDeviceLogSettingCFPPage::Entry() const
{
    // With 4 entries the log numbers 1 to 4 pass, while 0 and 5 give nullptr. Callers have to test
    // the result before they use it.
    if (m_record == nullptr || m_logNumber < 1 || m_logNumber > m_record->m_Entries.GetSize())
        return nullptr;
    // The pointer leads into the record's own array, so a write through it changes the record at
    // once. It must not be kept across a resize of m_Entries.
    return &m_record->m_Entries[m_logNumber - 1];
}

CString CIndividualDeviceLogSettingCFPPage::StoredTriggerText() const
{
    const CStringArray& texts = m_record->m_TextLists[kTriggerTextList];
    return m_logNumber >= 1 && m_logNumber <= texts.GetSize() ? texts[m_logNumber - 1] : CString();
}

// A short text list grows to the log's place rather than losing the text.
void CIndividualDeviceLogSettingCFPPage::StoreTriggerText(const CString& text)
{
    CStringArray& texts = m_record->m_TextLists[kTriggerTextList];
    if (m_logNumber < 1)
        return;
    // SetSize keeps the texts already there and adds empty ones. With 2 texts and log 5 the list
    // grows to 5 places: indexes 2 and 3 stay empty and index 4 takes the text.
    if (texts.GetSize() < m_logNumber)
        texts.SetSize(m_logNumber);
    texts[m_logNumber - 1] = text;
}

CString CIndividualDeviceLogSettingCFPPage::DefaultFolderName(UINT text) const
{
    CString name;
    name.Format(UiText(text), m_logNumber);
    return name;
}

void CIndividualDeviceLogSettingCFPPage::ShowOptionAddresses()
{
    const LogSettings* entry = Entry();
    if (entry == nullptr)
        return;
    for (const OptionRow& row : kOptions)
    {
        // Zero and the row's none value both show as an empty edit. For a word-address option
        // these are 0 and 0xFFFFFFFF; a handle such as 25 goes to ShowAddress.
        const uint32_t handle = entry->*row.handle;
        if (m_tagProject)
            SetDlgItemText(row.field->edit, entry->*row.tag);
        else if (handle != row.none && handle != 0)
            Steps::ShowAddress(*this, row.field->edit, handle);
        else
            SetDlgItemText(row.field->edit, "");
    }
}

BOOL CIndividualDeviceLogSettingCFPPage::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_addressEdits, so it has to come before
    // ApplyImeSetting gets those edits.
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    TakeCurrentLog();
    m_tagProject = AddressCheck::IsTagNameProject();
    ShowOptionAddresses();
    Steps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2], &m_addressEdits[3],
                            &m_addressEdits[4], &m_addressEdits[5]});
    const LogSettings* entry = Entry();
    // Without an entry the controls are filled from a default LogSettings, so the steps below need
    // no null test. OnSetActive then locks the page.
    LogSettings none;
    const LogSettings& e = entry != nullptr ? *entry : none;
    // Outputs are set before options, because OnTriggered and OnContinuous enable or disable the
    // option boxes and the loop below checks a box only if it is enabled. A stored option under an
    // output that is off therefore shows unchecked.
    Steps::Check(*this, IDC_OPCARD_OUTPUT_A, e.m_FileName1Enabled == 1);
    OnTriggered();
    Steps::Check(*this, IDC_OPCARD_OUTPUT_B, e.m_FileName2Enabled == 1);
    OnContinuous();
    for (const OptionRow& row : kOptions)
    {
        Steps::Check(*this, row.box, e.*row.used == 1 && Steps::IsEnabled(*this, row.box));
        OnOption(row.box);
    }
    // Unchecking emptied the edits the options own; a checked option shows its address again.
    ShowOptionAddresses();
    for (const OptionRow& row : kOptions)
        if (!Steps::IsChecked(*this, row.box))
            SetDlgItemText(row.field->edit, "");
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_A_FILE, EM_LIMITTEXT, kFolderNameLimit, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_B_FILE, EM_LIMITTEXT, kFolderNameLimit, 0);
    if (e.m_FileName1.IsEmpty())
        SetDlgItemText(IDC_OPCARD_A_FILE, DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_FOLDER));
    if (e.m_FileName2.IsEmpty())
        SetDlgItemText(IDC_OPCARD_B_FILE, DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_FOLDER));
    const bool details = m_record->m_DetailMode == 1;
    for (int id : kDetailControls)
        Steps::Show(*this, {id}, details);
    // An output that is off starts at selection 0 even if a width is stored, just as when its box
    // is cleared by hand. The result is kept in a member because Store writes the member and does
    // not ask the combo box.
    m_triggeredSelection = FillSelection(*this, IDC_OPCARD_A_SELECT, kTriggeredChoices,
                                         e.m_FileName1Enabled == 1 ? e.m_Signal1Width : 0);
    m_continuousSelection = FillSelection(*this, IDC_OPCARD_B_SELECT, kContinuousChoices,
                                          e.m_FileName2Enabled == 1 ? e.m_Signal2Width : 0);
    CString trigger = StoredTriggerText();
    // The text list holds a fixed wording for a log without a trigger. It is shown as an empty
    // edit, and OnKillActive and Store turn an empty edit back into that wording.
    if (trigger == UiText(TXT_UI_DEVICE_LOG_NO_TRIGGER))
        trigger.Empty();
    SetDlgItemText(IDC_OPCARD_A_ADDRESS, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A) ? trigger : CString());
    return TRUE;
}

// Has to be called after code sets the output box as well as on a click, as OnInitDialog and
// OnSetActive do. Switching the output on enables the option boxes but not their address edits,
// which follow their own boxes through OnOption.
void CIndividualDeviceLogSettingCFPPage::OnTriggered()
{
    if (Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A))
    {
        Steps::Enable(*this,
                      {IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, IDC_OPCARD_A_LABEL_5001, IDC_OPCARD_A_LABEL_1108,
                       IDC_OPCARD_A1, IDC_OPCARD_A_FILE, IDC_OPCARD_A1_CAPTION, IDC_OPCARD_A2,
                       IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_A_SELECT},
                      true);
        return;
    }
    SetDlgItemText(IDC_OPCARD_A_ADDRESS, "");
    Steps::Enable(*this,
                  {IDC_OPCARD_A_ADDRESS, IDC_OPCARD_A_BROWSE, IDC_OPCARD_A_LABEL_5001, IDC_OPCARD_A_LABEL_1108,
                   IDC_OPCARD_A_FILE, IDC_OPCARD_A1_CAPTION, IDC_OPCARD_A2, IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_A1,
                   IDC_OPCARD_A_SELECT},
                  false);
    // The mark is removed before the call because OnOption reads it: only an unchecked box makes
    // it disable the edit and browse button and empty the address.
    Steps::Check(*this, IDC_OPCARD_A1, false);
    OnOption(IDC_OPCARD_A1);
    Steps::Check(*this, IDC_OPCARD_A2, false);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_A_SELECT, CB_SETCURSEL, 0, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so OnCommand never learns of this change. Without the
    // reset here, Store would write the former selection as the width.
    m_triggeredSelection = 0;
    OnOption(IDC_OPCARD_A2);
}

void CIndividualDeviceLogSettingCFPPage::OnContinuous()
{
    if (Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_B))
    {
        Steps::Enable(*this,
                      {IDC_OPCARD_B_LABEL_5003, IDC_OPCARD_B1, IDC_OPCARD_B_FILE, IDC_OPCARD_B1_CAPTION, IDC_OPCARD_B2,
                       IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_B_SELECT, IDC_OPCARD_B3},
                      true);
        return;
    }
    Steps::Enable(*this,
                  {IDC_OPCARD_B_LABEL_5003, IDC_OPCARD_B_FILE, IDC_OPCARD_B1_CAPTION, IDC_OPCARD_B_SELECT_LABEL,
                   IDC_OPCARD_B1, IDC_OPCARD_B2, IDC_OPCARD_B3, IDC_OPCARD_B_SELECT},
                  false);
    for (int box : {IDC_OPCARD_B1, IDC_OPCARD_B2, IDC_OPCARD_B3})
        Steps::Check(*this, box, false);
    OnOption(IDC_OPCARD_B1);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_B_SELECT, CB_SETCURSEL, 0, 0);
    m_continuousSelection = 0;
    OnOption(IDC_OPCARD_B2);
    OnOption(IDC_OPCARD_B3);
}

// Brings one option in line with its box. Clearing the box drops the typed address, so checking it
// again gives an empty edit.
void CIndividualDeviceLogSettingCFPPage::OnOption(int box)
{
    const OptionRow* row = OptionOf(box);
    if (row == nullptr)
        return;
    const bool on = Steps::IsChecked(*this, box);
    Steps::Enable(*this, {row->field->edit, row->field->browse}, on);
    if (!on)
        SetDlgItemText(row->field->edit, "");
    if (row->caption != 0)
        SetDlgItemText(row->caption, UiText(on ? TXT_UI_OPLOG_CARD_OPTION_ON : TXT_UI_OPLOG_CARD_OPTION_OFF));
}

// A log not in use has no card output: every control off, empty and disabled.
void CIndividualDeviceLogSettingCFPPage::Lock()
{
    for (int box : {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A1, IDC_OPCARD_B1, IDC_OPCARD_A2,
                    IDC_OPCARD_B2, IDC_OPCARD_B3})
        Steps::Check(*this, box, false);
    Steps::Enable(*this,
                  {IDC_OPCARD_OUTPUT_A,   IDC_OPCARD_OUTPUT_B,      IDC_OPCARD_A_BROWSE,     IDC_OPCARD_A_ADDRESS,
                   IDC_OPCARD_A_FILE,     IDC_OPCARD_B_FILE,        IDC_OPCARD_A1,           IDC_OPCARD_A1_BROWSE,
                   IDC_OPCARD_B1,         IDC_OPCARD_B1_BROWSE,     IDC_OPCARD_A_LABEL_1108, IDC_OPCARD_A_LABEL_5001,
                   IDC_OPCARD_A1_CAPTION, IDC_OPCARD_B_LABEL_5003,  IDC_OPCARD_B1_CAPTION,   IDC_OPCARD_A2,
                   IDC_OPCARD_A2_BROWSE,  IDC_OPCARD_B2,            IDC_OPCARD_B2_BROWSE,    IDC_OPCARD_B3,
                   IDC_OPCARD_B3_BROWSE,  IDC_OPCARD_A_SELECT_LABEL, IDC_OPCARD_B_SELECT_LABEL, IDC_OPCARD_A_SELECT,
                   IDC_OPCARD_B_SELECT},
                  false);
    SetDlgItemText(IDC_OPCARD_A_ADDRESS, "");
    SetDlgItemText(IDC_OPCARD_A1_CAPTION, UiText(TXT_UI_OPLOG_CARD_OPTION_OFF));
    SetDlgItemText(IDC_OPCARD_B1_CAPTION, UiText(TXT_UI_OPLOG_CARD_OPTION_OFF));
    // The list above names the option boxes and browse buttons but, of the address edits, only the
    // trigger's. The option edits are disabled here from the table.
    for (const OptionRow& row : kOptions)
    {
        SetDlgItemText(row.field->edit, "");
        Steps::Enable(*this, {row.field->edit}, false);
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_A_SELECT, CB_SETCURSEL, 0, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_OPCARD_B_SELECT, CB_SETCURSEL, 0, 0);
    m_triggeredSelection = 0;
    m_continuousSelection = 0;
}

BOOL CIndividualDeviceLogSettingCFPPage::OnSetActive()
{
    if (m_record == nullptr)
        return CPropertyPage::OnSetActive();
    TakeCurrentLog();
    LogSettings* entry = Entry();
    if (entry == nullptr || entry->m_LoggingCode != 0)
        Lock();
    else
    {
        CString trigger = StoredTriggerText();
        if (trigger == UiText(TXT_UI_DEVICE_LOG_NO_TRIGGER))
            trigger.Empty();
        // Lock may have disabled these controls on an earlier visit, and neither OnTriggered nor
        // OnContinuous enables the two output boxes. They are released here, and the handlers
        // below then set the rest from the check marks.
        Steps::Enable(*this, {IDC_OPCARD_OUTPUT_A, IDC_OPCARD_OUTPUT_B, IDC_OPCARD_A_BROWSE, IDC_OPCARD_A_ADDRESS},
                      true);
        Steps::Check(*this, IDC_OPCARD_OUTPUT_A, entry->m_FileName1Enabled == 1);
        Steps::Check(*this, IDC_OPCARD_OUTPUT_B, entry->m_FileName2Enabled == 1);
        SetDlgItemText(IDC_OPCARD_A_FILE, entry->m_FileName1.IsEmpty()
                                              ? DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_TRIGGERED_FOLDER)
                                              : entry->m_FileName1);
        SetDlgItemText(IDC_OPCARD_B_FILE, entry->m_FileName2.IsEmpty()
                                              ? DefaultFolderName(TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_FOLDER)
                                              : entry->m_FileName2);
        OnTriggered();
        OnContinuous();
        // An output that is off keeps the empty edit that OnTriggered left, even if the list still
        // holds a trigger.
        if (Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A))
            SetDlgItemText(IDC_OPCARD_A_ADDRESS, trigger);
    }
    return CPropertyPage::OnSetActive();
}

BOOL CIndividualDeviceLogSettingCFPPage::OnKillActive()
{
    LogSettings* entry = m_record != nullptr ? Entry() : nullptr;
    if (entry != nullptr)
    {
        CString trigger = Steps::TextOf(*this, IDC_OPCARD_A_ADDRESS);
        StoreTriggerText(trigger.IsEmpty() ? UiText(TXT_UI_DEVICE_LOG_NO_TRIGGER) : trigger);
        KeepFlag(entry->m_FileName1Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A));
        KeepFlag(entry->m_FileName2Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_B));
        // Has to follow the two KeepFlag calls, because TakeFolderNames looks at the flags in the
        // entry to decide which names to take.
        TakeFolderNames(*entry);
    }
    return CPropertyPage::OnKillActive();
}

// A log in use takes the folder name of each output that is on.
void CIndividualDeviceLogSettingCFPPage::TakeFolderNames(LogSettings& entry)
{
    if (entry.m_LoggingCode != 0)
        return;
    if (entry.m_FileName1Enabled == 1)
        entry.m_FileName1 = Steps::TextOf(*this, IDC_OPCARD_A_FILE);
    if (entry.m_FileName2Enabled != 0)
        entry.m_FileName2 = Steps::TextOf(*this, IDC_OPCARD_B_FILE);
}

// Brings the page to the front so that a refused field can be seen. The class test guards the
// static_cast: under a parent of another class, or without a parent, nothing happens.
void CIndividualDeviceLogSettingCFPPage::MakeActive()
{
    CWnd* parent = GetParent();
    if (parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CBasePSheet)))
    {
        auto* sheet = static_cast<CBasePSheet*>(parent);
        if (sheet->GetActivePage() != this)
            sheet->SetActivePage(this);
    }
}

BOOL CIndividualDeviceLogSettingCFPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && m_record != nullptr)
    {
        if (id == IDC_OPCARD_A_SELECT)
            TakeSelection(*this, id, kTriggeredChoices, m_triggeredSelection);
        else if (id == IDC_OPCARD_B_SELECT)
            TakeSelection(*this, id, kContinuousChoices, m_continuousSelection);
        return TRUE;
    }
    if (HIWORD(wParam) != BN_CLICKED || m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    if (id == IDC_OPCARD_OUTPUT_A)
    {
        OnTriggered();
        return TRUE;
    }
    if (id == IDC_OPCARD_OUTPUT_B)
    {
        OnContinuous();
        return TRUE;
    }
    if (OptionOf(id) != nullptr)
    {
        OnOption(id);
        return TRUE;
    }
    for (const AddressField* field : kFields)
        if (id == field->browse)
        {
            Steps::Browse(*this, nullptr, *field);
            return TRUE;
        }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// Every address kind is judged by the device manager's answers alike: a refusal of an internal
// address (kinds 9 and 10) is a refusal too.
BOOL CIndividualDeviceLogSettingCFPPage::OnApply()
{
    if (m_record == nullptr || Entry() == nullptr)
        return TRUE;
    const struct
    {
        const AddressField* field;
        int box;
    } checks[] = {
        {&kTriggerField, IDC_OPCARD_OUTPUT_A},     {&kTriggeredInternalField, IDC_OPCARD_A2},
        {&kTriggeredWordField, IDC_OPCARD_A1},     {&kContinuousInternalField, IDC_OPCARD_B2},
        {&kContinuousWordField, IDC_OPCARD_B1},    {&kContinuousBitField, IDC_OPCARD_B3},
    };
    for (const auto& c : checks)
    {
        // An address is judged only if its box is checked and its edit enabled, so an option that
        // is off cannot block the page. The first refusal returns before Store has run.
        if (!Steps::IsChecked(*this, c.box) || !Steps::IsEnabled(*this, c.field->edit))
            continue;
        int32_t protocolKind = 0;
        MakeActive();
        if (!Steps::CheckAddress(*this, *c.field, false, protocolKind))
            return FALSE;
    }
    for (const auto& folder : {std::make_pair(IDC_OPCARD_A_FILE, TXT_UI_DEVICE_LOG_CARD_TRIGGERED_FOLDER),
                               std::make_pair(IDC_OPCARD_B_FILE, TXT_UI_DEVICE_LOG_CARD_CONTINUOUS_FOLDER)})
        if (Steps::IsEnabled(*this, folder.first))
        {
            MakeActive();
            if (!CheckFolderName(*this, folder.first, DefaultFolderName(folder.second)))
                return FALSE;
        }
    Store();
    return TRUE;
}

// Stores without the checks of OnApply; input that must be judged has to pass through OnApply
// first.
void CIndividualDeviceLogSettingCFPPage::OnOK()
{
    if (m_record != nullptr && Entry() != nullptr)
        Store();
}

// The page the sheet's OK finds active is not left before it is stored: the folder names are taken
// here as on leaving. The handle of an empty option edit keeps a "none" the entry held (0, or -1, which a merged template
// also uses for a value the logs do not share), so that an untouched edit changes no log.
void CIndividualDeviceLogSettingCFPPage::Store()
{
    LogSettings* entry = Entry();
    if (entry == nullptr)
        return;
    CString trigger = Steps::TextOf(*this, IDC_OPCARD_A_ADDRESS);
    if (trigger.IsEmpty())
        trigger = UiText(TXT_UI_DEVICE_LOG_NO_TRIGGER);
    // Changes are collected in a copy and written back in one assignment at the end. The trigger
    // text is the exception: it lives in the record's text list, not in the entry, and is written
    // straight away.
    LogSettings copy(*entry);
    // With channel -1, m_logNumber is only the fallback 1, so the entry keeps the number it had.
    if (m_record->m_SelectedChannel != -1)
        copy.m_LoggingNumber = static_cast<uint32_t>(m_logNumber);
    KeepFlag(copy.m_FileName1Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_A));
    KeepFlag(copy.m_FileName2Enabled, Steps::IsChecked(*this, IDC_OPCARD_OUTPUT_B));
    for (const OptionRow& row : kOptions)
        KeepFlag(copy.*row.used, Steps::IsChecked(*this, row.box));
    StoreTriggerText(trigger);
    for (const OptionRow& row : kOptions)
    {
        const CString text = Steps::TextOf(*this, row.field->edit);
        // A tag project changes the tag text and leaves the handle alone. Otherwise an empty edit
        // turns handle 25 into 0, while 0xFFFFFFFF on a word-address option stays as it is.
        if (m_tagProject)
            copy.*row.tag = text;
        else if (!text.IsEmpty())
            copy.*row.handle = Steps::StoreAddress(*this, nullptr, *row.field);
        else if (copy.*row.handle != row.none)
            copy.*row.handle = 0;
    }
    copy.m_Signal1Width = static_cast<uint32_t>(m_triggeredSelection);
    copy.m_Signal2Width = static_cast<uint32_t>(m_continuousSelection);
    TakeFolderNames(copy);
    *entry = copy;
}

CPropertyPage* __cdecl CreateIndividualDeviceLogSettingCFPPage(void* record)
{
    // The cast is unchecked, so the pointer must be null or lead to a LogSettingsTable. The page
    // keeps it without taking ownership, and the record has to outlive the page.
    return new CIndividualDeviceLogSettingCFPPage(static_cast<LogSettingsTable*>(record));
}
