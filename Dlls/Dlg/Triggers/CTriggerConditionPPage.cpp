/*
 * Builds and runs the property page on which a part's one or two trigger conditions are edited.
 * The constructor fetches the condition texts by the numbers in the record, OnInitDialog fills the
 * controls from record and texts, and the two kind-change handlers then keep captions, buttons,
 * spins and text limits in step with the selected kind. Leaving the page writes the controls back
 * to the record through ReadFirst and ReadSecond, without checking them. Numbers obtained from the
 * condition library are held by the page until OK, and the destructor releases those still held.
 * Handlers that use the record or m_kind first test both for null, because a page can exist
 * without either.
 */
#include "Triggers/CTriggerConditionPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "Triggers/TriggerComboItems.h"
#include "Triggers/TriggerPageKinds.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNCREATE(CTriggerConditionPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CTriggerConditionPPage, CPartPropertyPage)
    ON_REGISTERED_MESSAGE(WM_TRIG_NOTIFY_REFUSAL, OnRefusal)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnExtraButton)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// These values are the item data of the kind combos and the kinds stored in the record, so they
// must agree with the cases of KindText.
constexpr int32_t kExpression = 3;
constexpr int32_t kChange = 6;
constexpr int32_t kInterval = 7;
// The text limit used when the core leaves EditLimit's variable untouched.
constexpr int kDefaultEditLimit = 120;
using TriggerComboItems::kDataTypeTexts;
// The group caption and the first frame are in this list too, so a part kind without a second
// condition loses them together with the second group.
constexpr int kSecondGroup[] = {IDC_TRIG_SECOND_GROUP,   IDC_TRIG_SECOND_KIND,       IDC_TRIG_SECOND_KIND_CAPTION,
                                IDC_TRIG_SECOND_TYPE,    IDC_TRIG_SECOND_TEXT_CAPTION, IDC_TRIG_SECOND_CONDITION,
                                IDC_TRIG_SECOND_BROWSE,  IDC_TRIG_SECOND_NOTE_CAPTION, IDC_TRIG_SECOND_NOTE,
                                IDC_TRIG_SECOND_SPIN,    IDC_TRIG_SECOND_TYPE_CAPTION, IDC_TRIG_SECOND_OPTION_A,
                                IDC_TRIG_SECOND_OPTION_B, IDC_TRIG_GROUP_CAPTION,     IDC_TRIG_FIRST_FRAME,
                                IDC_TRIG_SECOND_CAPTION, IDC_TRIG_SECOND_FRAME};
constexpr int kFirstGroup[] = {
    IDC_TRIG_GROUP_CAPTION,      IDC_TRIG_FIRST_FRAME,        IDC_TRIG_FIRST_KIND,
    IDC_TRIG_FIRST_TYPE,         IDC_TRIG_FIRST_KIND_CAPTION, IDC_TRIG_FIRST_TYPE_CAPTION,
    IDC_TRIG_FIRST_TEXT_CAPTION, IDC_TRIG_FIRST_CONDITION,    IDC_TRIG_FIRST_BROWSE,
    IDC_TRIG_FIRST_NOTE,         IDC_TRIG_FIRST_NOTE_CAPTION, IDC_TRIG_FIRST_SPIN};
// The controls a character or numeric input part switches with its first condition.
constexpr int kInputFirstControls[] = {IDC_TRIG_FIRST_KIND,   IDC_TRIG_FIRST_TYPE_CAPTION,
                                       IDC_TRIG_FIRST_TYPE,   IDC_TRIG_FIRST_CONDITION,
                                       IDC_TRIG_FIRST_BROWSE, IDC_TRIG_FIRST_FRAME};

// Kinds that watch a single device bit. None (0, or 65 for the second condition) and the interval
// (7) are neither bit nor expression kinds, and ChangesTextKind relies on that.
bool IsBitKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 4 || kind == 5;
}

bool IsExpressionKind(int kind)
{
    return kind == kExpression || kind == kChange;
}

