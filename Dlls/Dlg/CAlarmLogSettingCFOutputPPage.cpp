/*
 * Loads the card output settings of one CellTableSetting into a property page, keeps dependent
 * controls in step while the user works, and stores the result. OnInitDialog reads the record, the
 * click and selection handlers work on the controls and two selection indexes, OnApply validates,
 * and OnOK writes the record. ConfirmDropDetails is the exception: it clears detail fields in the
 * record while OnApply is still running. Several arrays are paired by position, so their orders
 * have to change together. Unchecking an option empties its address edit, so running a handler can
 * discard what was typed.
 */
#include "CAlarmLogSettingCFOutputPPage.h"

#include <utility>

#include "CAlarmLogSettingPSheet.h"
#include "CardOutputRules.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/CellTableSetting.h"

IMPLEMENT_DYNAMIC(CAlarmLogSettingCFOutputPPage, CAlarmLogSettingPage)

using Steps = GeneralPageSteps;
using namespace CardOutputRules;

namespace
{
const AddressField kTriggerField = {IDC_ALSC_TRIGGER, IDC_ALSC_TRIGGER_BROWSE, 5, 1};
const AddressField kTriggeredWordField = {IDC_ALSC_TRIGGERED_WORD, IDC_ALSC_TRIGGERED_WORD_BROWSE, 6, 1};
const AddressField kContinuousWordField = {IDC_ALSC_CONTINUOUS_WORD, IDC_ALSC_CONTINUOUS_WORD_BROWSE, 6, 1};
const AddressField kTriggeredInternalField = {IDC_ALSC_TRIGGERED_INTERNAL, IDC_ALSC_TRIGGERED_INTERNAL_BROWSE, 9, 1};
const AddressField kContinuousInternalField = {IDC_ALSC_CONTINUOUS_INTERNAL, IDC_ALSC_CONTINUOUS_INTERNAL_BROWSE,
                                               9, 1};
const AddressField kContinuousBitField = {IDC_ALSC_CONTINUOUS_BIT, IDC_ALSC_CONTINUOUS_BIT_BROWSE, 10, 1};
// The position here is also the index into m_addressEdits: DoDataExchange attaches edit i to field
// i, so a new field needs a place in both and a changed loop bound.
const AddressField* const kFields[6] = {&kTriggerField,           &kTriggeredWordField,      &kContinuousWordField,
                                        &kTriggeredInternalField, &kContinuousInternalField, &kContinuousBitField};

// The option boxes with their edits; the word-address boxes caption a label.
struct OptionRow
{
    int box;
    const AddressField* field;
    int caption;
};
// The order is relied on in OnInitDialog, where options[i] belongs to row i and the first two rows
// are the word options. Rows with caption 0 have no label to update and must not go through
// OnWordOption.
const OptionRow kOptions[] = {
    {IDC_ALSC_TRIGGERED_USE_WORD, &kTriggeredWordField, IDC_ALSC_TRIGGERED_CAPTION},
    {IDC_ALSC_CONTINUOUS_USE_WORD, &kContinuousWordField, IDC_ALSC_CONTINUOUS_CAPTION},
    {IDC_ALSC_TRIGGERED_USE_INTERNAL, &kTriggeredInternalField, 0},
    {IDC_ALSC_CONTINUOUS_USE_INTERNAL, &kContinuousInternalField, 0},
    {IDC_ALSC_CONTINUOUS_USE_BIT, &kContinuousBitField, 0},
};

// Gives nullptr for a control that is not an option box; OnCommand uses that answer to tell option
// boxes from other buttons.
const OptionRow* OptionOf(int box)
{
    for (const OptionRow& row : kOptions)
        if (row.box == box)
            return &row;
    return nullptr;
}

// These controls follow the detail view. The group boxes, the trigger address, the event boxes and
// the folder names are left out, so ShowDetails does not change their visibility.
constexpr int kDetailControls[] = {
    IDC_ALSC_TRIGGERED_USE_WORD,      IDC_ALSC_TRIGGERED_WORD,          IDC_ALSC_TRIGGERED_WORD_BROWSE,
    IDC_ALSC_CONTINUOUS_USE_WORD,     IDC_ALSC_CONTINUOUS_WORD,         IDC_ALSC_CONTINUOUS_WORD_BROWSE,
    IDC_ALSC_TRIGGERED_USE_INTERNAL,  IDC_ALSC_TRIGGERED_INTERNAL,      IDC_ALSC_TRIGGERED_INTERNAL_BROWSE,
    IDC_ALSC_TRIGGERED_SELECT_LABEL,  IDC_ALSC_TRIGGERED_SELECT,        IDC_ALSC_CONTINUOUS_USE_INTERNAL,
    IDC_ALSC_CONTINUOUS_INTERNAL,     IDC_ALSC_CONTINUOUS_INTERNAL_BROWSE, IDC_ALSC_CONTINUOUS_SELECT_LABEL,
    IDC_ALSC_CONTINUOUS_SELECT,       IDC_ALSC_CONTINUOUS_USE_BIT,      IDC_ALSC_CONTINUOUS_BIT,
    IDC_ALSC_CONTINUOUS_BIT_BROWSE,
};

// A handle of 0 stands for no address, so the edit is emptied instead of being asked to show one.
void ShowHandle(CWnd& page, int edit, uint32_t handle)
{
    if (handle != 0)
        Steps::ShowAddress(page, edit, handle);
    else
        ::SetDlgItemTextA(page.GetSafeHwnd(), edit, "");
}
} // namespace

