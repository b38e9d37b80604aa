/*
 * Keeps a numeric input's record together with the uses it holds: addresses, text addresses, label
 * message and the link to its keypad screen. SetRecord, RegisterReferences and ReleaseReferences
 * let the base do its part first and then bring the keypad link into line, for which the place of
 * the part matters. Drawing turns the record into a format, a sample text and a look, as the
 * numeric display does, and adds the input order number to the labels. When the input replaces a
 * numeric display, the new record is stored after the design change is accepted, and then the user
 * may be asked to create a missing keypad screen.
 */
#include "InputsAndDisplays/CNumInput.h"

#include "Window/AddressTextReplace.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageBox.h"
#include "InputsAndDisplays/NumericSampleText.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"

using namespace NumInputFields;

constexpr WPARAM TEXT_KEYPAD_MISSING = 76;

CNumInput::CNumInput(int mode, const NumInputRecord& record)
{
    // Called from this constructor's body, where the base and m_keypad are already constructed and
    // virtual calls reach this class's overrides. In a base constructor they would not.
    Build(mode, record);
}

// A new input is right-aligned and asks the project database; one that brings its own pictures is
// centred instead.
void CNumInput::PrepareNewRecord(NumInputRecord& record, int mode)
{
    // This early return also skips the project database. A named input without pictures of its own
    // asks the database but keeps the alignment it came with, since the value 2 is set for a
    // placed one alone.
    if (mode == CREATION_NAMED && record.m_PictureImportFlag == 1)
    {
        Alignment(record) = 1;
        return;
    }
    TakeProjectDatabaseFlag(record);
    if (mode == CREATION_PLACED)
        Alignment(record) = 2;
}

// One address set per record: the limit and notify addresses only while the record uses them.
PartAddressSet CNumInput::AddressSet(NumInputRecord& record)
{
    PartAddressSet set;
    set.Add(DataAddress(record));
    set.Add(CommonAddress(record));
    if (record.LimitMode() == 1 && LowerLimitFlag(record) == 1)
        set.Add(record.FirstLimitAddress());
    if (record.LimitMode() == 1 && UpperLimitFlag(record) == 1)
        set.Add(record.SecondLimitAddress());
    if (record.Flag3142() == 1)
        set.Add(record.Address3142());
    return set;
}

// The check's use of each address: the data address read and written in the data type's words, the
// common address read in one, the limits read, the notify address written, the texts' addresses
// read. An unusable address is a problem and is not entered.
void CNumInput::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    // A skipped input leaves no trace in the check: no count, no address and no problem, even if
    // its addresses are unusable.
    if (CheckSkip(m_record) != 0)
        return;
    if (CountedFlag(m_record) == 1)
        check.CountedInputCount() += 1;
    const int words = GetDataTypeWordCount(static_cast<int>(DataType(m_record)));
    // Checked once but entered twice, as read (1) and as written (2), so one bad address counts as
    // one problem.
    if (CheckUsedAddress(DataAddress(m_record), check, problem))
    {
        CollectAddress(&DataAddress(m_record), 1, check, words);
        CollectAddress(&DataAddress(m_record), 2, check, words);
    }
    // The common address needs the extended settings as well as its own flag. The count is raised
    // inside the block, so an unusable address is not counted.
    if (ExtendedSettings(m_record) == 1 && CommonAddressFlag(m_record) == 1 &&
        CheckUsedAddress(CommonAddress(m_record), check, problem))
    {
        check.InputCommonAddressCount() += 1;
        CollectAddress(&CommonAddress(m_record), 1, check, 1);
    }
    if (m_record.LimitMode() == 1 && UpperLimitFlag(m_record) == 1 &&
        CheckUsedAddress(m_record.SecondLimitAddress(), check, problem))
        CollectAddress(&m_record.SecondLimitAddress(), 1, check, words);
    if (m_record.LimitMode() == 1 && LowerLimitFlag(m_record) == 1 &&
        CheckUsedAddress(m_record.FirstLimitAddress(), check, problem))
        CollectAddress(&m_record.FirstLimitAddress(), 1, check, words);
    if (m_record.Flag3142() == 1 && CheckUsedAddress(m_record.Address3142(), check, problem))
        CollectAddress(&m_record.Address3142(), 2, check, 1);
    // Starts at text 0 where the numeric display starts at 1: an input has the first
    // address-bearing text too. The same index must be used in moving, registering and releasing,
    // or the uses would no longer balance.
    CollectTextAddresses(m_record, 0, check, words);
}

int CNumInput::SelectStartPage(int item)
{
    StartPage(m_record) = NumericStartPage(item, ExtendedSettings(m_record));
    return 1;
}