void Show(HWND page, int id, bool show)
{
    ::ShowWindow(::GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}

void Enable(HWND page, int id, bool enable)
{
    ::EnableWindow(::GetDlgItem(page, id), enable ? TRUE : FALSE);
}

using TriggerComboItems::AddItem;
using TriggerComboItems::SelectData;

// Kind 0 and every value outside 1 to 7 get the "none" text.
int KindText(int kind)
{
    switch (kind)
    {
    case 1: return TXT_UI_TRIGGER_ON_RISE;
    case 2: return TXT_UI_TRIGGER_ON_FALL;
    case 3: return TXT_UI_TRIGGER_WHILE_CONDITION;
    case 4: return TXT_UI_TRIGGER_WHILE_ON;
    case 5: return TXT_UI_TRIGGER_WHILE_OFF;
    case 6: return TXT_UI_TRIGGER_ON_CHANGE;
    case 7: return TXT_UI_TRIGGER_INTERVAL;
    default: return TXT_UI_TRIGGER_2_NONE;
    }
}

// Changing between a bit kind and an expression kind empties the text.
bool ChangesTextKind(int before, int after)
{
    // Going from 1 to 3 gives true, since an address is no expression. Going from 3 to 6 or from 1
    // to 4 gives false and the text stays. The interval belongs to neither group, so 7 to 3 gives
    // false as well, and so does a previous kind of -1.
    const bool bitBefore = IsBitKind(before);
    const bool bitAfter = IsBitKind(after);
    return (IsExpressionKind(before) && bitAfter) || (bitBefore && IsExpressionKind(after));
}

// The tab's text of the part kind; none for a kind without the page.
CString TitleOf(const PartsRecord* record)
{
    const TriggerPageKind* kind = record != nullptr ? TriggerPageKinds::Find(record->m_TypeCode) : nullptr;
    return kind != nullptr ? UiText(kind->titleText) : CString();
}
} // namespace

CTriggerConditionPPage::CTriggerConditionPPage() : CPartPropertyPage(IDD_SEVA_TRIGGER_CONDITION_PAGE, nullptr) {}

// Without a record m_kind stays null and the body returns at once. With one, m_kind is null when
// the part's type has no entry among the page kinds, and the handlers then leave the page alone.
CTriggerConditionPPage::CTriggerConditionPPage(PartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_TRIGGER_CONDITION_PAGE, record, TitleOf(record)),
      m_kind(record != nullptr ? TriggerPageKinds::Find(record->m_TypeCode) : nullptr)
{
    if (record == nullptr)
        return;
    TriggerConditionSetting& trigger = record->m_Trigger;
    // The record holds only a number; the library writes the text belonging to it into
    // m_firstText.
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, trigger.m_ConditionNumbers[0], reinterpret_cast<LPARAM>(&m_firstText));
    // The kind decides, not the number: a condition of kind none shows no text even if a number is
    // still stored with it.
    if (trigger.m_ConditionKind == 0)
        m_firstText.Empty();
    if (TwoConditions())
    {
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT_2, trigger.m_ConditionNumbers[1], reinterpret_cast<LPARAM>(&m_secondText));
        if (trigger.m_SecondConditionKind == TriggerPageKinds::kSecondNone)
            m_secondText.Empty();
    }
    // Only the value 1 counts as set; any other flag value in the record reads as 0.
    m_extraFlag = record->m_CommentFlag == 1 ? 1 : 0;
}

// A sheet that ends without OK gives back what its Applies kept.
CTriggerConditionPPage::~CTriggerConditionPPage()
{
    // After OK this does nothing, because TakeHeld has cleared both entries. Otherwise it releases
    // the numbers that no record has taken.
    ReleaseHeld(1);
    ReleaseHeld(2);
}

PartsRecord* CTriggerConditionPPage::Parts() const
{
    return static_cast<PartsRecord*>(Record());
}

