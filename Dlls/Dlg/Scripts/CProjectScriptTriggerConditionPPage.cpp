/*
 * Edits when a project script runs, with a combo for the kind and a single field that holds either
 * a bit address or a number of seconds. m_text carries that field's text from the constructor,
 * which loads it, through the controls to OnApply. ReadControls brings kind and text back both
 * when the page is left and on Apply. The General page's switch and script number are read from
 * the shared entry, so what is usable here follows the other page. OnApply has the library check
 * the condition before the text is stored.
 */
#include "Scripts/CProjectScriptTriggerConditionPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "Triggers/TriggerComboItems.h"
#include "Triggers/TriggerOperandTags.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CProjectScriptTriggerConditionPPage, CPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CProjectScriptTriggerConditionPPage, CPropertyPage)
    ON_REGISTERED_MESSAGE(WM_TRIG_NOTIFY_REFUSAL, OnRefusal)
END_MESSAGE_MAP()
// clang-format on

namespace
{
using Steps = GeneralPageSteps;

constexpr int kNoCondition = 0;
constexpr int kInterval = 7;
constexpr int kLowestInterval = 1;
constexpr int kHighestInterval = 3600;
constexpr int kBitUsage = 0;

// The kinds the page offers, in their order.
constexpr struct
{
    int text;
    int kind;
} kKinds[] = {{TXT_UI_TRIGGER_WHILE_ON, 4}, {TXT_UI_TRIGGER_WHILE_OFF, 5}, {TXT_UI_TRIGGER_1_NONE, kNoCondition},
              {TXT_UI_TRIGGER_INTERVAL, kInterval}};

// Kinds 3 and 6 are absent from kKinds, so for the kinds offered here the type combo stays
// disabled and ReadControls leaves m_ModeWord alone.
bool IsExpressionKind(int kind)
{
    return kind == 3 || kind == 6;
}

bool UsesControllerTags()
{
    return AddressCheck::KeepsTagNames();
}

// A whole positive number, as an interval is written.
bool IsPositiveNumber(const CString& text)
{
    // The end pointer shows whether the whole text was a number: "12" passes, while "12a" stops at
    // the letter and fails. "0" and an empty text fail as well.
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return !text.IsEmpty() && *end == '\0' && value > 0;
}
} // namespace

CProjectScriptTriggerConditionPPage::CProjectScriptTriggerConditionPPage()
    : CProjectScriptTriggerConditionPPage(nullptr)
{
}

CProjectScriptTriggerConditionPPage::CProjectScriptTriggerConditionPPage(ProjectTriggerSetting* record)
    : CPropertyPage(IDD_SEVA_PROJECT_SCRIPT_TRIGGER, UiText(TXT_UI_TRIGGER_PAGE_TITLE)), m_record(record)
{
    if (m_record == nullptr)
        return;
    // a project of controller-native tags keeps the text in the entry; else the library has it
    if (UsesControllerTags() && !m_record->m_Condition.m_Note.IsEmpty())
        m_text = m_record->m_Condition.m_Note;
    else
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, m_record->m_Condition.ConditionHandle(),
                   reinterpret_cast<LPARAM>(&m_text));
}

CProjectScriptTriggerConditionPPage::~CProjectScriptTriggerConditionPPage() = default;

BOOL CProjectScriptTriggerConditionPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    // The member must be bound to the control before ApplyImeSetting works on it.
    m_conditionEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_PTRIG_CONDITION));
    Steps::ApplyImeSetting({&m_conditionEdit});
    // The items have to be in the combo before SelectData can look for the stored kind among them.
    for (const auto& kind : kKinds)
        TriggerComboItems::AddItem(m_hWnd, IDC_PTRIG_KIND, kind.text, kind.kind);
    m_previousKind =
        TriggerComboItems::SelectData(m_hWnd, IDC_PTRIG_KIND, static_cast<int>(m_record->m_Condition.m_ConditionKind));
    for (int type = 0; type < TriggerComboItems::kDataTypes; ++type)
        TriggerComboItems::AddItem(m_hWnd, IDC_PTRIG_TYPE, TriggerComboItems::kDataTypeTexts[type], type);
    // The stored data type is shown only for an entry that is on; otherwise this step selects
    // none.
    if (m_record->m_EnableFlag == 1)
        TriggerComboItems::SelectData(m_hWnd, IDC_PTRIG_TYPE, m_record->m_Condition.m_ModeWord);
    // Comes last because it reads the combo's selection, from which it sets the caption, the
    // usable controls, the text and its length limit.
    OnKindChange();
    return TRUE;
}