CAlarmLogSettingCFOutputPPage::CAlarmLogSettingCFOutputPPage(CellTableSetting* record)
    : CAlarmLogSettingPage(IDD_SEVA_ALARM_LOG_SETTING_CARD, record, kHelpContext)
{
}

void CAlarmLogSettingCFOutputPPage::DoDataExchange(CDataExchange* pDX)
{
    CAlarmLogSettingPage::DoDataExchange(pDX);
    // Data exchange runs more than once for a page, starting with the dialog's own initialisation.
    // The handle test keeps an edit that is already attached from being subclassed a second time,
    // which MFC does not allow.
    for (int i = 0; i < 6; ++i)
        if (m_addressEdits[i].GetSafeHwnd() == nullptr)
            if (HWND edit = pDX->PrepareCtrl(kFields[i]->edit))
                m_addressEdits[i].SubclassWindow(edit);
}

BOOL CAlarmLogSettingCFOutputPPage::OnInitDialog()
{
    CAlarmLogSettingPage::OnInitDialog();
    UpdateData(FALSE);
    // Without a record the page stays as the template made it. OnCommand, OnApply and OnOK make
    // the same test, so such a page handles no clicks itself and stores nothing.
    if (m_record == nullptr)
        return TRUE;
    const CellTableSetting& r = *m_record;
    ShowHandle(*this, IDC_ALSC_TRIGGER, r.m_OutputTag1);
    ShowHandle(*this, IDC_ALSC_TRIGGERED_WORD, r.m_OutputTag2);
    ShowHandle(*this, IDC_ALSC_CONTINUOUS_WORD, r.m_OutputTag3);
    ShowHandle(*this, IDC_ALSC_TRIGGERED_INTERNAL, r.m_Signal1Tag);
    ShowHandle(*this, IDC_ALSC_CONTINUOUS_INTERNAL, r.m_Signal2Tag);
    ShowHandle(*this, IDC_ALSC_CONTINUOUS_BIT, r.m_OutputTag4);
    Steps::ApplyImeSetting({&m_addressEdits[0], &m_addressEdits[1], &m_addressEdits[2], &m_addressEdits[3],
                            &m_addressEdits[4], &m_addressEdits[5]});
    Steps::Check(*this, IDC_ALSC_TRIGGERED, r.m_FileName1Enabled == 1);
    Steps::Check(*this, IDC_ALSC_CONTINUOUS, r.m_FileName2Enabled == 1);
    Steps::Check(*this, IDC_ALSC_EVENT_1, r.m_CardOptions[0] == 1);
    Steps::Check(*this, IDC_ALSC_EVENT_2, r.m_CardOptions[1] == 1);
    Steps::Check(*this, IDC_ALSC_EVENT_3, r.m_CardOptions[2] == 1);
    // Same order as kOptions: triggered word, continuous word, triggered internal, continuous
    // internal, continuous bit. The loops below pair the two by index.
    const uint32_t options[] = {r.m_OutputOption2, r.m_OutputOption3, r.m_Signal1Enabled, r.m_Signal2Enabled,
                                r.m_OutputOption4};
    for (int i = 0; i < 5; ++i)
        Steps::Check(*this, kOptions[i].box, options[i] == 1);
    // The selections are filled before OnTriggered and OnContinuous run, because those handlers
    // set the row and the stored index back to 0 for a group that is switched off.
    m_triggeredSelection = FillSelection(*this, IDC_ALSC_TRIGGERED_SELECT, kTriggeredChoices, r.m_Signal1Width);
    m_continuousSelection = FillSelection(*this, IDC_ALSC_CONTINUOUS_SELECT, kContinuousChoices, r.m_Signal2Width);
    StartInRecordView();
    // The group handlers are called just for groups that are off. For a group that is on,
    // OnContinuous would check all three event boxes and so overwrite the choice that was loaded
    // from the record.
    if (r.m_FileName1Enabled != 1)
        OnTriggered();
    if (r.m_FileName2Enabled != 1)
        OnContinuous();
    // Options that are off get their edits emptied and disabled here. With options of 1, 0, 1, 1,
    // 0 the handlers run for the continuous word and the continuous bit; the first of them also
    // sets its caption.
    for (int i = 0; i < 5; ++i)
        if (options[i] != 1)
            (i < 2 ? OnWordOption(kOptions[i].box) : OnInternalOption(kOptions[i].box));
    ::SendDlgItemMessageA(m_hWnd, IDC_ALSC_TRIGGERED_FOLDER, EM_LIMITTEXT, kFolderNameLimit, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALSC_CONTINUOUS_FOLDER, EM_LIMITTEXT, kFolderNameLimit, 0);
    // A word option counts for the caption only while its group is on as well. With
    // m_FileName1Enabled 0 and m_OutputOption2 1, OnTriggered has already cleared the box, and the
    // caption shows the off text to match.
    const bool triggeredWord = r.m_FileName1Enabled == 1 && r.m_OutputOption2 == 1;
    const bool continuousWord = r.m_FileName2Enabled == 1 && r.m_OutputOption3 == 1;
    SetDlgItemText(IDC_ALSC_TRIGGERED_CAPTION,
                   UiText(triggeredWord ? TXT_UI_OPLOG_CARD_OPTION_ON : TXT_UI_OPLOG_CARD_OPTION_OFF));
    SetDlgItemText(IDC_ALSC_CONTINUOUS_CAPTION,
                   UiText(continuousWord ? TXT_UI_OPLOG_CARD_OPTION_ON : TXT_UI_OPLOG_CARD_OPTION_OFF));
    // An empty stored name is shown as the default folder text. It reaches the record once the
    // page is stored with the group switched on.
    SetDlgItemText(IDC_ALSC_TRIGGERED_FOLDER,
                   r.m_FileName1.IsEmpty() ? UiText(TXT_UI_ALARM_CARD_TRIGGERED_FOLDER) : r.m_FileName1);
    SetDlgItemText(IDC_ALSC_CONTINUOUS_FOLDER,
                   r.m_FileName2.IsEmpty() ? UiText(TXT_UI_ALARM_CARD_CONTINUOUS_FOLDER) : r.m_FileName2);
    return TRUE;
}