// Parts() is dereferenced unchecked, so callers must have made sure that the page has a record.
TriggerConditionSetting& CTriggerConditionPPage::Trigger() const
{
    return Parts()->m_Trigger;
}

void CTriggerConditionPPage::DoDataExchange(CDataExchange* pDX)
{
    CPartPropertyPage::DoDataExchange(pDX);
    // The data exchange runs on every UpdateData, but an edit can be subclassed only once. The
    // handle test lets the first run attach the control and later runs skip it.
    if (m_firstEdit.GetSafeHwnd() == nullptr)
        if (HWND edit = pDX->PrepareCtrl(IDC_TRIG_FIRST_CONDITION))
            m_firstEdit.SubclassWindow(edit);
    if (m_secondEdit.GetSafeHwnd() == nullptr)
        if (HWND edit = pDX->PrepareCtrl(IDC_TRIG_SECOND_CONDITION))
            m_secondEdit.SubclassWindow(edit);
}

BOOL CTriggerConditionPPage::OnInitDialog()
{
    // The base class comes first: MFC's dialog initialisation runs DoDataExchange, which attaches
    // the two edits that ApplyImeSetting receives below.
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Parts() == nullptr || m_kind == nullptr)
        return TRUE;
    GeneralPageSteps::ApplyImeSetting({&m_firstEdit, &m_secondEdit});
    TriggerConditionSetting& trigger = Trigger();
    FillKinds();
    // Storing the index before OnFirstKindChange is called makes that call see no change. It then
    // only sets up the controls and neither empties the text nor puts an interval back to "1".
    m_previousFirst = SelectData(m_hWnd, IDC_TRIG_FIRST_KIND, static_cast<int>(trigger.m_ConditionKind));
    if (TwoConditions())
        m_previousSecond = SelectData(m_hWnd, IDC_TRIG_SECOND_KIND, static_cast<int>(trigger.m_SecondConditionKind));
    // The item data of a data type is its index in the table, and that index is what the record's
    // mode words hold.
    for (int type = 0; type < static_cast<int>(sizeof kDataTypeTexts / sizeof kDataTypeTexts[0]); ++type)
    {
        AddItem(m_hWnd, IDC_TRIG_FIRST_TYPE, kDataTypeTexts[type], type);
        if (TwoConditions())
            AddItem(m_hWnd, IDC_TRIG_SECOND_TYPE, kDataTypeTexts[type], type);
    }
    SelectData(m_hWnd, IDC_TRIG_FIRST_TYPE, trigger.m_ModeWord);
    // Setting a combo selection from code sends no CBN_SELCHANGE, so the handler has to be called
    // by hand here.
    OnFirstKindChange();
    // Tested before the text is set, so that the capitals style is already on the edit when the
    // text arrives.
    TestTagName(m_firstText);
    ::SetDlgItemTextA(m_hWnd, IDC_TRIG_FIRST_CONDITION, m_firstText);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRIG_FIRST_NOTE, EM_LIMITTEXT, kNoteLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_TRIG_FIRST_NOTE, trigger.m_Note);
    if (TwoConditions())
    {
        SelectData(m_hWnd, IDC_TRIG_SECOND_TYPE, trigger.m_SecondModeWord);
        OnSecondKindChange();
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_SECOND_CONDITION, m_secondText);
        ::SendDlgItemMessageA(m_hWnd, IDC_TRIG_SECOND_NOTE, EM_LIMITTEXT, kNoteLength, 0);
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_SECOND_NOTE, trigger.m_SecondNote);
    }
    // Runs after both kind handlers, since those show browse buttons and spins by kind; hiding the
    // groups last has the final word.
    ApplyKindLayout();
    if (Parts()->m_CommentFlag == 1)
    {
        // OnExtraButton flips the flag, and the constructor has already set it to 1. Clearing it
        // first makes the flip end at 1, so the sheet's button gets the text that goes with the
        // detailed view.
        m_extraFlag = 0;
        OnExtraButton();
        m_extraFlag = 1;
    }
    for (int id : {IDC_TRIG_FIRST_FRAME, IDC_TRIG_SECOND_FRAME})
        Enable(m_hWnd, id, false);
    UpdateData(FALSE);
    return TRUE;
}

