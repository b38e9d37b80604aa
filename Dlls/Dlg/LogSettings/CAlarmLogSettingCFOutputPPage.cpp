/*
 * Edits the memory-card output of the alarm log: a triggered and a continuous output with their
 * addresses, and the continuous one's event kinds. Two layouts say which controls belong together,
 * and CardOutputPageSteps works from the one that fits the series. OnInitDialog carries the record
 * into the controls, clicks pass through OnCommand to the switching methods, OnApply checks what
 * stands in the controls, and OnOK stores it. Because OnOK reads the controls, dropping the detail
 * settings has to clear them as well as the record. The answer to that question is left on the
 * sheet for other pages.
 */
#include "LogSettings/CAlarmLogSettingCFOutputPPage.h"

#include <iterator>

#include "LogSettings/CAlarmLogSettingPSheet.h"
#include "LogSettings/CardOutputPageSteps.h"
#include "LogSettings/CardOutputRules.h"
#include "Contracts/ResourceLibrary/SevaAlarmLogSettingIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/CellTableSetting.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNAMIC(CAlarmLogSettingCFOutputPPage, CAlarmLogSettingPage)

using Steps = GeneralPageSteps;
using namespace CardOutputRules;

namespace
{
// OnApply tells this field from the others by its address, so the checks must hand on this very
// object and not a copy.
const AddressField kTriggerField = {IDC_ALSC_TRIGGER, IDC_ALSC_TRIGGER_BROWSE, 5, 1};
const AddressField kTriggeredWordField = {IDC_ALSC_TRIGGERED_WORD, IDC_ALSC_TRIGGERED_WORD_BROWSE, 6, 1};
const AddressField kContinuousWordField = {IDC_ALSC_CONTINUOUS_WORD, IDC_ALSC_CONTINUOUS_WORD_BROWSE, 6, 1};
const AddressField kTriggeredInternalField = {IDC_ALSC_TRIGGERED_INTERNAL, IDC_ALSC_TRIGGERED_INTERNAL_BROWSE, 9, 1};
const AddressField kContinuousInternalField = {IDC_ALSC_CONTINUOUS_INTERNAL, IDC_ALSC_CONTINUOUS_INTERNAL_BROWSE,
                                               9, 1};
const AddressField kContinuousBitField = {IDC_ALSC_CONTINUOUS_BIT, IDC_ALSC_CONTINUOUS_BIT_BROWSE, 10, 1};

constexpr int kTriggeredControls[] = {
    IDC_ALSC_TRIGGER_LABEL,      IDC_ALSC_TRIGGER,          IDC_ALSC_TRIGGER_BROWSE,        IDC_ALSC_TRIGGERED_LABEL,
    IDC_ALSC_TRIGGERED_USE_WORD, IDC_ALSC_TRIGGERED_FOLDER, IDC_ALSC_TRIGGERED_CAPTION,     IDC_ALSC_TRIGGERED_USE_INTERNAL,
    IDC_ALSC_TRIGGERED_SELECT_LABEL, IDC_ALSC_TRIGGERED_SELECT,
};
constexpr int kContinuousControls[] = {
    IDC_ALSC_CONTINUOUS_LABEL,        IDC_ALSC_CONTINUOUS_LABEL_2,  IDC_ALSC_CONTINUOUS_USE_WORD,
    IDC_ALSC_CONTINUOUS_FOLDER,       IDC_ALSC_CONTINUOUS_CAPTION,  IDC_ALSC_CONTINUOUS_USE_INTERNAL,
    IDC_ALSC_CONTINUOUS_SELECT_LABEL, IDC_ALSC_CONTINUOUS_SELECT,   IDC_ALSC_CONTINUOUS_USE_BIT,
};
// The boxes that switch an address on stand both here and in their output's list, so a new one has
// to be entered in both.
constexpr int kDetailControls[] = {
    IDC_ALSC_TRIGGERED_USE_WORD,      IDC_ALSC_TRIGGERED_WORD,          IDC_ALSC_TRIGGERED_WORD_BROWSE,
    IDC_ALSC_CONTINUOUS_USE_WORD,     IDC_ALSC_CONTINUOUS_WORD,         IDC_ALSC_CONTINUOUS_WORD_BROWSE,
    IDC_ALSC_TRIGGERED_USE_INTERNAL,  IDC_ALSC_TRIGGERED_INTERNAL,      IDC_ALSC_TRIGGERED_INTERNAL_BROWSE,
    IDC_ALSC_TRIGGERED_SELECT_LABEL,  IDC_ALSC_TRIGGERED_SELECT,        IDC_ALSC_CONTINUOUS_USE_INTERNAL,
    IDC_ALSC_CONTINUOUS_INTERNAL,     IDC_ALSC_CONTINUOUS_INTERNAL_BROWSE, IDC_ALSC_CONTINUOUS_SELECT_LABEL,
    IDC_ALSC_CONTINUOUS_SELECT,       IDC_ALSC_CONTINUOUS_USE_BIT,      IDC_ALSC_CONTINUOUS_BIT,
    IDC_ALSC_CONTINUOUS_BIT_BROWSE,
};
constexpr int kEvents[] = {IDC_ALSC_EVENT_1, IDC_ALSC_EVENT_2, IDC_ALSC_EVENT_3};

// The older series' page (its own template): one word address per output under a plain label, each
// output's note on how its files are named, and no folder names, internal addresses or selections, whose
// record fields stay untouched.
constexpr int kOlderTriggeredControls[] = {
    IDC_ALSC_TRIGGER_LABEL, IDC_ALSC_TRIGGER, IDC_ALSC_TRIGGER_BROWSE, IDC_ALSC_TRIGGERED_LABEL,
    IDC_ALSC_TRIGGERED_USE_WORD,
};
constexpr int kOlderContinuousControls[] = {
    IDC_ALSC_CONTINUOUS_LABEL, IDC_ALSC_CONTINUOUS_LABEL_2, IDC_ALSC_CONTINUOUS_USE_WORD,
};
constexpr int kOlderDetailControls[] = {
    IDC_ALSC_TRIGGERED_USE_WORD,  IDC_ALSC_OLDER_TRIGGERED_WORD_LABEL,  IDC_ALSC_TRIGGERED_WORD,
    IDC_ALSC_TRIGGERED_WORD_BROWSE, IDC_ALSC_CONTINUOUS_USE_WORD,       IDC_ALSC_OLDER_CONTINUOUS_WORD_LABEL,
    IDC_ALSC_CONTINUOUS_WORD,     IDC_ALSC_CONTINUOUS_WORD_BROWSE,
};

// The five options stand in the order of the options array in OnInitDialog, which pairs its record
// values with these boxes by index.
const CardOutputPageSteps::Layout kLayout = {
    IDC_ALSC_TRIGGERED,
    IDC_ALSC_CONTINUOUS,
    &kTriggerField,
    {{IDC_ALSC_TRIGGERED_USE_WORD, &kTriggeredWordField, IDC_ALSC_TRIGGERED_CAPTION},
     {IDC_ALSC_CONTINUOUS_USE_WORD, &kContinuousWordField, IDC_ALSC_CONTINUOUS_CAPTION},
     {IDC_ALSC_TRIGGERED_USE_INTERNAL, &kTriggeredInternalField, 0},
     {IDC_ALSC_CONTINUOUS_USE_INTERNAL, &kContinuousInternalField, 0},
     {IDC_ALSC_CONTINUOUS_USE_BIT, &kContinuousBitField, 0}},
    IDC_ALSC_TRIGGERED_SELECT,
    IDC_ALSC_CONTINUOUS_SELECT,
    IDC_ALSC_TRIGGERED_FOLDER,
    IDC_ALSC_CONTINUOUS_FOLDER,
    {kTriggeredControls, std::size(kTriggeredControls)},
    {kContinuousControls, std::size(kContinuousControls)},
    {kDetailControls, std::size(kDetailControls)},
};
// Takes the layout by value, so kLayout stays as it is. Only the two word options and the three
// control lists are replaced; the internal-address options and the box numbers carry over, which
// lets the page use kLayout's boxes for either series.
CardOutputPageSteps::Layout OlderLayout(CardOutputPageSteps::Layout layout)
{
    layout.options[CardOutputPageSteps::kTriggeredWord] = {
        IDC_ALSC_TRIGGERED_USE_WORD, &kTriggeredWordField, IDC_ALSC_TRIGGERED_LABEL,
        TXT_UI_CARD_TRIGGERED_FILE_BY_WORD, TXT_UI_CARD_TRIGGERED_FILE_PER_OUTPUT, IDC_ALSC_OLDER_TRIGGERED_WORD_LABEL};
    layout.options[CardOutputPageSteps::kContinuousWord] = {
        IDC_ALSC_CONTINUOUS_USE_WORD, &kContinuousWordField, IDC_ALSC_CONTINUOUS_LABEL_2,
        TXT_UI_CARD_CONTINUOUS_FILE_BY_WORD, TXT_UI_CARD_CONTINUOUS_ONE_FILE, IDC_ALSC_OLDER_CONTINUOUS_WORD_LABEL};
    layout.triggeredControls = {kOlderTriggeredControls, std::size(kOlderTriggeredControls)};
    layout.continuousControls = {kOlderContinuousControls, std::size(kOlderContinuousControls)};
    layout.detailControls = {kOlderDetailControls, std::size(kOlderDetailControls)};
    return layout;
}
// Built from kLayout at start-up, so it has to stay below it: such objects in one source file are
// initialised in the order they are written.
const CardOutputPageSteps::Layout kOlderLayout = OlderLayout(kLayout);

// The constructor picks the layout by this answer and later steps ask again, so the series must
// not change while the page exists.
bool HasExtras()
{
    return DialogLibraryState::Series().cardOutputExtras;
}

// A handle of 0 means no address and leaves the field empty instead of asking for a text.
void ShowHandle(CWnd& page, int edit, uint32_t handle)
{
    if (handle != 0)
        Steps::ShowAddress(page, edit, handle);
    else
        ::SetDlgItemTextA(page.GetSafeHwnd(), edit, "");
}
} // namespace

