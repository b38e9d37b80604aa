#include "InputsAndDisplays/CChrInput.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InputsAndDisplays/NumericValueDrawing.h"
#include "Records/Devices/DeviceAddress.h"

using namespace ChrInputFields;

CChrInput::CChrInput(int mode, const ChrInputRecord& record)
{
    Build(mode, record);
}

void CChrInput::PrepareNewRecord(ChrInputRecord& record, int mode)
{
    if (mode == CREATION_NAMED && record.m_PictureImportFlag == 1)
        return;
    TakeProjectDatabaseFlag(record);
}

PartAddressSet CChrInput::AddressSet(ChrInputRecord& record)
{
    PartAddressSet set;
    set.Add(DataAddress(record));
    set.Add(CommonAddress(record));
    set.Add(ExtraAddress(record));
    return set;
}

// The text fills character count / 2 + 1 words, read and written; the common and extra addresses
// are read in one word each and counted among the inputs' extra addresses.
void CChrInput::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    if (CountedFlag(m_record) == 1)
        check.CountedChrInputCount() += 1;
    const int words = CharacterCount(m_record) / 2 + 1;
    if (CheckUsedAddress(DataAddress(m_record), check, problem))
    {
        CollectAddress(&DataAddress(m_record), 1, check, words);
        CollectAddress(&DataAddress(m_record), 2, check, words);
    }
    if (ExtendedSettings(m_record) != 1)
        return;
    if (CommonAddressFlag(m_record) == 1 && CheckUsedAddress(CommonAddress(m_record), check, problem))
    {
        CollectAddress(&CommonAddress(m_record), 1, check, 1);
        check.ExtraAddressCount() += 1;
    }
    if (ExtraAddressFlag(m_record) == 1 && CheckUsedAddress(ExtraAddress(m_record), check, problem) &&
        IsPanelDeviceAddress(ExtraAddress(m_record)))
    {
        CollectAddress(&ExtraAddress(m_record), 1, check, 1);
        check.ExtraAddressCount() += 1;
    }
}

// The character input's sheet lacks the numeric input's format page, so its pages come one earlier.
int CChrInput::SelectStartPage(int item)
{
    int32_t page = 0;
    switch (item)
    {
    case 1: page = 1; break;
    case 3: page = 2; break;
    case 8: page = 3; break;
    case 9: page = ExtendedSettings(m_record) == 1 ? 4 : 0; break;
    case 10: page = 5; break;
    default: break;
    }
    StartPage(m_record) = page;
    return 1;
}

int CChrInput::SetRecord(DataRecord* record)
{
    ChrInputRecord old(m_record);
    if (CRecordPart::SetRecord(record) == 0)
        return 0;
    m_keypad.Move(old, CKeypadLink::PlaceOf(old), m_record, CKeypadLink::PlaceOf(m_record));
    return 1;
}

int CChrInput::RegisterReferences()
{
    const int answer = CRecordPart::RegisterReferences();
    m_keypad.Register(m_record, CKeypadLink::PlaceOf(m_record));
    return answer;
}

int CChrInput::ReleaseReferences()
{
    const int answer = CRecordPart::ReleaseReferences();
    m_keypad.Release(m_record);
    return answer;
}

int CChrInput::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    const int answer = CRecordPart::DrawTracker(dc, options, handleCount);
    if (answer == 0 || !CKeypadLink::ShowsPreview(m_record) || options->m_ShowMarkers != 1 || !m_keypad.HasPreview() ||
        !PassesListFilter(*options, m_record))
        return answer;
    return m_keypad.DrawPreviewTrackers(dc);
}

// The sample text repeated and cut by bytes to the shown length (the cut may split a double-byte
// character, as the panel's own field does); masked inputs show stars.
CString CChrInput::SampleText()
{
    CString unit;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_CHR_INPUT_SAMPLE, reinterpret_cast<LPARAM>(&unit));
    const int length = ShownCharacters(m_record);
    CString sample;
    while (!unit.IsEmpty() && sample.GetLength() < length)
        sample += unit.Left(length - sample.GetLength());
    if (Masking(m_record) == 1)
        sample = CString('*', sample.GetLength());
    return sample;
}

int CChrInput::Query(int code, void* data)
{
    return QueryDataPart(code, data, &DataAddress(m_record));
}

int CChrInput::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    NumericValueLook look;
    look.fontRequest = WM_FONT_GET_CHARACTER_INPUT_FONT;
    look.fontKind = ChrTextKind(m_record);
    look.textColour = InputTextColour(m_record);
    look.sizedByExtent = true;
    look.alignment = static_cast<int32_t>(Alignment(m_record));
    look.characterCount = ShownCharacters(m_record);
    DrawNumericValue(dc, *options, m_record, SampleText(), look, IsTextRefitRequested(nullptr) != 0);
    m_RefitPending = 0;
    const int order = InputOrder(m_record);
    DrawButtonLabels(dc, *options, DataAddress(m_record), true, FALSE, &order);
    return result;
}