void CTriggerConditionPPage::FillKinds()
{
    // A text number of 0 means that this part kind offers no "none" entry for its first condition.
    if (m_kind->firstNoneText != 0)
        AddItem(m_hWnd, IDC_TRIG_FIRST_KIND, m_kind->firstNoneText, 0);
    for (int32_t kind : m_kind->firstKinds)
    {
        // A negative entry ends the list early, so a part kind may use fewer places than the array
        // has.
        if (kind < 0)
            break;
        AddItem(m_hWnd, IDC_TRIG_FIRST_KIND, KindText(kind), kind);
    }
    if (!m_kind->second)
        return;
    // The second combo's "none" carries kSecondNone as its data and not 0, so tests on the second
    // kind must compare with that constant.
    AddItem(m_hWnd, IDC_TRIG_SECOND_KIND, TXT_UI_TRIGGER_2_NONE, TriggerPageKinds::kSecondNone);
    // The second condition offers only rise, fall and change.
    for (int kind : {1, 2, 6})
        AddItem(m_hWnd, IDC_TRIG_SECOND_KIND, KindText(kind), kind);
}

// Hides what the part kind does not have. It only hides, so controls outside the two lists keep
// the state they had.
void CTriggerConditionPPage::ApplyKindLayout()
{
    if (!m_kind->second)
        for (int id : kSecondGroup)
            Show(m_hWnd, id, false);
    if (m_kind->firstGroupHidden)
        for (int id : kFirstGroup)
            Show(m_hWnd, id, false);
    if (m_kind->groupText != 0)
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_GROUP_CAPTION, UiText(m_kind->groupText));
}

int CTriggerConditionPPage::SelectedData(int comboId) const
{
    return TriggerComboItems::SelectedData(m_hWnd, comboId);
}

int CTriggerConditionPPage::EditLimit() const
{
    int32_t limit = kDefaultEditLimit;
    // The core gets the address of the local variable and may overwrite it; the default of 120
    // stands if it does not.
    SendToSlot(SLOT_CORE, WM_CORE_LOAD_TRIGGER_EDIT_LIMIT, 0, reinterpret_cast<LPARAM>(&limit));
    return limit;
}