int CProjectScriptTriggerConditionPPage::SelectedKind() const
{
    return TriggerComboItems::SelectedData(m_hWnd, IDC_PTRIG_KIND);
}

// Which controls the switch of the General page and the kind leave usable; with the project script
// off, the button shows unless the kind is an interval, the spin only then.
void CProjectScriptTriggerConditionPPage::ApplyEnabling(bool enabled, int kind)
{
    // With the script on, kind 4 or 5 gives the browse button and kind 7 the spin. Kind 0 gives
    // neither and locks the text field too.
    const bool browse = enabled && kind != kNoCondition && kind != kInterval;
    const bool spin = enabled && kind == kInterval;
    Steps::Enable(*this, {IDC_PTRIG_KIND}, enabled);
    Steps::Enable(*this, {IDC_PTRIG_TYPE}, enabled && IsExpressionKind(kind));
    Steps::Enable(*this, {IDC_PTRIG_BROWSE}, browse);
    Steps::Show(*this, {IDC_PTRIG_BROWSE}, enabled ? browse : kind != kInterval);
    Steps::Enable(*this, {IDC_PTRIG_SPIN}, spin);
    Steps::Show(*this, {IDC_PTRIG_SPIN}, enabled ? spin : kind == kInterval);
    Steps::Enable(*this, {IDC_PTRIG_CONDITION}, enabled && kind != kNoCondition);
}

void CProjectScriptTriggerConditionPPage::OnKindChange()
{
    // Without a selection there is no kind to go by, so caption, text and limit stay as they are.
    if (::SendDlgItemMessageA(m_hWnd, IDC_PTRIG_KIND, CB_GETCURSEL, 0, 0) == CB_ERR)
        return;
    const int kind = SelectedKind();
    ::SetDlgItemTextA(m_hWnd, IDC_PTRIG_TEXT_CAPTION,
                      UiText(kind == kInterval ? TXT_UI_TRIGGER_INTERVAL_CAPTION : TXT_UI_TRIGGER_BIT_CAPTION));
    ApplyEnabling(m_record->m_EnableFlag != 0, kind);
    m_previousKind = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_PTRIG_KIND, CB_GETCURSEL, 0, 0));
    // Both branches refill the field from m_text, not from what is typed in it, and leave m_text
    // itself alone. With "M10" the interval shows "1", and going back to a bit kind shows "M10"
    // again. With "30" the interval shows "30" and a bit kind shows an empty field.
    if (kind == kInterval)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_PTRIG_CONDITION, std::atoi(m_text) != 0 ? static_cast<LPCSTR>(m_text) : "1");
        ::SendDlgItemMessageA(m_hWnd, IDC_PTRIG_CONDITION, EM_LIMITTEXT, kIntervalLength, 0);
    }
    else
    {
        // an interval's number names no device bit
        ::SetDlgItemTextA(m_hWnd, IDC_PTRIG_CONDITION, IsPositiveNumber(m_text) ? "" : static_cast<LPCSTR>(m_text));
        ::SendDlgItemMessageA(m_hWnd, IDC_PTRIG_CONDITION, EM_LIMITTEXT, kConditionLength, 0);
    }
}

BOOL CProjectScriptTriggerConditionPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (m_record != nullptr && m_hWnd != nullptr)
    {
        if (id == IDC_PTRIG_KIND && code == CBN_SELCHANGE)
        {
            OnKindChange();
            return TRUE;
        }
        if (id == IDC_PTRIG_BROWSE && code == BN_CLICKED)
        {
            OnBrowse();
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// The device browser for a bit kind; the kinds of an expression are not offered here.
void CProjectScriptTriggerConditionPPage::OnBrowse()
{
    const int kind = SelectedKind();
    if (IsExpressionKind(kind))
        return;
    AddressTextRequest request;
    request.m_Usage = kBitUsage;
    request.m_AddressText = Steps::TextOf(*this, IDC_PTRIG_CONDITION);
    request.m_SpareValue = kind == 1 || kind == 2 || kind == 4 || kind == 5 ? 1 : 0;
    // Any answer but 1 leaves both the field and m_text as they were.
    if (CBasePSheet::ShowAddressHelp(&request) != 1)
        return;
    ::SetDlgItemTextA(m_hWnd, IDC_PTRIG_CONDITION, request.m_AddressText);
    // Keeping m_text in step lets a later OnKindChange show the chosen address again.
    m_text = request.m_AddressText;
}

BOOL CProjectScriptTriggerConditionPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record == nullptr || header == nullptr || header->idFrom != IDC_PTRIG_SPIN || header->code != UDN_DELTAPOS)
        return CPropertyPage::OnNotify(wParam, lParam, pResult);
    // A step that arrives while the spin is disabled changes nothing, but is still answered as
    // handled below.
    if (Steps::IsEnabled(*this, IDC_PTRIG_SPIN))
    {
        // The delta is subtracted, so -1 raises 10 to 11. The result is then held in range: 3600
        // with -1 gives 3601 and ends at 3600, and 1 with +1 gives 0 and ends at 1.
        int value = Steps::NumberOf(*this, IDC_PTRIG_CONDITION) - reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        value = value > kHighestInterval ? kHighestInterval : value < kLowestInterval ? kLowestInterval : value;
        Steps::SetNumber(*this, IDC_PTRIG_CONDITION, value);
    }
    if (pResult != nullptr)
        *pResult = 1;
    return TRUE;
}