void CAlarmLogSettingCFOutputPPage::ShowDetails()
{
    for (int id : kDetailControls)
        Steps::Show(*this, {id}, m_details);
}

// Switching the group off discards the trigger address, both options and the selection, so
// switching it on again does not bring them back. Switching it on enables the option boxes but
// leaves each address edit to the state of its own box.
void CAlarmLogSettingCFOutputPPage::OnTriggered()
{
    if (Steps::IsChecked(*this, IDC_ALSC_TRIGGERED))
        Steps::Enable(*this,
                      {IDC_ALSC_TRIGGER_LABEL, IDC_ALSC_TRIGGER, IDC_ALSC_TRIGGER_BROWSE, IDC_ALSC_TRIGGERED_LABEL,
                       IDC_ALSC_TRIGGERED_USE_WORD, IDC_ALSC_TRIGGERED_FOLDER, IDC_ALSC_TRIGGERED_CAPTION,
                       IDC_ALSC_TRIGGERED_USE_INTERNAL, IDC_ALSC_TRIGGERED_SELECT_LABEL, IDC_ALSC_TRIGGERED_SELECT},
                      true);
    else
    {
        SetDlgItemText(IDC_ALSC_TRIGGER, "");
        Steps::Enable(*this,
                      {IDC_ALSC_TRIGGER, IDC_ALSC_TRIGGER_LABEL, IDC_ALSC_TRIGGER_BROWSE, IDC_ALSC_TRIGGERED_LABEL,
                       IDC_ALSC_TRIGGERED_FOLDER, IDC_ALSC_TRIGGERED_CAPTION, IDC_ALSC_TRIGGERED_SELECT_LABEL,
                       IDC_ALSC_TRIGGERED_USE_WORD, IDC_ALSC_TRIGGERED_USE_INTERNAL, IDC_ALSC_TRIGGERED_SELECT},
                      false);
        Steps::Check(*this, IDC_ALSC_TRIGGERED_USE_WORD, false);
        // Clearing a box from code sends no click, so the handler is called by hand to empty the
        // word address, disable it and change the caption.
        OnWordOption(IDC_ALSC_TRIGGERED_USE_WORD);
        Steps::Check(*this, IDC_ALSC_TRIGGERED_USE_INTERNAL, false);
        ::SendDlgItemMessageA(m_hWnd, IDC_ALSC_TRIGGERED_SELECT, CB_SETCURSEL, 0, 0);
        m_triggeredSelection = 0;
    }
    // Runs on both paths: the internal address edit follows its own box, whether the group has
    // just been enabled or just been cleared.
    OnInternalOption(IDC_ALSC_TRIGGERED_USE_INTERNAL);
}