// Serves both the user's selection and calls from the page itself. Everything that depends on a
// real change is guarded by comparing the combo index with m_previousFirst; the rest is set anew
// on each call and may be repeated.
void CTriggerConditionPPage::OnFirstKindChange()
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_TRIG_FIRST_KIND, CB_GETCURSEL, 0, 0);
    // With nothing selected there is no kind to follow, so the controls stay as they are.
    if (index == CB_ERR)
        return;
    const int kind = SelectedData(IDC_TRIG_FIRST_KIND);
    // The old kind is looked up in the combo through its remembered index, so m_previousFirst may
    // be updated only after this. With no earlier selection the old kind is -1, which belongs to
    // no group.
    const int previous = m_previousFirst >= 0 ? static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_TRIG_FIRST_KIND, CB_GETITEMDATA,
                                                                                      static_cast<WPARAM>(m_previousFirst), 0))
                                              : -1;
    const bool changed = index != m_previousFirst;
    // The text is emptied only in a series with two conditions. With one condition, a change from
    // 1 to 3 leaves the old address in the edit.
    if (changed && TwoConditions() && ChangesTextKind(previous, kind))
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_FIRST_CONDITION, "");
    if (IsExpressionKind(kind) || kind == kInterval)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_FIRST_TEXT_CAPTION,
                          UiText(kind == kInterval ? TXT_UI_TRIGGER_INTERVAL_CAPTION : TXT_UI_TRIGGER_CONDITION_CAPTION));
        // The marker is 0 for expressions and intervals and -1 for bit kinds and for none.
        Trigger().m_FirstMarker = 0;
        m_firstRequestMarker = 0;
    }
    else
    {
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_FIRST_TEXT_CAPTION, UiText(TXT_UI_TRIGGER_BIT_CAPTION));
        Trigger().m_FirstMarker = -1;
    }
    Enable(m_hWnd, IDC_TRIG_FIRST_TYPE, IsExpressionKind(kind));
    const bool browse = kind != 0 && kind != kInterval;
    // A hidden first group must stay hidden, so the browse button is shown only if the part kind
    // shows the group at all.
    Show(m_hWnd, IDC_TRIG_FIRST_BROWSE, browse && !m_kind->firstGroupHidden);
    Enable(m_hWnd, IDC_TRIG_FIRST_BROWSE, browse);
    Show(m_hWnd, IDC_TRIG_FIRST_SPIN, kind == kInterval);
    Enable(m_hWnd, IDC_TRIG_FIRST_SPIN, kind == kInterval);
    Enable(m_hWnd, IDC_TRIG_FIRST_CONDITION, kind != 0);
    if (changed)
    {
        m_previousFirst = static_cast<int>(index);
        // A newly chosen interval replaces any earlier text with "1", the lowest value allowed.
        // The limit set below then drops to 4 characters, enough for the highest value, 3600.
        if (kind == kInterval)
            ::SetDlgItemTextA(m_hWnd, IDC_TRIG_FIRST_CONDITION, "1");
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_TRIG_FIRST_CONDITION, EM_LIMITTEXT, kind == kInterval ? kIntervalLength : EditLimit(), 0);
}

// Follows OnFirstKindChange with the second condition's own values: "none" is kSecondNone, the
// marker is 66 instead of 0, and the text is emptied on a change of group whatever the series.
void CTriggerConditionPPage::OnSecondKindChange()
{
    const LRESULT index = ::SendDlgItemMessageA(m_hWnd, IDC_TRIG_SECOND_KIND, CB_GETCURSEL, 0, 0);
    if (index == CB_ERR)
        return;
    const int kind = SelectedData(IDC_TRIG_SECOND_KIND);
    const int previous = m_previousSecond >= 0 ? static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_TRIG_SECOND_KIND, CB_GETITEMDATA,
                                                                                        static_cast<WPARAM>(m_previousSecond), 0))
                                               : -1;
    const bool changed = index != m_previousSecond;
    if (changed && ChangesTextKind(previous, kind))
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_SECOND_CONDITION, "");
    if (IsExpressionKind(kind) || kind == kInterval)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_SECOND_TEXT_CAPTION,
                          UiText(kind == kInterval ? TXT_UI_TRIGGER_INTERVAL_CAPTION : TXT_UI_TRIGGER_SECOND_CONDITION_CAPTION));
        // The same 66 goes into the requests as kSecondMarker; it tells the second condition's
        // requests from the first's, which carry 0.
        Trigger().m_SecondMarker = 66;
        m_secondRequestMarker = 66;
    }
    else
    {
        ::SetDlgItemTextA(m_hWnd, IDC_TRIG_SECOND_TEXT_CAPTION, UiText(TXT_UI_TRIGGER_SECOND_BIT_CAPTION));
        Trigger().m_SecondMarker = -1;
    }
    Enable(m_hWnd, IDC_TRIG_SECOND_TYPE, IsExpressionKind(kind));
    // Testing for 0 would not do here, because the second "none" has a value of its own.
    const bool browse = kind != TriggerPageKinds::kSecondNone && kind != kInterval;
    Show(m_hWnd, IDC_TRIG_SECOND_BROWSE, browse && m_kind->second);
    Enable(m_hWnd, IDC_TRIG_SECOND_BROWSE, browse);
    Show(m_hWnd, IDC_TRIG_SECOND_SPIN, kind == kInterval && m_kind->second);
    Enable(m_hWnd, IDC_TRIG_SECOND_SPIN, kind == kInterval);
    Enable(m_hWnd, IDC_TRIG_SECOND_CONDITION, kind != TriggerPageKinds::kSecondNone);
    if (changed)
    {
        m_previousSecond = static_cast<int>(index);
        if (kind == kInterval)
            ::SetDlgItemTextA(m_hWnd, IDC_TRIG_SECOND_CONDITION, "1");
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_TRIG_SECOND_CONDITION, EM_LIMITTEXT, kind == kInterval ? kIntervalLength : EditLimit(), 0);
}

