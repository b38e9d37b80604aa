/*
 * Edits a calendar part through drop-down lists whose item positions are the very numbers the
 * record stores. Choosing a kind, a content or a date order runs the enabling rules, which work on
 * the current selections and enabled states, so the lists hold the page's state until
 * CommitToRecord copies them out. OnKillActive writes the kind and the view kind earlier and
 * passes the content and month form to the Format page. The forced view kind and the part's own
 * one are kept apart in m_writtenViewKind and m_ownViewKind.
 */
#include "ObjectPages/Graph/CCalendarGeneralPPage.h"

#include "CommonPages/CCommonFormatPPage.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ResourceLibrary/SevaGraphInputPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ObjectPages/Graph/DateOrderTexts.h"
#include "Frame/DialogTexts.h"
#include "Records/ScreenObjects/CalendarRecord.h"

IMPLEMENT_DYNCREATE(CCalendarGeneralPPage, CPartGeneralPage)

namespace
{
constexpr DWORD kHelpContext = 0x300AC;
constexpr int kNameLength = 20;
// The Trigger condition and Option pages (list places 6 and 5, from 0) go back in that order before the
// Comment page.
const std::vector<int> kDetailOnlyPlaces = {6, 5};
constexpr int kCommentPlace = 4;
constexpr int kTimeOnlyContents = 2; // contents 0 and 1 show no date
} // namespace

CCalendarGeneralPPage::CCalendarGeneralPPage() : CCalendarGeneralPPage(nullptr) {}

CCalendarGeneralPPage::CCalendarGeneralPPage(CalendarRecord* record)
    : CPartGeneralPage(IDD_SEVA_CALENDAR_GENERAL, record, kDetailOnlyPlaces, kCommentPlace)
{
}

// With calendar kind 1 and an own view kind of 0 the result is 2; with kind 0 or 2 it is 0 again.
// The own kind comes in as an argument because the record may already hold the forced one.
int32_t CCalendarGeneralPPage::ViewKindFor(int32_t calendarKind, int32_t ownViewKind)
{
    return calendarKind == kAlarmOnly ? kForcedViewKind : ownViewKind;
}

// Gives -1 (CB_ERR) when nothing is selected, so callers that store or compare the result have to
// allow for it.
int CCalendarGeneralPPage::Selection(int list) const
{
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, list, CB_GETCURSEL, 0, 0));
}

// CB_SETCURSEL sends no CBN_SELCHANGE, so code that selects an item here must run the matching
// rule itself.
void CCalendarGeneralPPage::Select(int list, int item)
{
    ::SendDlgItemMessageA(m_hWnd, list, CB_SETCURSEL, item, 0);
}

// The order of the texts matters: the position of an item is the value CommitToRecord stores. The
// reset at the start also drops the selection.
void CCalendarGeneralPPage::FillList(int list, std::initializer_list<int> texts)
{
    ::SendDlgItemMessageA(m_hWnd, list, CB_RESETCONTENT, 0, 0);
    for (int text : texts)
        ::SendDlgItemMessageA(m_hWnd, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text))));
}

void CCalendarGeneralPPage::FillDateOrders()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_CALGEN_DATE_ORDER, CB_RESETCONTENT, 0, 0);
    for (const CString& order : DateOrderTexts())
        ::SendDlgItemMessageA(m_hWnd, IDC_CALGEN_DATE_ORDER, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(order)));
}