void CProjectScriptTriggerConditionPPage::ReadControls()
{
    TriggerConditionSetting& trigger = m_record->m_Condition;
    trigger.m_ConditionKind = static_cast<uint32_t>(SelectedKind());
    // A disabled type combo must not overwrite the data type the entry already has.
    if (Steps::IsEnabled(*this, IDC_PTRIG_TYPE))
        trigger.m_ModeWord = TriggerComboItems::SelectedData(m_hWnd, IDC_PTRIG_TYPE);
    m_text = Steps::TextOf(*this, IDC_PTRIG_CONDITION);
}

BOOL CProjectScriptTriggerConditionPPage::OnSetActive()
{
    // The switch may have changed on the General page since this page was last shown. The kind in
    // the entry is current, because OnKillActive stored it on leaving.
    if (m_record != nullptr && m_hWnd != nullptr)
        ApplyEnabling(m_record->m_EnableFlag != 0, static_cast<int>(m_record->m_Condition.m_ConditionKind));
    return CPropertyPage::OnSetActive();
}

// Leaving the page is never refused; a wrong condition is caught only in OnApply. The entry's kind
// changes here, before OK, so a caller that must be able to cancel has to pass a copy of its
// entry.
BOOL CProjectScriptTriggerConditionPPage::OnKillActive()
{
    if (m_record != nullptr && m_hWnd != nullptr)
        ReadControls();
    return TRUE;
}

BOOL CProjectScriptTriggerConditionPPage::OnApply()
{
    if (m_record == nullptr)
        return TRUE;
    TriggerConditionSetting& trigger = m_record->m_Condition;
    // This relies on the General page being applied first, since that is where a newly typed
    // script number reaches the entry.
    if (m_record->m_ScriptNumber == 0)
    {
        trigger = TriggerConditionSetting();
        return TRUE;
    }
    const bool controllerTags = UsesControllerTags();
    // Picks up edits made since the page was last left, so that the check sees what the controls
    // show now.
    ReadControls();
    FigureTextRecord request(m_hWnd);
    request.m_FirstConditionText = m_text;
    const int kind = static_cast<int>(trigger.m_ConditionKind);
    // An entry without a condition is not sent to the library at all. An answer of 0 is a refusal:
    // the cursor goes back to the field and nothing is stored.
    if (kind != kNoCondition &&
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&trigger),
                   reinterpret_cast<LPARAM>(&request)) == 0)
    {
        Steps::FocusAndSelect(*this, IDC_PTRIG_CONDITION);
        return FALSE;
    }
    // The text goes into the entry in either sort of project, but the constructor prefers it to
    // the library's only where tag names are kept.
    trigger.m_Note = m_text;
    if (!controllerTags)
    {
        // The operand tags are resolved first, because the store step below passes on this same
        // request.
        TriggerOperandTags::Resolve(request.m_FirstTexts);
        if (IsExpressionKind(kind))
            SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION, 0, reinterpret_cast<LPARAM>(&request));
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, reinterpret_cast<WPARAM>(&trigger),
                   reinterpret_cast<LPARAM>(&request));
    }
    return TRUE;
}

LRESULT CProjectScriptTriggerConditionPPage::OnRefusal(WPARAM, LPARAM lParam)
{
    // Without a refusal record there is no text to show, so the message gets its default handling.
    if (lParam == 0)
        return Default();
    AfxShowMessageBox(m_hWnd, reinterpret_cast<const ConditionRefusal*>(lParam)->m_Text, nullptr, MB_OK, 0);
    return 1;
}

CPropertyPage* __cdecl CreateProjectScriptTriggerConditionPPage(void* record)
{
    return new CProjectScriptTriggerConditionPPage(static_cast<ProjectTriggerSetting*>(record));
}