CAlarmLogSettingCFOutputPPage::CAlarmLogSettingCFOutputPPage(CellTableSetting* record)
    : CAlarmLogSettingPage(IDD_SEVA_ALARM_LOG_SETTING_CARD, record, kHelpContext),
      m_steps(*this, HasExtras() ? kLayout : kOlderLayout)
{
}

void CAlarmLogSettingCFOutputPPage::DoDataExchange(CDataExchange* pDX)
{
    CAlarmLogSettingPage::DoDataExchange(pDX);
    m_steps.SubclassEdits(pDX);
}

BOOL CAlarmLogSettingCFOutputPPage::OnInitDialog()
{
    CAlarmLogSettingPage::OnInitDialog();
    UpdateData(FALSE);
    if (m_record == nullptr)
        return TRUE;
    const CellTableSetting& r = *m_record;
    ShowHandle(*this, IDC_ALSC_TRIGGER, r.m_OutputTag1);
    ShowHandle(*this, IDC_ALSC_TRIGGERED_WORD, r.m_OutputTag2);
    ShowHandle(*this, IDC_ALSC_CONTINUOUS_WORD, r.m_OutputTag3);
    ShowHandle(*this, IDC_ALSC_TRIGGERED_INTERNAL, r.m_Signal1Tag);
    ShowHandle(*this, IDC_ALSC_CONTINUOUS_INTERNAL, r.m_Signal2Tag);
    ShowHandle(*this, IDC_ALSC_CONTINUOUS_BIT, r.m_OutputTag4);
    m_steps.ApplyImeSetting();
    Steps::Check(*this, IDC_ALSC_TRIGGERED, r.m_FileName1Enabled == 1);
    Steps::Check(*this, IDC_ALSC_CONTINUOUS, r.m_FileName2Enabled == 1);
    Steps::Check(*this, IDC_ALSC_EVENT_1, r.m_CardOptions[0] == 1);
    Steps::Check(*this, IDC_ALSC_EVENT_2, r.m_CardOptions[1] == 1);
    Steps::Check(*this, IDC_ALSC_EVENT_3, r.m_CardOptions[2] == 1);
    const bool extras = HasExtras();
    // The same order as the layout's options. A series without the extras gets 0 for the last
    // three, so values the record may still hold there tick nothing.
    const uint32_t options[] = {r.m_OutputOption2, r.m_OutputOption3, extras ? r.m_Signal1Enabled : 0,
                                extras ? r.m_Signal2Enabled : 0, extras ? r.m_OutputOption4 : 0};
    for (int i = 0; i < CardOutputPageSteps::kOptionCount; ++i)
        Steps::Check(*this, kLayout.options[i].box, options[i] == 1);
    m_steps.FillSelections(r.m_Signal1Width, r.m_Signal2Width);
    StartInRecordView();
    // Only an output that is off is switched here. OnContinuous ticks all three event kinds when
    // the output is on, so calling it then would turn recorded kinds of 1, 0, 1 into 1, 1, 1.
    if (r.m_FileName1Enabled != 1)
        OnTriggered();
    if (r.m_FileName2Enabled != 1)
        OnContinuous();
    for (int i = 0; i < CardOutputPageSteps::kOptionCount; ++i)
        if (options[i] != 1)
            m_steps.ShowOption(kLayout.options[i].box);
    m_steps.ShowCaptions();
    if (extras)
        ShowFolders();
    else
        SetDlgItemText(IDC_ALSC_OLDER_FOLDER_NOTE, UiText(TXT_UI_CARD_OUTPUT_FOLDER_NOTE));
    return TRUE;
}