// Switching the group on checks all three events, since OnApply refuses a continuous output
// without one. Switching it off clears the events, the options with their addresses, and the
// selection.
void CAlarmLogSettingCFOutputPPage::OnContinuous()
{
    const int events[] = {IDC_ALSC_EVENT_1, IDC_ALSC_EVENT_2, IDC_ALSC_EVENT_3};
    if (Steps::IsChecked(*this, IDC_ALSC_CONTINUOUS))
    {
        for (int box : events)
        {
            Steps::Enable(*this, {box}, true);
            Steps::Check(*this, box, true);
        }
        Steps::Enable(*this,
                      {IDC_ALSC_CONTINUOUS_LABEL, IDC_ALSC_CONTINUOUS_LABEL_2, IDC_ALSC_CONTINUOUS_USE_WORD,
                       IDC_ALSC_CONTINUOUS_FOLDER, IDC_ALSC_CONTINUOUS_CAPTION, IDC_ALSC_CONTINUOUS_USE_INTERNAL,
                       IDC_ALSC_CONTINUOUS_SELECT_LABEL, IDC_ALSC_CONTINUOUS_SELECT, IDC_ALSC_CONTINUOUS_USE_BIT},
                      true);
    }
    else
    {
        for (int box : {IDC_ALSC_EVENT_1, IDC_ALSC_EVENT_2, IDC_ALSC_EVENT_3, IDC_ALSC_CONTINUOUS_USE_WORD,
                        IDC_ALSC_CONTINUOUS_USE_INTERNAL, IDC_ALSC_CONTINUOUS_USE_BIT})
        {
            Steps::Check(*this, box, false);
            Steps::Enable(*this, {box}, false);
        }
        // The box has to be unchecked before this call, because OnWordOption reads its state to
        // decide on the edit and the caption.
        OnWordOption(IDC_ALSC_CONTINUOUS_USE_WORD);
        Steps::Enable(*this,
                      {IDC_ALSC_CONTINUOUS_LABEL, IDC_ALSC_CONTINUOUS_LABEL_2, IDC_ALSC_CONTINUOUS_FOLDER,
                       IDC_ALSC_CONTINUOUS_CAPTION, IDC_ALSC_CONTINUOUS_SELECT_LABEL, IDC_ALSC_CONTINUOUS_SELECT},
                      false);
        ::SendDlgItemMessageA(m_hWnd, IDC_ALSC_CONTINUOUS_SELECT, CB_SETCURSEL, 0, 0);
        m_continuousSelection = 0;
    }
    OnInternalOption(IDC_ALSC_CONTINUOUS_USE_INTERNAL);
    OnInternalOption(IDC_ALSC_CONTINUOUS_USE_BIT);
}

