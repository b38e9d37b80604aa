// The CSV blocks the part classes assemble their rows from: the object's identity, one colour and
// one address under the caller's or a fixed label.
#include "CCsvFile.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// The answer that tells a new registration from an address that was registered before. Both give a
// usable handle, but just the new one is noted for the import.
constexpr LRESULT kNewlyRegistered = 2;

// Passes two error ids on: the common one for an unreadable field and the caller's own for a text
// that differs from the expected one.
BOOL CheckValue(CCsvFile& csv, int column, const CString& expected, int mismatchErrorId)
{
    return csv.CheckFieldText(column, expected, TXT_MSG_SER_UNREADABLE, mismatchErrorId);
}
} // namespace

// The object's name and kind go out as two labelled texts. ReadCsvBlock1 expects them in the same
// order and looks the kind text up in the same way.
BOOL CPartFileRecord::WriteCsvBlock1(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    CString kindText;
    FetchUiText(GetKindTextId(), kindText);
    return csv.WriteLabeledText(TXT_UI_SER_LABEL_OBJECT_NAME, EditorName(editorRecord)) &&
           csv.WriteLabeledText(TXT_UI_SER_LABEL_OBJECT_KIND, kindText);
}

// Compares the identity with the record being imported into and changes nothing in it. The column
// comes in on the first label and goes out on the last field looked at: entered with 1, the block
// checks columns 1 to 4 and leaves 4. The caller moves on by one before the next block. On a
// failure the column stays at the refused field.
BOOL CPartFileRecord::ReadCsvBlock1(const ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    CString kindText;
    FetchUiText(GetKindTextId(), kindText);
    return CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_OBJECT_NAME) &&
           CheckValue(csv, ++column, EditorName(editorRecord), TXT_MSG_SER_OBJECT_NAME) &&
           CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_OBJECT_KIND) &&
           CheckValue(csv, ++column, kindText, TXT_MSG_SER_OBJECT_KIND);
}

// Records hold a colour as an RGB value and the CSV a colour number, so the project database
// converts it. Just the low byte is written: an answer of 0x107 gives 7. The number starts at 0,
// which is written if the request does not fill it in.
BOOL CPartFileRecord::WriteCsvBlock5(CCsvFile& csv, uint32_t colourValue)
{
    uint32_t number = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_RGB_TO_COLOUR, colourValue, reinterpret_cast<LPARAM>(&number));
    return WriteCsvColour(csv, static_cast<int>(number & 0xFF), TXT_UI_SER_LABEL_PART_COLOUR);
}

// The reverse conversion runs after the number has been read, so a refused field leaves the
// caller's colour value unchanged.
BOOL CPartFileRecord::ReadCsvBlock5(CCsvFile& csv, uint32_t& colourValue, int& column)
{
    int number = 0;
    if (!ReadCsvColour(csv, number, column, TXT_UI_SER_LABEL_PART_COLOUR))
        return FALSE;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(number),
               reinterpret_cast<LPARAM>(&colourValue));
    return TRUE;
}

// The address is written as text, not as its handle, because the importing side registers the text
// again and gets a handle of its own.
BOOL CPartFileRecord::WriteCsvBlock6(CCsvFile& csv, uint32_t addressHandle, UINT labelId)
{
    return csv.WriteLabeledText(labelId, GetAddressText(addressHandle));
}

// The caller's handle is replaced only after the label, the text and the registration have all
// succeeded.
BOOL CPartFileRecord::ReadCsvBlock6(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind,
                                    UINT labelId)
{
    CString text;
    if (!CheckCsvLabel(csv, column, labelId) || !csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // Zero is the failure value of the registration, whether the address was refused as invalid or
    // could not be registered. Both cases end in the same address error at this column.
    const uint32_t handle = RegisterTagName(text, addressKind);
    if (handle == 0)
    {
        csv.AddError(csv.GetLineIndex(), column, TXT_MSG_SER_ADDRESS);
        return FALSE;
    }
    addressHandle = handle;
    return TRUE;
}

// Builds a write and read pair whose label is fixed, both forwarding to block 6. The number is
// pasted into the names, so 7 gives WriteCsvBlock7 and ReadCsvBlock7, and writer and reader cannot
// end up with different labels.
#define VQ_FIXED_LABEL_ADDRESS_BLOCK(number, labelId)                                                        \
    BOOL CPartFileRecord::WriteCsvBlock##number(CCsvFile& csv, uint32_t addressHandle)                       \
    {                                                                                                        \
        return WriteCsvBlock6(csv, addressHandle, labelId);                                                  \
    }                                                                                                        \
    BOOL CPartFileRecord::ReadCsvBlock##number(uint32_t& addressHandle, CCsvFile& csv, int& column,          \
                                               int addressKind)                                              \
    {                                                                                                        \
        return ReadCsvBlock6(addressHandle, csv, column, addressKind, labelId);                              \
    }
