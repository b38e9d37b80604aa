// The trigger-condition page's reading of its controls, the condition requests, the library's checks
// and commits, the tag references, and the device browser and condition editor of its two buttons.
#include "Triggers/CTriggerConditionPPage.h"

#include "Records/ScreenObjects/NumInputRecord.h"

#include "Frame/AddressCheck.h"
#include "Frame/DialogLibraryState.h"
#include "DialogSeries.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Triggers/TriggerOperandTags.h"
#include "Triggers/TriggerPageKinds.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int32_t kControllerTags = 2;
// Each request carries the marker of the condition it stands for.
constexpr int32_t kFirstMarker = 0;
constexpr int32_t kSecondMarker = 66;
constexpr WPARAM kFromPage = 0;
// The two limits belong together: five operands in a row are joined by four operators.
constexpr int kMostEditorOperands = 5;
constexpr int kMostEditorOperators = 4;
constexpr int32_t kOperandUsage = 0;

bool IsExpressionKind(int kind)
{
    return kind == 3 || kind == 6;
}

bool IsBitKind(int kind)
{
    return kind == 1 || kind == 2 || kind == 4 || kind == 5;
}
} // namespace

ProjectSettings CTriggerConditionPPage::CurrentSettings()
{
    // The project manager fills a local copy, so each call reflects the settings at that moment
    // and later changes do not reach a copy already taken.
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings;
}

void CTriggerConditionPPage::ReadFirst()
{
    TriggerConditionSetting& trigger = Trigger();
    // This case must not read the combo: its controls are disabled but still show the earlier
    // kind.
    if (InputSwitchesFirstOff())
    {
        // A numeric input that takes no input keeps neither the first condition nor the two addresses
        // that go with it, its own and the part's.
        trigger.m_ConditionKind = 0;
        trigger.m_ModeWord = 0;
        trigger.m_ConditionNumbers[0] = 0;
        Parts()->m_ReferenceHandle = 0;
        static_cast<NumInputRecord*>(Record())->Address3004() = 0;
    }
    else
        trigger.m_ConditionKind = static_cast<uint32_t>(SelectedData(IDC_TRIG_FIRST_KIND));
    // Read back from the record so that both branches go on alike; the 0 stored by the
    // switched-off input also empties the text below.
    const int kind = static_cast<int>(trigger.m_ConditionKind);
    // Only expressions have a data type. For a bit or an interval the stored one stays, so
    // returning to an expression finds it again.
    if (IsExpressionKind(kind))
        trigger.m_ModeWord = SelectedData(IDC_TRIG_FIRST_TYPE);
    m_firstText = kind != 0 ? GeneralPageSteps::TextOf(*this, IDC_TRIG_FIRST_CONDITION) : CString();
    // The comment is kept for every kind, even for none.
    trigger.m_Note = GeneralPageSteps::TextOf(*this, IDC_TRIG_FIRST_NOTE);
}

// A part kind without a second condition keeps "none" (65): its combo has no selection, and a kind
// read from it would be stored where no condition stands.
void CTriggerConditionPPage::ReadSecond()
{
    // Nothing of the second condition is touched, neither record nor text, when the series knows
    // only one.
    if (!TwoConditions())
        return;
    TriggerConditionSetting& trigger = Trigger();
    if (!m_kind->second)
    {
        trigger.m_SecondConditionKind = TriggerPageKinds::kSecondNone;
        m_secondText.Empty();
        return;
    }
    trigger.m_SecondConditionKind = static_cast<uint32_t>(SelectedData(IDC_TRIG_SECOND_KIND));
    const int kind = static_cast<int>(trigger.m_SecondConditionKind);
    // As with the first condition, the other kinds leave the stored data type alone.
    if (IsExpressionKind(kind))
        trigger.m_SecondModeWord = SelectedData(IDC_TRIG_SECOND_TYPE);
    m_secondText = kind != TriggerPageKinds::kSecondNone ? GeneralPageSteps::TextOf(*this, IDC_TRIG_SECOND_CONDITION) : CString();
    trigger.m_SecondNote = GeneralPageSteps::TextOf(*this, IDC_TRIG_SECOND_NOTE);
}