// Does what OnInternalOption does for the edit and then sets the caption, so it is meant for the
// two rows that name a caption control.
void CAlarmLogSettingCFOutputPPage::OnWordOption(int box)
{
    const OptionRow* row = OptionOf(box);
    if (row == nullptr)
        return;
    const bool on = Steps::IsChecked(*this, box);
    OnInternalOption(box);
    SetDlgItemText(row->caption, UiText(on ? TXT_UI_OPLOG_CARD_OPTION_ON : TXT_UI_OPLOG_CARD_OPTION_OFF));
}

// The edit and its browse button are usable only while the box is checked. Unchecking erases the
// address at once, so checking the box again starts with an empty edit.
void CAlarmLogSettingCFOutputPPage::OnInternalOption(int box)
{
    const OptionRow* row = OptionOf(box);
    if (row == nullptr)
        return;
    const bool on = Steps::IsChecked(*this, box);
    Steps::Enable(*this, {row->field->edit, row->field->browse}, on);
    if (!on)
        SetDlgItemText(row->field->edit, "");
}

BOOL CAlarmLogSettingCFOutputPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && m_record != nullptr)
    {
        if (id == IDC_ALSC_TRIGGERED_SELECT)
            TakeSelection(*this, id, kTriggeredChoices, m_triggeredSelection);
        else if (id == IDC_ALSC_CONTINUOUS_SELECT)
            TakeSelection(*this, id, kContinuousChoices, m_continuousSelection);
        // A selection change is consumed here even when it comes from a combo other than the two
        // above; a further combo on this page needs its own branch.
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && m_record != nullptr)
    {
        if (id == IDC_ALSC_TRIGGERED)
        {
            OnTriggered();
            return TRUE;
        }
        if (id == IDC_ALSC_CONTINUOUS)
        {
            OnContinuous();
            return TRUE;
        }
        // The word boxes have to be tested before the general option test. OptionOf finds them
        // too, and OnInternalOption alone would leave their captions showing the old state.
        if (id == IDC_ALSC_TRIGGERED_USE_WORD || id == IDC_ALSC_CONTINUOUS_USE_WORD)
        {
            OnWordOption(id);
            return TRUE;
        }
        if (OptionOf(id) != nullptr)
        {
            OnInternalOption(id);
            return TRUE;
        }
        for (const AddressField* field : kFields)
            if (id == field->browse)
            {
                Steps::Browse(*this, Sheet(), *field);
                return TRUE;
            }
    }
    return CAlarmLogSettingPage::OnCommand(wParam, lParam);
}