// Limits both fields and shows a default name where the record has none. The default is ordinary
// text in the field, so StoreExtras writes it to the record if the output is on.
void CAlarmLogSettingCFOutputPPage::ShowFolders()
{
    const CellTableSetting& r = *m_record;
    ::SendDlgItemMessageA(m_hWnd, IDC_ALSC_TRIGGERED_FOLDER, EM_LIMITTEXT, kFolderNameLimit, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_ALSC_CONTINUOUS_FOLDER, EM_LIMITTEXT, kFolderNameLimit, 0);
    SetDlgItemText(IDC_ALSC_TRIGGERED_FOLDER,
                   r.m_FileName1.IsEmpty() ? UiText(TXT_UI_ALARM_CARD_TRIGGERED_FOLDER) : r.m_FileName1);
    SetDlgItemText(IDC_ALSC_CONTINUOUS_FOLDER,
                   r.m_FileName2.IsEmpty() ? UiText(TXT_UI_ALARM_CARD_CONTINUOUS_FOLDER) : r.m_FileName2);
}

void CAlarmLogSettingCFOutputPPage::ShowDetails()
{
    m_steps.ShowDetails(m_details);
}

void CAlarmLogSettingCFOutputPPage::OnTriggered()
{
    m_steps.SwitchTriggered(Steps::IsChecked(*this, IDC_ALSC_TRIGGERED));
}