// Takes m_firstText and not the edit's contents, so ReadFirst must have run since the last typing.
// The request starts without operands; the library's check supplies those.
FigureTextRecord CTriggerConditionPPage::FirstRequest(int dataType)
{
    FigureTextRecord request(m_hWnd);
    request.m_FirstConditionText = m_firstText;
    request.m_FirstConditionMarker = kFirstMarker;
    request.m_FirstDataType = static_cast<uint32_t>(dataType);
    return request;
}

FigureTextRecord CTriggerConditionPPage::SecondRequest(int dataType)
{
    FigureTextRecord request(m_hWnd);
    request.m_SecondConditionText = m_secondText;
    request.m_SecondConditionMarker = kSecondMarker;
    request.m_SecondDataType = static_cast<uint32_t>(dataType);
    return request;
}

// The request is not const because the check also takes the text apart: the operand and operator
// lists read later by ResolveTags and EditExpression come from here. A commit therefore needs a
// request that has been through this check.
BOOL CTriggerConditionPPage::CheckFirst(FigureTextRecord& request)
{
    TriggerConditionSetting& trigger = Trigger();
    // No condition is a valid state and passes without asking the library.
    if (trigger.m_ConditionKind == 0)
        return TRUE;
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, reinterpret_cast<WPARAM>(&trigger),
                      reinterpret_cast<LPARAM>(&request)) != 0;
}

BOOL CTriggerConditionPPage::CheckSecond(FigureTextRecord& request)
{
    TriggerConditionSetting& trigger = Trigger();
    if (trigger.m_SecondConditionKind == TriggerPageKinds::kSecondNone)
        return TRUE;
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION_2, reinterpret_cast<WPARAM>(&trigger),
                      reinterpret_cast<LPARAM>(&request)) != 0;
}

bool CTriggerConditionPPage::TwoConditions()
{
    return DialogLibraryState::Series().secondTriggerCondition;
}

// Every device operand of the condition becomes its address handle; false when one names no address.
bool CTriggerConditionPPage::ResolveTags(FigureTextRecord& request, int trigger)
{
    // Without a part sheet no operand is resolved, and the commit goes on with the request as it
    // is.
    if (PartSheet() == nullptr)
        return true;
    // The list is changed in place within the request, so the store that follows sees the handles.
    return TriggerOperandTags::Resolve(trigger == 2 ? request.m_SecondTexts : request.m_FirstTexts);
}

// Always returns false, so a commit can report, put the cursor into the edit at fault and fail in
// a single return statement.
bool CTriggerConditionPPage::RefuseCommit(int messageText, int editId)
{
    AfxShowMessageBox(m_hWnd, MessageText(messageText), nullptr, MB_OK | MB_ICONERROR, 0);
    GeneralPageSteps::FocusAndSelect(*this, editId);
    return false;
}

bool CTriggerConditionPPage::CommitFirst(FigureTextRecord& request, bool announce)
{
    TriggerConditionSetting& trigger = Trigger();
    if (trigger.m_ConditionKind == 0)
    {
        // Holding 0 is not the same as holding nothing: at OK it sets the record's number to 0,
        // whereas an entry not held leaves that number alone.
        Hold(1, 0);
        return true;
    }
    // Must come before KeepCondition, because the library stores the request as it stands at that
    // moment.
    if (!ResolveTags(request, 1))
        return RefuseCommit(TXT_MSG_ADDRESS_INVALID, IDC_TRIG_FIRST_CONDITION);
    // Only expressions are announced; a bit or an interval goes straight to the store.
    if (announce && IsExpressionKind(static_cast<int>(trigger.m_ConditionKind)))
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION, kFromPage, reinterpret_cast<LPARAM>(&request));
    if (!KeepCondition(request, 1))
        return RefuseCommit(TXT_MSG_TRIGGER_CONDITION_NOT_KEPT, IDC_TRIG_FIRST_CONDITION);
    return true;
}