// Asks whether the detail settings may be dropped and hands the answer to the sheet. The settings
// are reset only on OK and outside the detail view. FALSE makes OnApply fail, so the sheet is not
// applied after a cancel.
BOOL CAlarmLogSettingCFOutputPPage::ConfirmDropDetails()
{
    CAlarmLogSettingPSheet* sheet = Sheet();
    const int answer =
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CONFIRM_SIMPLE_MODE), nullptr, MB_OKCANCEL, 0);
    if (sheet != nullptr)
        sheet->SetDropDetailsAnswer(answer);
    if (m_details)
        return TRUE;
    if (answer != IDOK)
    {
        if (sheet != nullptr)
            sheet->SetExtraButtonText(TRUE, UiText(TXT_UI_SHOW_DETAIL_VIEW));
        return FALSE;
    }
    CellTableSetting& r = *m_record;
    // The two selection widths are not in this list; they become 0 when OnOK stores the selection
    // indexes that are reset below.
    for (uint32_t* word : {&r.m_OutputOption2, &r.m_OutputTag2, &r.m_OutputOption3, &r.m_OutputTag3,
                           &r.m_Signal1Enabled, &r.m_Signal1Tag, &r.m_Signal2Enabled, &r.m_Signal2Tag,
                           &r.m_OutputOption4, &r.m_OutputTag4})
        *word = 0;
    // The controls are cleared along with the record because OnOK reads the controls back; without
    // this the dropped options and addresses would be stored again. It also takes the five option
    // fields out of the checks in OnApply.
    for (const OptionRow& row : kOptions)
    {
        Steps::Check(*this, row.box, false);
        SetDlgItemText(row.field->edit, "");
    }
    for (int combo : {IDC_ALSC_TRIGGERED_SELECT, IDC_ALSC_CONTINUOUS_SELECT})
        ::SendDlgItemMessageA(m_hWnd, combo, CB_SETCURSEL, 0, 0);
    m_triggeredSelection = 0;
    m_continuousSelection = 0;
    MakeActive();
    return TRUE;
}

// Checks without storing, and does not call the base method, so MFC's default step from OnApply to
// OnOK does not happen here. The first refused field ends the checks, which makes the order of the
// table the order in which the user sees messages.
BOOL CAlarmLogSettingCFOutputPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    CAlarmLogSettingPSheet* sheet = Sheet();
    if (sheet != nullptr && sheet->IsSimpleViewChosen() == 1 && !ConfirmDropDetails())
        return FALSE;
    // The trigger address has no option box of its own. Its edit is enabled and disabled by
    // OnTriggered, so the enabled state tells whether the address is needed.
    const struct
    {
        const AddressField* field;
        int box; // 0: the edit's own enabling decides
    } checks[] = {
        {&kTriggerField, 0},
        {&kTriggeredInternalField, IDC_ALSC_TRIGGERED_USE_INTERNAL},
        {&kTriggeredWordField, IDC_ALSC_TRIGGERED_USE_WORD},
        {&kContinuousInternalField, IDC_ALSC_CONTINUOUS_USE_INTERNAL},
        {&kContinuousWordField, IDC_ALSC_CONTINUOUS_USE_WORD},
        {&kContinuousBitField, IDC_ALSC_CONTINUOUS_USE_BIT},
    };
    for (const auto& c : checks)
    {
        const bool inPlay =
            c.box == 0 ? Steps::IsEnabled(*this, c.field->edit) : Steps::IsChecked(*this, c.box);
        // the trigger address shows a range refusal alone
        if (inPlay && !CheckAddressField(*c.field, c.field == &kTriggerField))
            return FALSE;
    }
    // OnContinuous checks all the events when the group is switched on, so this state comes from
    // boxes the user cleared afterwards or from a record loaded without any.
    if (Steps::IsChecked(*this, IDC_ALSC_CONTINUOUS) && !Steps::IsChecked(*this, IDC_ALSC_EVENT_1) &&
        !Steps::IsChecked(*this, IDC_ALSC_EVENT_2) && !Steps::IsChecked(*this, IDC_ALSC_EVENT_3))
    {
        MakeActive();
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_LOG_EVENT_MISSING), nullptr, MB_OK | MB_ICONERROR, 0);
        Steps::FocusAndSelect(*this, IDC_ALSC_TRIGGER);
        return FALSE;
    }
    // The folder edits are enabled together with their group, so the name of a group that is off
    // is not checked.
    for (const auto& folder : {std::make_pair(IDC_ALSC_TRIGGERED_FOLDER, TXT_UI_ALARM_CARD_TRIGGERED_FOLDER),
                               std::make_pair(IDC_ALSC_CONTINUOUS_FOLDER, TXT_UI_ALARM_CARD_CONTINUOUS_FOLDER)})
        if (Steps::IsEnabled(*this, folder.first))
        {
            MakeActive();
            if (!CheckFolderName(*this, folder.first, UiText(folder.second)))
                return FALSE;
        }
    return TRUE;
}