BOOL CCalendarGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    CalendarRecord* calendar = Calendar();
    if (calendar == nullptr)
        return TRUE;
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_CALENDAR);
    ::SendDlgItemMessageA(m_hWnd, IDC_CALGEN_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_CALGEN_NAME, calendar->m_KindName);
    FillList(IDC_CALGEN_KIND, {TXT_UI_CALENDAR_KIND_DISPLAY, TXT_UI_CALENDAR_KIND_ALARM, TXT_UI_CALENDAR_KIND_BOTH});
    FillList(IDC_CALGEN_CONTENT, {TXT_UI_CALENDAR_CONTENT_TIME, TXT_UI_CALENDAR_CONTENT_WEEKDAY_TIME,
                                  TXT_UI_CALENDAR_CONTENT_DATE_TIME, TXT_UI_CALENDAR_CONTENT_ALL});
    FillList(IDC_CALGEN_YEAR_FORM, {TXT_UI_CALENDAR_YEAR_TWO_DIGITS, TXT_UI_CALENDAR_YEAR_FOUR_DIGITS});
    FillList(IDC_CALGEN_MONTH_FORM, {TXT_UI_CALENDAR_MONTH_NUMBER, TXT_UI_CALENDAR_MONTH_NAME});
    FillList(IDC_CALGEN_TIME_FORM, {TXT_UI_CALENDAR_TIME_MINUTES, TXT_UI_CALENDAR_TIME_SECONDS});
    // a damaged record's value beyond a list selects nothing there and reads back as the first item
    Select(IDC_CALGEN_KIND, static_cast<int>(calendar->m_CalendarKind));
    // KindChanged puts the content back to item 0, so it has to run before the stored content is
    // selected.
    KindChanged();
    Select(IDC_CALGEN_CONTENT, static_cast<int>(calendar->m_DisplayContent));
    // Sets the enabled state of the date lists, which the tests below read to decide whether the
    // stored forms are shown.
    ContentChanged();
    FillDateOrders();
    // Filling the list cleared its selection, so both branches select an order. With the date off,
    // the month form already stands at 0 from DateControls.
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_CALGEN_DATE_ORDER)))
    {
        Select(IDC_CALGEN_DATE_ORDER, static_cast<int>(calendar->m_DateOrder));
        Select(IDC_CALGEN_MONTH_FORM, static_cast<int>(calendar->m_MonthAsName));
    }
    else
        Select(IDC_CALGEN_DATE_ORDER, 0);
    // The run inside ContentChanged met an empty date order list (-1) and switched the year form
    // off. Now that an order is selected the rule gives the real answer, and only then is the
    // stored year form looked at.
    YearFormRule();
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_CALGEN_YEAR_FORM)))
        Select(IDC_CALGEN_YEAR_FORM, static_cast<int>(calendar->m_FourDigitYear));
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_CALGEN_TIME_FORM)))
        Select(IDC_CALGEN_TIME_FORM, static_cast<int>(calendar->m_ShowSeconds));
    // the detail pages out, and back before the Comment page in the detail view
    ShowInitialView(0);
    if (calendar->m_CommentFlag == 1)
        ShowInitialView(1);
    // the part's own view kind, as it opens
    m_writtenViewKind = -1;
    // With m_writtenViewKind at -1 a stored 2 cannot be mistaken for the forced one, so a part
    // that opens with view kind 2 keeps it as its own. A stored value outside 0 to 2 leaves the
    // own kind at 0.
    RememberViewKind();
    return TRUE;
}

// A change of kind starts the content over at item 0, which shows no date; that is why the date
// controls go off here whatever the new kind is.
void CCalendarGeneralPPage::KindChanged()
{
    const bool display = Selection(IDC_CALGEN_KIND) != kAlarmOnly;
    Select(IDC_CALGEN_CONTENT, 0);
    GeneralPageSteps::Enable(*this, {IDC_CALGEN_CONTENT, IDC_CALGEN_CONTENT_LABEL}, display);
    DateControls(false);
    TimeFormRule();
}

void CCalendarGeneralPPage::ContentChanged()
{
    // Content 2 with kind 0 enables the date lists; content 1, or kind 1 with whatever content,
    // disables them.
    DateControls(Selection(IDC_CALGEN_CONTENT) >= kTimeOnlyContents && Selection(IDC_CALGEN_KIND) != kAlarmOnly);
}