bool CTriggerConditionPPage::CommitSecond(FigureTextRecord& request, bool announce)
{
    TriggerConditionSetting& trigger = Trigger();
    // The record's kind decides, so ReadSecond must have run before.
    if (trigger.m_SecondConditionKind == TriggerPageKinds::kSecondNone)
    {
        // a part kind the page checks no second condition for keeps the number it came with
        if (TriggerPageKinds::HasSecondCheck(Parts()->m_TypeCode))
            Hold(2, 0);
        return true;
    }
    if (!ResolveTags(request, 2))
        return RefuseCommit(TXT_MSG_ADDRESS_INVALID, IDC_TRIG_SECOND_CONDITION);
    if (announce && IsExpressionKind(static_cast<int>(trigger.m_SecondConditionKind)))
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_PREPARE_CONDITION_2, kFromPage, reinterpret_cast<LPARAM>(&request));
    if (!KeepCondition(request, 2))
        return RefuseCommit(TXT_MSG_TRIGGER_CONDITION_NOT_KEPT, IDC_TRIG_SECOND_CONDITION);
    return true;
}

// The library keeps the condition under a new number, written into a trigger block of no number: the
// record's own number, and the condition the library holds under it, stay as they are until OK.
bool CTriggerConditionPPage::KeepCondition(FigureTextRecord& request, int trigger)
{
    // The copy of the previous Apply goes first, so pressing Apply repeatedly leaves at most one
    // number per condition with the library. If the store then fails, nothing is held and the
    // record's own number still stands.
    ReleaseHeld(trigger);
    TriggerConditionSetting fresh;
    const UINT store = trigger == 2 ? WM_TRIG_STORE_CONDITION_2 : WM_TRIG_STORE_CONDITION;
    const LRESULT kept = SendToSlot(SLOT_TRIGGER_CONDITIONS, store, reinterpret_cast<WPARAM>(&fresh),
                                    reinterpret_cast<LPARAM>(&request));
    const uint32_t number = fresh.m_ConditionNumbers[trigger == 2 ? 1 : 0];
    // Success needs both a non-zero answer and a non-zero number. A number handed out with a
    // failing answer is released here, since nobody would hold it afterwards.
    if (kept == 0 || number == 0)
    {
        if (number != 0)
            SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_RELEASE_CONDITION, number, 0);
        return false;
    }
    Hold(trigger, number);
    return true;
}

void CTriggerConditionPPage::Hold(int trigger, uint32_t number)
{
    ReleaseHeld(trigger);
    // Marks the entry as held even for number 0, which is how "no condition" reaches the record.
    m_held[trigger == 2 ? 1 : 0] = {true, number};
}

void CTriggerConditionPPage::ReleaseHeld(int trigger)
{
    HeldCondition& held = m_held[trigger == 2 ? 1 : 0];
    // Number 0 stands for no condition in the library, so there is nothing to release. Clearing
    // the entry afterwards keeps a second call from releasing the same number twice.
    if (held.held && held.number != 0)
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_RELEASE_CONDITION, held.number, 0);
    held = {};
}

// OK: the record takes the numbers the last Apply kept its conditions under. A condition that reads
// as the one the record came with keeps the record's number (and its part stays unchanged), and the
// library gives back the copy.
void CTriggerConditionPPage::TakeHeld()
{
    for (int trigger : {1, 2})
    {
        HeldCondition& held = m_held[trigger - 1];
        // A condition that was locked or never committed has no entry, and its number in the
        // record stays.
        if (!held.held)
            continue;
        uint32_t& number = Trigger().m_ConditionNumbers[trigger - 1];
        // If the record has 12 and Apply kept the condition under 31, equal texts release 31 and
        // leave 12 in place; different texts make the record's number 31. A 0 on either side skips
        // the comparison and the held number is taken.
        if (held.number != 0 && number != 0 && SameText(number, held.number, trigger))
            ReleaseHeld(trigger);
        else
            number = held.number;
        // From here the number belongs to the record. Were the entry left held, the destructor
        // would release a condition still in use.
        held = {};
    }
}