// The continuous output's event kinds are this page's own: all three on with the output, off without.
void CAlarmLogSettingCFOutputPPage::OnContinuous()
{
    // An earlier choice is not remembered: kinds 1, 0, 1 come back as 1, 1, 1 after the output is
    // switched off and on.
    const bool on = Steps::IsChecked(*this, IDC_ALSC_CONTINUOUS);
    for (int box : kEvents)
    {
        Steps::Check(*this, box, on);
        Steps::Enable(*this, {box}, on);
    }
    m_steps.SwitchContinuous(on);
}

// The two output boxes are taken first, then the shared steps get their try, and what neither
// handles goes to the base page. Without a record everything goes to the base page.
BOOL CAlarmLogSettingCFOutputPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (m_record != nullptr && HIWORD(wParam) == BN_CLICKED && (id == IDC_ALSC_TRIGGERED || id == IDC_ALSC_CONTINUOUS))
    {
        (id == IDC_ALSC_TRIGGERED ? OnTriggered() : OnContinuous());
        return TRUE;
    }
    if (m_record != nullptr && m_steps.OnCommand(wParam, Sheet()))
        return TRUE;
    return CAlarmLogSettingPage::OnCommand(wParam, lParam);
}

// Asks whether the detail settings may go and, in the simple view, clears them on a yes. The
// trigger address and the two output switches are kept.
BOOL CAlarmLogSettingCFOutputPPage::ConfirmDropDetails()
{
    CAlarmLogSettingPSheet* sheet = Sheet();
    const int answer =
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CONFIRM_SIMPLE_MODE), nullptr, MB_OKCANCEL, 0);
    // The answer is kept before anything else is decided, because the beep page acts on it in its
    // own OnApply.
    if (sheet != nullptr)
        sheet->SetDropDetailsAnswer(answer);
    if (m_details)
        return TRUE;
    // Any answer but OK, closing the box included, counts as a refusal.
    if (answer != IDOK)
    {
        if (sheet != nullptr)
            sheet->SetExtraButtonText(TRUE, UiText(TXT_UI_SHOW_DETAIL_VIEW));
        return FALSE;
    }
    CellTableSetting& r = *m_record;
    for (uint32_t* word : {&r.m_OutputOption2, &r.m_OutputTag2, &r.m_OutputOption3, &r.m_OutputTag3})
        *word = 0;
    if (HasExtras())
        for (uint32_t* word : {&r.m_Signal1Enabled, &r.m_Signal1Tag, &r.m_Signal2Enabled, &r.m_Signal2Tag,
                               &r.m_OutputOption4, &r.m_OutputTag4})
            *word = 0;
    // OnOK reads these controls again, in the simple view too. Left filled, they would put the
    // dropped addresses back into the record.
    for (const CardOutputPageSteps::Option& option : kLayout.options)
    {
        Steps::Check(*this, option.box, false);
        SetDlgItemText(option.field->edit, "");
    }
    m_steps.ShowCaptions();
    // StoreExtras takes the selections from m_steps, so resetting them there is what reaches the
    // record.
    m_steps.ResetSelections();
    MakeActive();
    return TRUE;
}