void CCalendarGeneralPPage::DateControls(bool enable)
{
    GeneralPageSteps::Enable(*this,
                             {IDC_CALGEN_DATE_ORDER, IDC_CALGEN_DATE_ORDER_LABEL, IDC_CALGEN_MONTH_FORM,
                              IDC_CALGEN_MONTH_FORM_LABEL},
                             enable);
    // A disabled list must not keep an old choice, since CommitToRecord reads disabled lists too.
    // Enabling leaves the selections as they are.
    if (!enable)
        for (int list : {IDC_CALGEN_DATE_ORDER, IDC_CALGEN_YEAR_FORM, IDC_CALGEN_MONTH_FORM})
            Select(list, 0);
    // Has to follow the enabling above, because the rule asks whether the date order list is
    // enabled.
    YearFormRule();
}

// The year's form only where the date shows a year: the date orders 0 to 2.
void CCalendarGeneralPPage::YearFormRule()
{
    const int order = Selection(IDC_CALGEN_DATE_ORDER);
    // An empty selection (-1) counts as no year. The year form's own selection is not touched
    // here; DateControls resets it when the whole date goes off.
    const bool enable = ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_CALGEN_DATE_ORDER)) && order >= 0 && order <= 2;
    GeneralPageSteps::Enable(*this, {IDC_CALGEN_YEAR_FORM, IDC_CALGEN_YEAR_FORM_LABEL}, enable);
}

void CCalendarGeneralPPage::TimeFormRule()
{
    const bool enable = Selection(IDC_CALGEN_KIND) != kAlarmOnly;
    GeneralPageSteps::Enable(*this, {IDC_CALGEN_TIME_FORM, IDC_CALGEN_TIME_FORM_LABEL}, enable);
    if (!enable)
        Select(IDC_CALGEN_TIME_FORM, 0);
}

// Returns true for a control handled here and false for the rest, which leaves them to the caller.
bool CCalendarGeneralPPage::OnControl(int id, int code)
{
    if (id == static_cast<int>(CPartsObjectPSheet::ID_EXTRA_BUTTON))
        Calendar()->m_CommentFlag = static_cast<uint32_t>(ToggleView());
    else if (id == ID_APPLY_NOW)
        ApplyToPart();
    else if (code == CBN_SELCHANGE && id == IDC_CALGEN_KIND)
        KindChanged();
    else if (code == CBN_SELCHANGE && id == IDC_CALGEN_CONTENT)
        ContentChanged();
    else if (code == CBN_SELCHANGE && id == IDC_CALGEN_DATE_ORDER)
        YearFormRule();
    else
        return false;
    return true;
}

// Clears the seven used flags and nothing else, so the alarm values and addresses stay in the
// record.
void CCalendarGeneralPPage::ClearAlarmComponents()
{
    CalendarRecord* calendar = Calendar();
    for (uint32_t* used : {&calendar->m_AlarmYearUsed, &calendar->m_AlarmMonthUsed, &calendar->m_AlarmDayUsed,
                           &calendar->m_AlarmWeekdayUsed, &calendar->m_AlarmHourUsed, &calendar->m_AlarmMinuteUsed,
                           &calendar->m_AlarmSecondUsed})
        *used = 0;
}

BOOL CCalendarGeneralPPage::OnSetActive()
{
    RefreshExtraButton();
    // A selection of -1 is treated like kind 0, display without alarm, as it is when the kind is
    // stored.
    if (Calendar() != nullptr && Selection(IDC_CALGEN_KIND) <= 0)
        ClearAlarmComponents();
    return CPartGeneralPage::OnSetActive();
}

// A view kind in the record that this page did not write is the user's (from the View page, or as the
// part opened): only that one is the part's own, so kind 1 and back to 0 restores it.
void CCalendarGeneralPPage::RememberViewKind()
{
    const int32_t stored = Calendar()->m_AppearanceMode;
    // Own kind 0, calendar kind 1: the record gets 2 and m_writtenViewKind becomes 2. The next
    // call finds 2, sees its own writing and keeps 0, so a return to kind 0 writes 0.
    if (stored >= 0 && stored <= 2 && stored != m_writtenViewKind)
        m_ownViewKind = stored;
}

