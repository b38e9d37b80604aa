/*
 * Moves a device data item between the archive, the editor's object and the cross references. A
 * DeviceDataCodes row, chosen at construction, decides how formats are coded and whether the third
 * address and the option bit exist, so the same methods serve several file formats. The type code
 * set from the command's kind picks the read or write table and, with the row, the record's
 * length; it must therefore be known before modes are converted or addresses stored.
 */
#include "Records/Settings/CDeviceDataSubCommandRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/Settings/StoredDeviceAddress.h"

namespace
{
constexpr int32_t kFormats = 5;
const UINT kModeTexts[5] = {TXT_MSG_SER_UC_CODE_0, TXT_MSG_SER_UC_CODE_1, TXT_MSG_SER_UC_CODE_2,
                            TXT_MSG_SER_UC_CODE_3, TXT_MSG_SER_UC_CODE_2};
constexpr UINT kFlag2OffText = TXT_MSG_SER_UC_LOW_FIRST;
constexpr UINT kFlag2OnText = TXT_MSG_SER_UC_HIGH_FIRST;
constexpr UINT kCountText = TXT_MSG_SER_UC_VARIABLE;
constexpr UINT kNoLengthAddressText = TXT_MSG_SER_UC_NO_LENGTH_ADDRESS;

bool TestBit(uint8_t bits, int bit)
{
    return (bits >> bit & 1) != 0;
}

void SetBit(uint8_t& bits, int bit, bool on)
{
    // The other bits stay as they are: 5 with bit 1 set gives 7, and 5 with bit 0 cleared gives 4.
    bits = static_cast<uint8_t>(on ? bits | 1 << bit : bits & ~(1 << bit));
}
} // namespace

// Mode codes 0, 1 and 2 are the type's two own modes and mode 0.
const DeviceDataCodes CDeviceDataSubCommandRecord::kCurrentCodes = {
    {2, 0, 1, 2, 2}, {2, 2, 2, 0, 1}, false, 9};
const DeviceDataCodes CDeviceDataSubCommandRecord::k410Codes = {{2, 0, 1, 3, 4}, {2, 3, 4, 0, 1}, true, 0};
// Built from k410Codes, and k280Codes from this row in turn, so the three definitions must keep
// their order in this file.
const DeviceDataCodes CDeviceDataSubCommandRecord::k270Codes = []
{
    DeviceDataCodes codes = k410Codes;
    codes.useScreenKind = 9;
    codes.storesLengthAddress = false;
    return codes;
}();
const DeviceDataCodes CDeviceDataSubCommandRecord::k280Codes = []
{
    DeviceDataCodes codes = k270Codes;
    codes.storesFormatOption = true;
    return codes;
}();

// With the current codes a read item stores format 1 as code 0, and format 3 as code 2, the same
// code as format 0. A format outside 0 to 4 goes through the table only when othersKept is false,
// as format 0.
uint8_t CDeviceDataSubCommandRecord::ModeCodeOf(uint8_t typeCode, int32_t editorMode,
                                                const DeviceDataCodes& codes)
{
    const std::array<uint8_t, 5>& table = typeCode == kReadTypeCode ? codes.readCodes : codes.writeCodes;
    if (editorMode >= 0 && editorMode < kFormats)
        return table[static_cast<size_t>(editorMode)];
    return codes.othersKept ? static_cast<uint8_t>(editorMode) : table[0];
}

// Several formats may share a code, and the search from 0 upwards settles which one comes back. In
// the current read table code 2 stands at formats 0, 3 and 4 and is read as 0; in format 4.10's
// write table code 3 is found at format 1.
int32_t CDeviceDataSubCommandRecord::EditorModeOf(uint8_t typeCode, uint8_t modeCode,
                                                  const DeviceDataCodes& codes)
{
    const std::array<uint8_t, 5>& table = typeCode == kReadTypeCode ? codes.readCodes : codes.writeCodes;
    for (int32_t format = 0; format < kFormats; ++format)
        if (table[static_cast<size_t>(format)] == modeCode)
            return format;
    return codes.othersKept ? modeCode : 0;
}