// Relies on OnApply for the checks and stores the controls as they stand. Boxes become 1 or 0, the
// values that OnInitDialog compares with.
void CAlarmLogSettingCFOutputPPage::OnOK()
{
    if (m_record == nullptr)
        return;
    CellTableSetting& r = *m_record;
    const auto flag = [this](int box) { return Steps::IsChecked(*this, box) ? 1u : 0u; };
    r.m_FileName1Enabled = flag(IDC_ALSC_TRIGGERED);
    r.m_FileName2Enabled = flag(IDC_ALSC_CONTINUOUS);
    r.m_CardOptions = {flag(IDC_ALSC_EVENT_1), flag(IDC_ALSC_EVENT_2), flag(IDC_ALSC_EVENT_3)};
    r.m_OutputOption2 = flag(IDC_ALSC_TRIGGERED_USE_WORD);
    r.m_OutputOption3 = flag(IDC_ALSC_CONTINUOUS_USE_WORD);
    r.m_Signal1Enabled = flag(IDC_ALSC_TRIGGERED_USE_INTERNAL);
    r.m_Signal2Enabled = flag(IDC_ALSC_CONTINUOUS_USE_INTERNAL);
    r.m_OutputOption4 = flag(IDC_ALSC_CONTINUOUS_USE_BIT);
    r.m_TriggerAddressText = Steps::TextOf(*this, IDC_ALSC_TRIGGER);
    r.m_OutputTag1 = Steps::StoreAddress(*this, Sheet(), kTriggerField);
    // The folder name of a group that is off is not stored, so the record keeps its earlier name
    // for the next time the group is switched on.
    if (r.m_FileName1Enabled == 1)
        r.m_FileName1 = Steps::TextOf(*this, IDC_ALSC_TRIGGERED_FOLDER);
    if (r.m_FileName2Enabled == 1)
        r.m_FileName2 = Steps::TextOf(*this, IDC_ALSC_CONTINUOUS_FOLDER);
    r.m_OutputTag2 = Steps::StoreAddress(*this, Sheet(), kTriggeredWordField);
    r.m_OutputTag3 = Steps::StoreAddress(*this, Sheet(), kContinuousWordField);
    r.m_Signal1Tag = Steps::StoreAddress(*this, Sheet(), kTriggeredInternalField);
    r.m_Signal2Tag = Steps::StoreAddress(*this, Sheet(), kContinuousInternalField);
    r.m_OutputTag4 = Steps::StoreAddress(*this, Sheet(), kContinuousBitField);
    // These hold the positions of the chosen entries in the two selection lists, kept up to date
    // by OnCommand and set to 0 with a group that is off.
    r.m_Signal1Width = static_cast<uint32_t>(m_triggeredSelection);
    r.m_Signal2Width = static_cast<uint32_t>(m_continuousSelection);
    CAlarmLogSettingPage::OnOK();
}

// The pointer must really be a CellTableSetting, since the cast cannot check it; null gives a page
// that stores nothing. The page is created with new and handed to the caller.
CPropertyPage* __cdecl CreateAlarmLogSettingCFOutputPage(void* record)
{
    return new CAlarmLogSettingCFOutputPPage(static_cast<CellTableSetting*>(record));
}