BOOL CCalendarGeneralPPage::OnKillActive()
{
    RefreshExtraButton();
    CalendarRecord* calendar = Calendar();
    if (calendar != nullptr)
    {
        const int kind = Selection(IDC_CALGEN_KIND);
        calendar->m_CalendarKind = static_cast<uint32_t>(kind >= 0 ? kind : 0);
        // Must come before the next line overwrites the view kind, or a choice made on the View
        // page would be lost.
        RememberViewKind();
        calendar->m_AppearanceMode = ViewKindFor(static_cast<int32_t>(calendar->m_CalendarKind), m_ownViewKind);
        m_writtenViewKind = calendar->m_AppearanceMode;
        if (m_sheet != nullptr)
            for (int i = 0; i < m_sheet->GetPageCount(); ++i)
            {
                // the Format page by its class: a sheet of another list has none at place 4
                CPropertyPage* page = m_sheet->GetPage(i);
                // The class test is also what makes the static_cast valid, and its null test
                // covers a place without a page.
                if (page != nullptr && page->IsKindOf(RUNTIME_CLASS(CCommonFormatPPage)))
                    static_cast<CCommonFormatPPage*>(page)->SetFontListMode(Selection(IDC_CALGEN_CONTENT),
                                                                           Selection(IDC_CALGEN_MONTH_FORM));
            }
    }
    return CPartGeneralPage::OnKillActive();
}

// OnApply hands this to ConfirmSimpleView as the step that drops what the pages outside the simple
// view set. The mode word goes back to -1, not to 0 like the numbers around it.
void CCalendarGeneralPPage::ResetDetailSettings()
{
    CalendarRecord* calendar = Calendar();
    calendar->m_FirstUserGroup = 0;
    calendar->m_SecondUserGroup = 0;
    TriggerConditionSetting& trigger = calendar->m_Trigger;
    trigger.m_ConditionKind = 0;
    trigger.m_ModeWord = -1;
    trigger.m_Note.Empty();
    trigger.m_KindMarker = 0;
    trigger.m_ConditionNumbers[0] = 0;
}

// FALSE stops the sheet's OK or Apply. A page without a record has nothing to refuse and lets it
// go on.
BOOL CCalendarGeneralPPage::OnApply()
{
    if (Calendar() == nullptr)
        return TRUE;
    return ConfirmSimpleView([this] { ResetDetailSettings(); }) ? TRUE : FALSE;
}

void CCalendarGeneralPPage::CommitToRecord()
{
    CalendarRecord* calendar = Calendar();
    // A page that was not opened has no window and so no lists; reading them would overwrite the
    // record with zeros.
    if (calendar == nullptr || m_hWnd == nullptr)
        return;
    // Turns a missing selection into item 0, so -1 does not reach the unsigned fields as a huge
    // number.
    const auto item = [this](int list) { return static_cast<uint32_t>(Selection(list) >= 0 ? Selection(list) : 0); };
    calendar->m_KindName = GeneralPageSteps::TextOf(*this, IDC_CALGEN_NAME);
    calendar->m_CalendarKind = item(IDC_CALGEN_KIND);
    calendar->m_DisplayContent = item(IDC_CALGEN_CONTENT);
    calendar->m_MonthAsName = item(IDC_CALGEN_MONTH_FORM);
    calendar->m_ShowSeconds = item(IDC_CALGEN_TIME_FORM);
    calendar->m_FourDigitYear = item(IDC_CALGEN_YEAR_FORM);
    calendar->m_DateOrder = item(IDC_CALGEN_DATE_ORDER);
    // Kind 0 has no alarm, so no component may stay marked as used.
    if (calendar->m_CalendarKind == 0)
        ClearAlarmComponents();
    calendar->m_CommentFlag = IsDetail() ? 1 : 0;
}

void CCalendarGeneralPPage::OnOK()
{
    // The record is written before the base class carries on with its own OK handling.
    CommitToRecord();
    CPartGeneralPage::OnOK();
}

// The pointer must be to a CalendarRecord: the cast from void* cannot check it.
CPropertyPage* __cdecl CreateCalendarGeneralPage(void* record)
{
    return new CCalendarGeneralPPage(static_cast<CalendarRecord*>(record));
}