// Each number used here needs both methods declared in the class. The numbers 8 and 9 are left out
// because those blocks hold the two conditions and are written out by hand.
VQ_FIXED_LABEL_ADDRESS_BLOCK(7, TXT_UI_SER_LABEL_ADDRESS_7)
VQ_FIXED_LABEL_ADDRESS_BLOCK(10, TXT_UI_SER_LABEL_ADDRESS_10)
VQ_FIXED_LABEL_ADDRESS_BLOCK(11, TXT_UI_SER_LABEL_ADDRESS_11)
VQ_FIXED_LABEL_ADDRESS_BLOCK(12, TXT_UI_SER_LABEL_ADDRESS_12)
VQ_FIXED_LABEL_ADDRESS_BLOCK(13, TXT_UI_SER_LABEL_ADDRESS_13)
VQ_FIXED_LABEL_ADDRESS_BLOCK(17, TXT_UI_SER_LABEL_ADDRESS_17)
#undef VQ_FIXED_LABEL_ADDRESS_BLOCK

uint32_t CPartFileRecord::RegisterTagName(const CString& text, int addressKind)
{
    // The same request serves two steps: the text is first validated for the given usage, and only
    // an answer of exactly 1 lets it go on to be registered.
    AddressTextRequest request;
    request.m_Usage = addressKind;
    request.m_AddressText = text;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request)) != 1)
        return 0;
    uint32_t handle = 0;
    const LRESULT answer = SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_PARSE_AND_REGISTER,
                                      reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
    if (answer == 0)
        return 0;
    // Noting only new registrations keeps an address that the project already used out of the
    // import's own list. The handle is returned in both cases.
    if (answer == kNewlyRegistered)
        NoteImportAddress(handle);
    return handle;
}

// The text starts empty and is returned like that if the device manager does not fill it in.
CString CPartFileRecord::GetAddressText(uint32_t addressHandle)
{
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, addressHandle, reinterpret_cast<LPARAM>(&text));
    return text;
}

// The second colour set of the part's frame: two colours and the pattern between them.
namespace
{
// The order is fixed by the colour set methods, which use entry 0 and 1 for the colours and entry
// 2 for the pattern.
const UINT kSecondSetLabels[3] = {TXT_UI_SER_LABEL_SECOND_SET_COLOUR_1, TXT_UI_SER_LABEL_SECOND_SET_COLOUR_2,
                                  TXT_UI_SER_LABEL_SECOND_SET_PATTERN};
}

// The cast takes away const because the colour set is reached through non-const references;
// writing only reads them. The record must really be a PartsRecord, as the cast does not check it.
BOOL CPartFileRecord::WriteCsvBlock4(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    return WriteCsvColourSet(csv, const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord)), true,
                             kSecondSetLabels);
}

BOOL CPartFileRecord::ReadCsvBlock4(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    return ReadCsvColourSet(csv, static_cast<PartsRecord&>(editorRecord), true, kSecondSetLabels, column,
                            TXT_MSG_SER_PATTERN);
}

// Unlike the block readers, this one expects the column on the last field already read and moves
// on before each read. With column 5 and count 2 it checks columns 6 and 7 and leaves 7. A count
// of 0 succeeds without moving, and a field with any text is refused.
BOOL CPartFileRecord::ReadCsvEmptyFields(CCsvFile& csv, int& column, int count)
{
    for (int i = 0; i < count; ++i)
    {
        CString text;
        if (!csv.GetFieldText(++column, text, TXT_MSG_SER_UNREADABLE))
            return FALSE;
        if (!text.IsEmpty())
            return RefuseField(csv, column, TXT_MSG_SER_VALUE_NOT_TAKEN);
    }
    return TRUE;
}