bool CTriggerConditionPPage::SameText(uint32_t first, uint32_t second, int trigger)
{
    const UINT get = trigger == 2 ? WM_TRIG_GET_TEXT_2 : WM_TRIG_GET_TEXT;
    CString firstText, secondText;
    // A text that cannot be fetched counts as different, so in doubt the record takes the new
    // number.
    return SendToSlot(SLOT_TRIGGER_CONDITIONS, get, first, reinterpret_cast<LPARAM>(&firstText)) != 0 &&
           SendToSlot(SLOT_TRIGGER_CONDITIONS, get, second, reinterpret_cast<LPARAM>(&secondText)) != 0 &&
           firstText == secondText;
}

BOOL CTriggerConditionPPage::OnApply()
{
    if (Parts() == nullptr || m_kind == nullptr)
        return TRUE;
    const ProjectSettings settings = CurrentSettings();
    const bool tagSeries = DialogLibraryState::Series().addressTags;
    const bool tagNames = tagSeries && AddressCheck::IsTagNameProject(settings);
    // A series without address tags commits at Apply in every project. With them, a project whose
    // protocol kind is 2 is only checked here and its conditions wait for OnOK.
    const bool commitNow = !tagSeries || static_cast<int32_t>(settings.m_TagProtocolKind) != kControllerTags;
    // Both conditions are read before either is checked, so the record and the texts match the
    // controls even if the first check refuses.
    ReadFirst();
    ReadSecond();
    if (!FirstLocked())
    {
        FigureTextRecord request = FirstRequest(SelectedData(IDC_TRIG_FIRST_TYPE));
        BOOL passed = FALSE;
        {
            // The inner block ends the mode right after the check, before the focus moves or the
            // condition is committed.
            TagNameMode mode(tagNames);
            passed = CheckFirst(request);
        }
        if (!passed)
        {
            GeneralPageSteps::FocusAndSelect(*this, IDC_TRIG_FIRST_CONDITION);
            return FALSE;
        }
        // If the second condition is refused later, the first stays held; the next Apply releases
        // it and keeps a new copy.
        if (commitNow && !CommitFirst(request, true))
            return FALSE;
    }
    if (!TwoConditions())
        return TRUE;
    FigureTextRecord second = SecondRequest(SelectedData(IDC_TRIG_SECOND_TYPE));
    // A part kind without this check still goes on to CommitSecond, which relies on the same test
    // to leave its number alone when there is no condition.
    if (TriggerPageKinds::HasSecondCheck(Parts()->m_TypeCode))
    {
        BOOL passed = FALSE;
        {
            TagNameMode mode(tagNames);
            passed = CheckSecond(second);
        }
        if (!passed)
        {
            GeneralPageSteps::FocusAndSelect(*this, IDC_TRIG_SECOND_CONDITION);
            return FALSE;
        }
    }
    // When the commit is put off, the check alone is enough and CommitSecond is not called. FALSE
    // keeps the sheet open.
    return !commitNow || CommitSecond(second, true) ? TRUE : FALSE;
}

// In a project with controller-native tags the conditions reach the library only now, once every
// page has applied; in every project the record takes the conditions' new numbers now.
void CTriggerConditionPPage::OnOK()
{
    if (Parts() != nullptr && m_kind != nullptr && DialogLibraryState::Series().addressTags &&
        AddressCheck::IsTagNameProject(CurrentSettings()))
    {
        // A locked condition is neither checked nor committed, as in OnApply.
        if (!FirstLocked())
        {
            // The data type comes from the record here, where ReadFirst stored it, and not from
            // the combo.
            FigureTextRecord request = FirstRequest(Trigger().m_ModeWord);
            // The request is new and has no operands yet, so the check must run again before
            // CommitFirst can resolve them. Anything Apply had already kept is released by
            // KeepCondition first.
            CheckFirst(request);
            CommitFirst(request, true);
        }
        FigureTextRecord second = SecondRequest(Trigger().m_SecondModeWord);
        if (TriggerPageKinds::HasSecondCheck(Parts()->m_TypeCode))
            CheckSecond(second);
        CommitSecond(second, true);
    }
    // Comes after the commits above, so the record receives the numbers they have just produced,
    // and applies in projects without tag names too.
    if (Parts() != nullptr)
        TakeHeld();
    CPartPropertyPage::OnOK();
}