int CNumInput::SetRecord(DataRecord* record)
{
    // Copied before the base replaces m_record, because the keypad link has to be moved from the
    // old record and place to the new ones. If the base refuses the record, the link stays where
    // it was.
    NumInputRecord old(m_record);
    if (CRecordPart::SetRecord(record) == 0)
        return 0;
    m_keypad.Move(old, CKeypadLink::PlaceOf(old), m_record, CKeypadLink::PlaceOf(m_record));
    return 1;
}

void CNumInput::MoveKindReferences(NumInputRecord& oldRecord, NumInputRecord& newRecord)
{
    ChangeTextAddressUses(oldRecord, 0, false);
    ChangeTextAddressUses(newRecord, 0, true);
    MoveLabelMessage(oldRecord, newRecord);
}

int CNumInput::RegisterReferences()
{
    // The label message is added only after the base has succeeded, because the second call is
    // skipped on a 0. The text addresses and the keypad link are registered whatever the answer;
    // ReleaseReferences follows the same pattern.
    const int answer = CRecordPart::RegisterReferences() != 0 && AddLabelMessage(m_record) != 0 ? 1 : 0;
    ChangeTextAddressUses(m_record, 0, true);
    m_keypad.Register(m_record, CKeypadLink::PlaceOf(m_record));
    return answer;
}

int CNumInput::ReleaseReferences()
{
    const int answer = CRecordPart::ReleaseReferences() != 0 && ReleaseLabelMessage(m_record) != 0 ? 1 : 0;
    ChangeTextAddressUses(m_record, 0, false);
    m_keypad.Release(m_record);
    return answer;
}

int CNumInput::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    const int answer = CRecordPart::DrawTracker(dc, options, handleCount);
    // The answer is tested first, so options is not read here after the base has answered 0. With
    // a visible preview, the answer of its trackers replaces the base's.
    if (answer == 0 || !CKeypadLink::ShowsPreview(m_record) || options->m_ShowMarkers != 1 || !m_keypad.HasPreview() ||
        !PassesListFilter(*options, m_record))
        return answer;
    return m_keypad.DrawPreviewTrackers(dc);
}

// The handles of the address-bearing texts are remapped with the rest, and each remapped handle's
// address text is replaced in its text where it stands as a whole address.
int CNumInput::CollectReferences(AddressHandleMap* handles)
{
    int changed = CRecordPart::CollectReferences(handles);
    if (handles == nullptr)
        return changed;
    for (int text = 0; text < 2; ++text)
    {
        // A text whose condition is switched off keeps its handles and its wording as they are.
        if (m_record.ConditionEnabled(static_cast<size_t>(text)) != 1)
            continue;
        CDWordArray& list = m_record.PartsRecord::m_ConditionTagHandles[static_cast<size_t>(text)];
        for (int i = 0; i < list.GetSize(); ++i)
        {
            // The handle is remapped in a local copy so that the old one remains available for
            // finding its text. If the list holds 12 and the map turns it into 40, the element
            // becomes 40 and the address text of 12 is replaced by that of 40.
            uint32_t handle = list.ElementAt(i);
            const uint32_t old = handle;
            // A 0 means the handle was not remapped, so neither the list nor the text is touched.
            if (RemapHandle(&handle, *handles) == 0)
                continue;
            list.ElementAt(i) = handle;
            CString oldText;
            CString newText;
            GetAddressText(&oldText, old);
            GetAddressText(&newText, handle);
            ReplaceWholeAddressText(m_record.PartsRecord::m_ConditionTexts[static_cast<size_t>(text)], oldText, newText);
            changed = 1;
        }
    }
    return changed;
}

// Passes on the masking setting and leaves isDisplay at its default, the two points where it
// differs from the numeric display's format.
NumericFormat CNumInput::Format()
{
    NumericFormat format;
    format.dataType = static_cast<int32_t>(DataType(m_record));
    format.digitCount = DigitCount(m_record);
    format.decimalFlag = static_cast<int32_t>(DecimalFlag(m_record));
    format.decimalCount = DecimalCount(m_record);
    format.unsignedFlag = static_cast<int32_t>(UnsignedFlag(m_record));
    format.masking = static_cast<int32_t>(Masking(m_record));
    return format;
}

CString CNumInput::SampleText()
{
    return BuildNumericSample(Format(), DigitCountIsIntegerDigits(), DecimalSeparatorText(SeparatorKind(m_record)));
}