void CDeviceDataSubCommandRecord::Serialize(CArchive& ar)
{
    CSubCommandRecord::Serialize(ar);
    // The count depends on the type code and the codes row. Each address takes 8 bytes after a
    // head of 8, which gives the 24 or 32 bytes of GetRecordSize; the two must change together.
    // With two addresses the third entry in memory is left untouched.
    const int addressCount = StoresLengthAddress() ? 3 : 2;
    if (ar.IsStoring())
        ar << m_ModeCode << m_SizeA << m_FlagBits << m_SizeB;
    else
        ar >> m_ModeCode >> m_SizeA >> m_FlagBits >> m_SizeB;
    SerializeBytes(ar, m_Reserved.data(), static_cast<UINT>(m_Reserved.size()));
    SerializeBytes(ar, m_Addresses.data(), static_cast<UINT>(addressCount * sizeof(UsedTagEntry)));
}

int CDeviceDataSubCommandRecord::FromEditorObject(int32_t commandKind, const SubCommand& editor)
{
    const auto& data = static_cast<const DeviceDataSubCommand&>(editor);
    // Set first, because ModeCodeOf and StoresLengthAddress below both depend on it.
    m_SubCommandType = commandKind != 0 ? kWriteTypeCode : kReadTypeCode;
    m_ModeCode = ModeCodeOf(m_SubCommandType, static_cast<int32_t>(data.m_DataFormat), *m_codes);
    m_SizeA = static_cast<uint8_t>(data.m_ItemWidth);
    // The flag bits are changed one at a time, so bits 4 to 7 of a loaded record survive an edit.
    SetBit(m_FlagBits, 0, data.m_VariableLength == 1);
    SetBit(m_FlagBits, 1, data.m_UseSecondAddress == 1);
    const bool keepsOption = m_codes->storesLengthAddress || m_codes->storesFormatOption;
    // An option other than 0 or 1 leaves bit 2 as it was, as does a format that has no place for
    // the option.
    if (keepsOption && (data.m_FormatOption == 0 || data.m_FormatOption == 1))
        SetBit(m_FlagBits, 2, data.m_FormatOption == 1);
    SetBit(m_FlagBits, 3, m_codes->storesLengthAddress && data.m_LengthSource == 1);
    m_SizeB = static_cast<uint8_t>(data.m_ItemCount);
    StoredDeviceAddress::StoreHandle(data.m_DataAddress, m_Addresses[0]);
    StoredDeviceAddress::StoreHandle(data.m_SecondAddress, m_Addresses[1]);
    // The third entry changes only when the stored type and the editor's own command mode both say
    // read. Length source 0 clears the entry but carries its reserved value over.
    if (StoresLengthAddress() && data.m_CommandMode == 0)
    {
        if (data.m_LengthSource != 0)
            StoredDeviceAddress::StoreHandle(data.m_LengthAddress, m_Addresses[2]);
        else
            m_Addresses[2] = {0, 0, 0, m_Addresses[2].m_Reserved, 0};
    }
    return 1;
}

void CDeviceDataSubCommandRecord::ToEditorObject(int, SubCommand& editor)
{
    auto& data = static_cast<DeviceDataSubCommand&>(editor);
    data.m_Kind = kEditorType;
    data.m_DataFormat = static_cast<uint32_t>(EditorModeOf(m_SubCommandType, m_ModeCode, *m_codes));
    data.m_ItemWidth = m_SizeA;
    data.m_VariableLength = TestBit(m_FlagBits, 0) ? 1 : 0;
    data.m_UseSecondAddress = TestBit(m_FlagBits, 1) ? 1 : 0;
    data.m_FormatOption = TestBit(m_FlagBits, 2) ? 1 : 0;
    // With bit 3 clear, a read item reports length source 0 and a write item -1, held unsigned in
    // the editor's field. Neither equals 1, so storing the item again leaves the bit clear.
    const int32_t noLengthAddress = m_SubCommandType == kReadTypeCode ? 0 : -1;
    data.m_LengthSource = static_cast<uint32_t>(TestBit(m_FlagBits, 3) ? 1 : noLengthAddress);
    data.m_ItemCount = m_SizeB;
    data.m_DataAddress = StoredDeviceAddress::Register(m_Addresses[0]);
    data.m_SecondAddress = StoredDeviceAddress::Register(m_Addresses[1]);
    if (StoresLengthAddress())
        data.m_LengthAddress = StoredDeviceAddress::Register(m_Addresses[2]);
    // Comes last, since the text is made from the fields filled above. It also reads
    // m_CommandMode, which is not set here and must already be right in the editor's object.
    data.m_DescriptionText = Description(data);
}