// The device manager knows every tag name it is asked about (its answer is preset to 1); a text it
// does not know takes capitals, as device addresses do.
void CTriggerConditionPPage::TestTagName(const CString& text)
{
    int32_t known = 1;
    SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&known), reinterpret_cast<LPARAM>(&text));
    if (known != 0)
        return;
    // Both edits get the style, whichever the text came from, and it is never taken off again
    // here. An edit not yet attached is passed over.
    for (CImeControlEdit* edit : {&m_firstEdit, &m_secondEdit})
        if (edit->GetSafeHwnd() != nullptr)
            ::SetWindowLongA(edit->GetSafeHwnd(), GWL_STYLE, ::GetWindowLongA(edit->GetSafeHwnd(), GWL_STYLE) | ES_UPPERCASE);
}

// Acts only while the spin is visible, which is while the condition is an interval; the text of a
// bit or an expression is thus never overwritten by a number.
void CTriggerConditionPPage::StepInterval(int editId, int delta)
{
    const int spinId = editId == IDC_TRIG_FIRST_CONDITION ? IDC_TRIG_FIRST_SPIN : IDC_TRIG_SECOND_SPIN;
    // the spin's own visibility: the dialog itself may not be shown yet
    if ((::GetWindowLongA(::GetDlgItem(m_hWnd, spinId), GWL_STYLE) & WS_VISIBLE) == 0)
        return;
    // The step is subtracted, so a delta of -1 turns 5 into 6 and +1 turns it into 4. At the ends
    // the clamps hold the value: 3600 with -1 gives 3601 and goes back to 3600, and 1 with +1
    // gives 0 and goes back to 1.
    int value = GeneralPageSteps::NumberOf(*this, editId) - delta;
    if (value > kHighestInterval)
        value = kHighestInterval;
    if (value < kLowestInterval)
        value = kLowestInterval;
    CString text;
    text.Format("%d", value);
    TestTagName(text);
    ::SetDlgItemTextA(m_hWnd, editId, text);
}