void CTriggerConditionPPage::OnBrowse(int trigger)
{
    const ProjectSettings settings = CurrentSettings();
    // Read from the combo, since the record takes the kind only when the controls are read.
    const int kind = SelectedData(trigger == 2 ? IDC_TRIG_SECOND_KIND : IDC_TRIG_FIRST_KIND);
    const int editId = trigger == 2 ? IDC_TRIG_SECOND_CONDITION : IDC_TRIG_FIRST_CONDITION;
    if (IsExpressionKind(kind))
    {
        // The mode lasts for the whole editor session, including the checks made inside
        // EditExpression.
        TagNameMode mode(AddressCheck::IsTagNameProject(settings));
        if (EditExpression(trigger))
            ::SetDlgItemTextA(m_hWnd, editId, trigger == 2 ? m_secondText : m_firstText);
        return;
    }
    AddressTextRequest request;
    request.m_Usage = kOperandUsage;
    request.m_AddressText = GeneralPageSteps::TextOf(*this, editId);
    // Set to 1 for a bit kind and to 0 for anything else.
    request.m_SpareValue = IsBitKind(kind) ? 1 : 0;
    CPartsObjectPSheet* sheet = PartSheet();
    // Any answer but 1 leaves both the edit and the stored text unchanged.
    if (sheet == nullptr || sheet->ShowAddressHelp(&request) != 1)
        return;
    // Tested before the address is shown, so that capitals already apply when it reaches the edit.
    TestTagName(request.m_AddressText);
    ::SetDlgItemTextA(m_hWnd, editId, request.m_AddressText);
    (trigger == 2 ? m_secondText : m_firstText) = request.m_AddressText;
}

// The condition editor on a request of the condition; a text the editor cannot show (more operands
// or operators than its rows, or brackets) is opened only when the engineer agrees to have it replaced.
bool CTriggerConditionPPage::EditExpression(int trigger)
{
    // Picks up what has been typed since the page was opened; the requests are built from the
    // texts and data types stored by these two calls.
    ReadFirst();
    ReadSecond();
    TriggerConditionSetting& setting = Trigger();
    FigureTextRecord request = trigger == 2 ? SecondRequest(setting.m_SecondModeWord) : FirstRequest(setting.m_ModeWord);
    // FirstRequest and SecondRequest each set only their own data type; the editor is given both.
    request.m_FirstDataType = static_cast<uint32_t>(setting.m_ModeWord);
    request.m_SecondDataType = static_cast<uint32_t>(setting.m_SecondModeWord);
    const CString& text = trigger == 2 ? m_secondText : m_firstText;
    // An empty text has nothing to take apart, and the editor opens on it without a question.
    if (!text.IsEmpty())
    {
        // Called for the operand and operator lists it fills in. A refusal does not stop here,
        // since the editor is the place to correct the text.
        if (trigger == 2)
            CheckSecond(request);
        else
            CheckFirst(request);
        const INT_PTR operands = (trigger == 2 ? request.m_SecondTexts : request.m_FirstTexts).GetSize();
        const INT_PTR operators = (trigger == 2 ? request.m_SecondIndexed : request.m_FirstIndexed).GetSize();
        // Five operands with four operators and no brackets open directly; a sixth operand, or a
        // single bracket, brings the question. Any answer but Yes leaves the texts as they were
        // read.
        if ((operands > kMostEditorOperands || operators > kMostEditorOperators || text.Find('(') >= 0 ||
             text.Find(')') >= 0) &&
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CONDITION_TOO_INVOLVED), nullptr, MB_YESNO | MB_ICONQUESTION, 0) != IDYES)
            return false;
    }
    // Only OK takes over the editor's text; after any other ending the request is dropped and
    // OnBrowse leaves the edit alone.
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_TRIGGER_CONDITION, reinterpret_cast<LPARAM>(&request)) != IDOK)
        return false;
    CString& edited = trigger == 2 ? m_secondText : m_firstText;
    // The editor returns its result in the same request, on the side of the condition it was
    // opened for.
    edited = trigger == 2 ? request.m_SecondConditionText : request.m_FirstConditionText;
    TestTagName(edited);
    return true;
}