// Picks one of six message texts by second address, variable length and length address; the last
// counts only together with a variable length. The arguments must match each text's placeholders
// in number, order and type, because Format cannot check them.
CString CDeviceDataSubCommandRecord::Description(const DeviceDataSubCommand& data) const
{
    const int32_t mode = static_cast<int32_t>(data.m_DataFormat);
    const CString a1 = AddressText(data.m_DataAddress);
    const CString a2 = AddressText(data.m_SecondAddress);
    const CString m = mode >= 0 && mode < 5 ? MessageText(kModeTexts[mode]) : CString();
    const CString f = data.m_FormatOption == 0 ? MessageText(kFlag2OffText)
                                              : (data.m_FormatOption == 1 ? MessageText(kFlag2OnText) : CString());
    const CString t = MessageText(kCountText);
    const CString x = data.m_LengthSource == 1 ? "[" + AddressText(data.m_LengthAddress) + "]"
                                              : MessageText(kNoLengthAddressText);
    const int sizeA = static_cast<int16_t>(data.m_ItemWidth);
    const int sizeB = static_cast<int16_t>(data.m_ItemCount);
    const bool second = data.m_UseSecondAddress == 1;
    const bool variable = data.m_VariableLength == 1;
    const bool lengthAddress = m_codes->storesLengthAddress && data.m_CommandMode == 0;
    // Gives Format a plain pointer into the string, so the texts are held in named locals that
    // outlive the call.
    auto s = [](const CString& text) { return static_cast<LPCSTR>(text); };
    CString d;
    if (second && variable && lengthAddress)
        d.Format(MessageText(TXT_MSG_SER_UC_DATA_TWO_LENGTH_ADDRESS), s(a1), s(a2), s(m), sizeA, s(t), s(x), sizeB, s(f));
    else if (second && variable)
        d.Format(MessageText(TXT_MSG_SER_UC_DATA_TWO_VARIABLE), s(a1), s(a2), s(m), sizeA, s(t), sizeB, s(f));
    else if (second)
        d.Format(MessageText(TXT_MSG_SER_UC_DATA_TWO), s(a1), s(a2), s(m), sizeA, sizeB, s(f));
    else if (variable && lengthAddress)
        d.Format(MessageText(TXT_MSG_SER_UC_DATA_LENGTH_ADDRESS), s(a1), s(m), sizeA, s(t), s(x), sizeB, s(f));
    else if (variable)
        d.Format(MessageText(TXT_MSG_SER_UC_DATA_VARIABLE), s(a1), s(m), sizeA, s(t), sizeB, s(f));
    else
        d.Format(MessageText(TXT_MSG_SER_UC_DATA), s(a1), s(m), sizeA, sizeB, s(f));
    return d;
}

// The second address counts as a use only while flag bit 1 is set, though its entry is stored
// regardless. The third is reported whenever the record stores it, without asking bit 3.
int CDeviceDataSubCommandRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddTagUse(registry, m_codes->useScreenKind, m_Addresses[0]);
    if (TestBit(m_FlagBits, 1))
        AddTagUse(registry, m_codes->useScreenKind, m_Addresses[1]);
    if (StoresLengthAddress())
        AddTagUse(registry, m_codes->useScreenKind, m_Addresses[2]);
    return 1;
}

std::unique_ptr<CSubCommandRecord> CDeviceDataSubCommandRecord::Clone() const
{
    auto copy = std::make_unique<CDeviceDataSubCommandRecord>(*m_codes);
    copy->AssignFrom(*this);
    return copy;
}

// Takes the codes row along with the fields, since the mode code and record length mean nothing
// without it. Only the pointer is copied, so a row must outlive the records using it. Clone relies
// on this method, so a new field has to be added here too.
CDeviceDataSubCommandRecord& CDeviceDataSubCommandRecord::AssignFrom(const CDeviceDataSubCommandRecord& other)
{
    m_codes = other.m_codes;
    m_SubCommandType = other.m_SubCommandType;
    m_ModeCode = other.m_ModeCode;
    m_SizeA = other.m_SizeA;
    m_FlagBits = other.m_FlagBits;
    m_SizeB = other.m_SizeB;
    m_Reserved = other.m_Reserved;
    m_Addresses = other.m_Addresses;
    return *this;
}