// The checks run in a fixed order and the first refusal ends the apply: the dropped details, the
// addresses, the event kinds, the folder names. The drop comes first so that addresses just
// cleared are not judged by their old texts.
BOOL CAlarmLogSettingCFOutputPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    CAlarmLogSettingPSheet* sheet = Sheet();
    if (sheet != nullptr && sheet->IsSimpleViewChosen() == 1 && !ConfirmDropDetails())
        return FALSE;
    // the trigger address shows a range refusal alone
    if (!m_steps.CheckAddresses([this](const AddressField& field)
                                { return CheckAddressField(field, &field == &kTriggerField); }))
        return FALSE;
    // A continuous output with no event kind is refused; with the output off the three empty boxes
    // are accepted.
    if (Steps::IsChecked(*this, IDC_ALSC_CONTINUOUS) && !Steps::IsChecked(*this, IDC_ALSC_EVENT_1) &&
        !Steps::IsChecked(*this, IDC_ALSC_EVENT_2) && !Steps::IsChecked(*this, IDC_ALSC_EVENT_3))
    {
        MakeActive();
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ALARM_LOG_EVENT_MISSING), nullptr, MB_OK | MB_ICONERROR, 0);
        Steps::FocusAndSelect(*this, IDC_ALSC_TRIGGER);
        return FALSE;
    }
    if (HasExtras() &&
        !m_steps.CheckFolders([this] { MakeActive(); }, UiText(TXT_UI_ALARM_CARD_TRIGGERED_FOLDER),
                              UiText(TXT_UI_ALARM_CARD_CONTINUOUS_FOLDER)))
        return FALSE;
    return TRUE;
}

// Writes the settings back from the controls. Each box becomes exactly 1 or 0, so any other value
// the record held for it is gone after an OK.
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
    r.m_TriggerAddressText = Steps::TextOf(*this, IDC_ALSC_TRIGGER);
    r.m_OutputTag1 = Steps::StoreAddress(*this, Sheet(), kTriggerField);
    r.m_OutputTag2 = Steps::StoreAddress(*this, Sheet(), kTriggeredWordField);
    r.m_OutputTag3 = Steps::StoreAddress(*this, Sheet(), kContinuousWordField);
    // Has to follow the lines above: StoreExtras decides by the two output flags just stored.
    if (HasExtras())
        StoreExtras();
    CAlarmLogSettingPage::OnOK();
}

void CAlarmLogSettingCFOutputPPage::StoreExtras()
{
    CellTableSetting& r = *m_record;
    const auto flag = [this](int box) { return Steps::IsChecked(*this, box) ? 1u : 0u; };
    r.m_Signal1Enabled = flag(IDC_ALSC_TRIGGERED_USE_INTERNAL);
    r.m_Signal2Enabled = flag(IDC_ALSC_CONTINUOUS_USE_INTERNAL);
    r.m_OutputOption4 = flag(IDC_ALSC_CONTINUOUS_USE_BIT);
    // The folder name of an output that is off is not taken, so the record keeps its former name.
    if (r.m_FileName1Enabled == 1)
        r.m_FileName1 = Steps::TextOf(*this, IDC_ALSC_TRIGGERED_FOLDER);
    if (r.m_FileName2Enabled == 1)
        r.m_FileName2 = Steps::TextOf(*this, IDC_ALSC_CONTINUOUS_FOLDER);
    r.m_Signal1Tag = Steps::StoreAddress(*this, Sheet(), kTriggeredInternalField);
    r.m_Signal2Tag = Steps::StoreAddress(*this, Sheet(), kContinuousInternalField);
    r.m_OutputTag4 = Steps::StoreAddress(*this, Sheet(), kContinuousBitField);
    r.m_Signal1Width = static_cast<uint32_t>(m_steps.m_triggeredSelection);
    r.m_Signal2Width = static_cast<uint32_t>(m_steps.m_continuousSelection);
}

// Makes the page on the heap for the caller. The page works on the given record in place, so the
// record has to outlive it.
CPropertyPage* __cdecl CreateAlarmLogSettingCFOutputPage(void* record)
{
    return new CAlarmLogSettingCFOutputPPage(static_cast<CellTableSetting*>(record));
}