void CTriggerConditionPPage::OnExtraButton()
{
    m_extraFlag = m_extraFlag != 0 ? 0 : 1;
    // A page outside a part sheet still flips its flag but has no button to relabel.
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->SetExtraButtonText(UiText(m_extraFlag != 0 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

BOOL CTriggerConditionPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Parts() != nullptr && m_kind != nullptr)
    {
        // CBN_SELCHANGE comes only from the user's own selection, so the handlers' changes to the
        // controls do not lead back here.
        if (id == IDC_TRIG_FIRST_KIND && code == CBN_SELCHANGE)
        {
            OnFirstKindChange();
            return TRUE;
        }
        if (id == IDC_TRIG_SECOND_KIND && code == CBN_SELCHANGE)
        {
            OnSecondKindChange();
            return TRUE;
        }
        if ((id == IDC_TRIG_FIRST_BROWSE || id == IDC_TRIG_SECOND_BROWSE) && code == BN_CLICKED)
        {
            // The conditions are numbered 1 and 2 throughout the page; arrays are indexed by that
            // number less one.
            OnBrowse(id == IDC_TRIG_FIRST_BROWSE ? 1 : 2);
            return TRUE;
        }
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

BOOL CTriggerConditionPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == static_cast<UINT>(UDN_DELTAPOS) &&
        (header->idFrom == IDC_TRIG_FIRST_SPIN || header->idFrom == IDC_TRIG_SECOND_SPIN))
    {
        StepInterval(header->idFrom == IDC_TRIG_FIRST_SPIN ? IDC_TRIG_FIRST_CONDITION : IDC_TRIG_SECOND_CONDITION,
                     reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta);
        if (pResult != nullptr)
            *pResult = 1; // the spin's own position never moves
        return TRUE;
    }
    return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
}

// The library's reason for a refusal, shown with an OK button. DM_SETDEFID shares the number and
// never carries a record.
LRESULT CTriggerConditionPPage::OnRefusal(WPARAM, LPARAM lParam)
{
    // Without a record the message is left to the default handling.
    if (lParam == 0)
        return Default();
    AfxShowMessageBox(m_hWnd, reinterpret_cast<const ConditionRefusal*>(lParam)->m_Text, nullptr, MB_OK, 0);
    return 1;
}

// With one condition a numerical input's condition follows its input option as a character input's
// does; with two, its input mode switches the first off.
bool CTriggerConditionPPage::InputSwitchesFirstOff() const
{
    if (Parts()->m_TypeCode != TYPE_NUM_INPUT || !TwoConditions())
        return false;
    // The cast holds only because the type code was tested just above. Modes 1 to 3 switch the
    // condition off; 0 and 4 upward leave it on.
    const uint32_t mode = static_cast<NumInputRecord*>(Record())->InputMode();
    return mode >= 1 && mode <= 3;
}

// A page of one condition skips only the inputs' condition under the no-trigger flag.
bool CTriggerConditionPPage::FirstLocked() const
{
    const int32_t type = Parts()->m_TypeCode;
    // With the flag at 1, a series of two conditions locks every part kind, while a series of one
    // locks just the numeric and character inputs.
    return Parts()->m_InputFlag == 1 && (TwoConditions() || type == TYPE_NUM_INPUT || type == TYPE_CHR_INPUT);
}

void CTriggerConditionPPage::EnableFirstForInput()
{
    const int32_t type = Parts()->m_TypeCode;
    if (type != TYPE_CHR_INPUT && type != TYPE_NUM_INPUT)
        return;
    // A character input, and a numeric input in a series with one condition, follow the record's
    // input flag through FirstLocked. A numeric input in a series with two conditions follows its
    // input mode instead.
    const bool enable = type == TYPE_CHR_INPUT || !TwoConditions() ? !FirstLocked() : !InputSwitchesFirstOff();
    for (int id : kInputFirstControls)
        Enable(m_hWnd, id, enable);
    // The loop has enabled all six controls alike, but a bit kind must not have its data type
    // enabled, nor an interval its browse button. The kind handler puts that right; when
    // disabling, nothing needs refining.
    if (enable)
        OnFirstKindChange();
}

BOOL CTriggerConditionPPage::OnSetActive()
{
    if (Parts() != nullptr && m_kind != nullptr)
    {
        // Repeated at each activation, so a change of the input flag or mode in the record shows
        // when the user returns to this page.
        EnableFirstForInput();
        m_extraFlag = Parts()->m_CommentFlag == 1 ? 1 : 0;
    }
    return CPartPropertyPage::OnSetActive();
}

// Stores the controls and always lets the user leave; a wrong condition is refused only by
// OnApply.
BOOL CTriggerConditionPPage::OnKillActive()
{
    if (Parts() == nullptr || m_kind == nullptr)
        return TRUE;
    ReadFirst();
    ReadSecond();
    Parts()->m_CommentFlag = m_extraFlag == 1 ? 1 : 0;
    return TRUE;
}

CPropertyPage* __cdecl CreateTriggerConditionPage(void* record)
{
    // When memory runs out the caller gets a null pointer, not an exception.
    return new (std::nothrow) CTriggerConditionPPage(static_cast<PartsRecord*>(record));
}