// A numeric display replaced by this input hands over its format, look, limits and conditions.
int CNumInput::ApplyRecordSettings(DataRecord* record)
{
    auto* old = dynamic_cast<NumDisplayRecord*>(record);
    if (old == nullptr)
        return 0;
    NumInputRecord kept(m_record);
    NumInputRecord next(m_record);
    next.PartsRecord::CopyFrom(*old);
    // Restored after the copy of the shared part, so that the record remains a numeric input.
    next.m_TypeCode = m_record.m_TypeCode;
    KeypadKind(next) = KeypadKind(*old);
    DataType(next) = DataType(*old);
    Alignment(next) = Alignment(*old);
    DigitCount(next) = old->Count3109();
    DecimalFlag(next) = old->Flag3110();
    DecimalCount(next) = old->Count5204();
    CarriedWord(next) = old->Flag3111();
    SeparatorKind(next) = old->Style5205();
    UnsignedFlag(next) = old->Flag3227();
    DataAddress(next) = old->Address3138();
    // The reverse of the numeric display's takeover: its second address becomes the common address
    // here. With Flag3179 at 1 and Address3179 at 120, the common address becomes 120 with its
    // flag at 1; otherwise both are 0.
    CommonAddressFlag(next) = old->Flag3179() == 1 ? 1 : 0;
    CommonAddress(next) = old->Flag3179() == 1 ? old->Address3179() : 0;
    next.LimitMode() = old->LimitMode();
    LowerLimitFlag(next) = LowerLimitFlag(*old);
    UpperLimitFlag(next) = UpperLimitFlag(*old);
    // Fixed limits are handed over in mode 0 and limit addresses in mode 1. Mode 1 with addresses
    // 30 and 31 and no upper limit flag gives the values 0 and 0, the first address 30 and the
    // second address 0.
    next.SetLimitValues(old->LimitMode() == 0 ? old->FirstLimitValue() : 0.0,
                        old->LimitMode() == 0 && UpperLimitFlag(*old) == 1 ? old->SecondLimitValue() : 0.0);
    next.FirstLimitAddress() = old->LimitMode() == 1 ? old->FirstLimitAddress() : 0;
    next.SecondLimitAddress() = old->LimitMode() == 1 && UpperLimitFlag(*old) == 1 ? old->SecondLimitAddress() : 0;
    next.Flag3142() = old->Flag3142();
    next.Address3142() = old->Flag3142() == 1 ? old->Address3142() : 0;
    const int answer = ApplyDesignChange(kept, next);
    if (answer == 0)
        return 0;
    m_record = next;
    ApplyMinimumSize(m_record, 40);
    // Runs last because it reads the keypad kind from the stored record. A refused change has
    // returned above and asks the user nothing.
    OfferMissingKeypad();
    return answer;
}

// An input needs its keypad screen; the user may have the missing one created.
void CNumInput::OfferMissingKeypad()
{
    const uint32_t kind = KeypadKind(m_record);
    // Kind 0 needs screen 3001 and kind 1 screen 3002. Any other kind gives 0, which ends the
    // method before the project manager is asked.
    const WPARAM keypad = kind == 0 ? 3001 : kind == 1 ? 3002 : 0;
    if (keypad == 0 || SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, keypad, 1) != 0)
        return;
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TEXT_KEYPAD_MISSING, reinterpret_cast<LPARAM>(&text));
    if (AfxMessageBox(text, MB_YESNO | MB_ICONWARNING) != IDNO)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_NEW_SCREEN, 3, static_cast<LPARAM>(keypad));
}

int CNumInput::Query(int code, void* data)
{
    return QueryDataPart(code, data, &DataAddress(m_record));
}

// The design, the sample value centred in the design's text area by the alignment, the labels.
int CNumInput::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawNumericValue(dc, *options, m_record, SampleText(), ValueLook(), IsTextRefitRequested(nullptr) != 0);
    m_RefitPending = 0;
    // DrawButtonLabels takes the order number by pointer, so a local copy is passed. The numeric
    // display passes none.
    const int order = InputOrder(m_record);
    DrawButtonLabels(dc, *options, DataAddress(m_record), true, FALSE, &order);
    return result;
}

// The input's value: its own font request and kind byte, the input colour, and a rectangle placed by
// the sample's measured extent.
NumericValueLook CNumInput::ValueLook()
{
    NumericValueLook look;
    look.fontRequest = WM_FONT_GET_NUMERIC_INPUT_FONT;
    look.fontKind = ValueFontKind(m_record);
    look.textColour = InputTextColour(m_record);
    // Set for the input but not for the numeric display, so the two place their value rectangles
    // differently even with equal formats.
    look.sizedByExtent = true;
    look.alignment = static_cast<int32_t>(Alignment(m_record));
    look.characterCount = NumericCharacterCount(Format(), DigitCountIsIntegerDigits(),
                                                LabelFlag(m_record) == 1 ? LabelByte(m_record) : 0);
    return look;
}
