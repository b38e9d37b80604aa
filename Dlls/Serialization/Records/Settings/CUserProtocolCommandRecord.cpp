/*
 * Converts a protocol command between its binary form and the editor's UserCommSetting, and reads,
 * writes, sizes and copies it. Loading goes from the head and body to the sub-command records,
 * each created from its type code, and ToEditorObject then builds the editor's objects from them.
 * Storing runs the other way: FromEditorObject fills the condition, its size, the sub-commands and
 * the frame summary in that order, since each later step uses earlier results. File type codes and
 * editor types number the same sub-commands differently, so each side has its own factory. The
 * pointers to code tables and the address series must suit the file format before either
 * conversion or a load runs.
 */
#include "Records/Settings/CUserProtocolCommandRecord.h"

#include <cstdio>

#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/RecordListCopy.h"
#include "Records/Settings/CCharKeySubCommandRecord.h"
#include "Records/Settings/CCountSubCommandRecord.h"
#include "Records/Settings/CDeviceDataSubCommandRecord.h"
#include "Records/Settings/CHexKeySubCommandRecord.h"
#include "Records/Settings/CKeyTableSubCommandRecord.h"
#include "Records/Settings/CValueSubCommandRecord.h"
#include "Records/Settings/StoredDeviceAddress.h"

namespace
{
// Any greater byte where a type code is expected ends the list of sub-commands, which is how the
// end marker is recognised. A new type code needs this limit raised, a case in the file factory
// and an entry in kEditorLayoutOfType.
constexpr uint8_t kLastTypeCode = 5;
constexpr uint8_t kOptionBit = 0x10;
constexpr uint8_t kVariableLengthBit = 0x08;
constexpr uint8_t kValueAfterKeyBit = 0x04;
constexpr uint8_t kKeyEndsBit = 0x02;
constexpr uint8_t kKeyStartsBit = 0x01;
constexpr int32_t kCommandScreenKind = 0;

bool IsKeyType(int32_t editorType)
{
    return editorType == CCharKeySubCommandRecord::kEditorType || editorType == CHexKeySubCommandRecord::kEditorType;
}

// The key text of a char key (type 0) or hex key (type 1) editor record.
const CString& KeyText(const SubCommand& editor)
{
    // Static because a reference to it is returned; a local string would be gone by the time the
    // caller reads it.
    static const CString none;
    const CString* text = ConstantTextOf(editor);
    return text != nullptr ? *text : none;
}

// Tests the stored codes, which differ from the editor kinds: 0 is an address condition here,
// while the editor's 0 means no condition.
bool IsAddressConditionCode(uint8_t code)
{
    return code == 0 || code == 1 || code == 4 || code == 5;
}
} // namespace

// Copies everything, with the sub-commands cloned so that each command owns its own. The code
// tables and the address series are shared by pointer and must outlive both commands.
CUserProtocolCommandRecord& CUserProtocolCommandRecord::Assign(const CUserProtocolCommandRecord& other)
{
    // Without this test, clearing the sub-commands below would destroy the very ones to be cloned.
    if (&other == this)
        return *this;
    m_Address1 = other.m_Address1;
    m_Address2 = other.m_Address2;
    m_Condition = other.m_Condition;
    m_ConditionSize = other.m_ConditionSize;
    m_Reserved = other.m_Reserved;
    m_Name = other.m_Name;
    m_ConditionText = other.m_ConditionText;
    m_ConditionExpression = other.m_ConditionExpression;
    m_ExpressionLength = other.m_ExpressionLength;
    m_TextLength = other.m_TextLength;
    m_EndMarker = other.m_EndMarker;
    m_Head = other.m_Head;
    m_Summary = other.m_Summary;
    m_ConditionCode.Copy(other.m_ConditionCode);
    m_DeviceDataCodes = other.m_DeviceDataCodes;
    m_ConditionCodes = other.m_ConditionCodes;
    m_HexDataPadded = other.m_HexDataPadded;
    m_AddressSeries = other.m_AddressSeries;
    m_SubCommands.clear();
    for (const auto& subCommand : other.m_SubCommands)
        m_SubCommands.push_back(subCommand->Clone());
    return *this;
}

// The sub-kind matters only for codes 0 and 1, where zero picks the char form and anything else
// the hex form. Codes 3 and 4 give the same class, so the caller has to set the type code on the
// new record to keep them apart.
std::unique_ptr<CSubCommandRecord>
CUserProtocolCommandRecord::CreateSubCommandByFileType(uint8_t typeCode, uint8_t subKind,
                                                       const DeviceDataCodes& codes)
{
    switch (typeCode)
    {
    case 0:
        if (subKind != 0)
            return std::make_unique<CHexKeySubCommandRecord>();
        return std::make_unique<CCharKeySubCommandRecord>();
    case 1:
        if (subKind != 0)
            return std::make_unique<CHexKeyTableSubCommandRecord>();
        return std::make_unique<CCharKeyTableSubCommandRecord>();
    case 2:
        return std::make_unique<CValueSubCommandRecord>();
    case 3:
    case 4:
        return std::make_unique<CDeviceDataSubCommandRecord>(codes);
    case 5:
        return std::make_unique<CCountSubCommandRecord>();
    default:
        return nullptr;
    }
}

// The editor's numbering gives char and hex forms a type each and device data only one. File code
// 1, for instance, is editor type 3 or 4, and file codes 3 and 4 are both editor type 2.
std::unique_ptr<CSubCommandRecord>
CUserProtocolCommandRecord::CreateSubCommandByEditorType(int32_t editorType, const DeviceDataCodes& codes)
{
    switch (editorType)
    {
    case 0:
        return std::make_unique<CCharKeySubCommandRecord>();
    case 1:
        return std::make_unique<CHexKeySubCommandRecord>();
    case 2:
        return std::make_unique<CDeviceDataSubCommandRecord>(codes);
    case 3:
        return std::make_unique<CCharKeyTableSubCommandRecord>();
    case 4:
        return std::make_unique<CHexKeyTableSubCommandRecord>();
    case 5:
        return std::make_unique<CValueSubCommandRecord>();
    case 6:
        return std::make_unique<CCountSubCommandRecord>();
    default:
        return nullptr;
    }
}

// The char-key and hex-key layouts are one editor layout, as are the two tables; the sub-command's
// own conversion sets the type that tells them apart.
SubCommand* CUserProtocolCommandRecord::CreateEditorSubCommand(uint8_t typeCode)
{
    // Indexed by file type code, so the order counts: code 2 gives layout 5, and codes 3 and 4
    // both give layout 2. The caller owns the object returned.
    static const int32_t kEditorLayoutOfType[] = {0, 3, 5, 2, 2, 6};
    return typeCode <= kLastTypeCode ? SubCommand::Create(kEditorLayoutOfType[typeCode]) : nullptr;
}

// The head is copied as raw memory, which works because the struct is packed and its size of 8 is
// asserted. Its members cannot be reordered or resized without changing the file format.
void CUserProtocolCommandRecord::SerializeHead(CArchive& ar)
{
    if (ar.IsStoring())
        ar.Write(&m_Head, sizeof m_Head);
    else
        ar.ReadExact(&m_Head, sizeof m_Head);
}

void CUserProtocolCommandRecord::SetCommandPosition(uint16_t number, uint32_t offset)
{
    m_Head.m_Number = number;
    m_Head.m_BodyOffset = offset;
}

// Must agree with what SerializeCondition writes. The 16 is the plain 12 plus the two 16-bit
// lengths, so 12 bytes of code with an expression length of 8 and a text length of 8 give 12 + 8 +
// 8 + 16 = 44. The lengths and the condition word must already be up to date.
int CUserProtocolCommandRecord::GetConditionSize() const
{
    if (HasExpressionCode())
        return static_cast<int>(ConditionWord(m_Condition)) + m_ExpressionLength + m_TextLength + 16;
    if (HasConditionText())
        return m_TextLength + 16;
    return 12;
}

int CUserProtocolCommandRecord::GetBodySize() const
{
    int size = GetConditionSize();
    for (const auto& subCommand : m_SubCommands)
        size += subCommand->GetRecordSize();
    const int nameLength = m_Name.GetLength();
    // The name grows in steps of four, and its first four bytes are part of the 36: a name of 3
    // characters adds nothing, while names of 4 to 7 add 4.
    return size + nameLength - nameLength % 4 + 36;
}

// The block goes first in both directions because its type and flags decide what follows: code,
// lengths, expression and text for an expression, lengths and text for another condition with
// text, and nothing more otherwise.
void CUserProtocolCommandRecord::SerializeCondition(CArchive& ar)
{
    if (ar.IsStoring())
        ar.Write(&m_Condition, sizeof m_Condition);
    else
        ar.ReadExact(&m_Condition, sizeof m_Condition);
    if (HasExpressionCode())
    {
        // The number of code bytes is not stored beside them; it is the condition word of the
        // block just read.
        if (!ar.IsStoring())
            m_ConditionCode.SetSize(static_cast<INT_PTR>(ConditionWord(m_Condition)));
        if (m_ConditionCode.GetSize() > 0)
        {
            if (ar.IsStoring())
                ar.Write(m_ConditionCode.GetData(), static_cast<UINT>(m_ConditionCode.GetSize()));
            else
                ar.ReadExact(m_ConditionCode.GetData(), static_cast<UINT>(m_ConditionCode.GetSize()));
        }
    }
    else if (!HasConditionText())
        return;
    if (ar.IsStoring())
        ar << m_ExpressionLength << m_TextLength;
    else
        ar >> m_ExpressionLength >> m_TextLength;
    if (HasExpressionCode())
    {
        if (ar.IsStoring())
            PaddedText::Store(ar, m_ConditionExpression);
        else
            m_ConditionExpression = PaddedText::Load(ar);
    }
    // Reached for an expression even when its text flag is off, so the text is then stored too,
    // and GetConditionSize counts its length in that case as well.
    if (ar.IsStoring())
        PaddedText::Store(ar, m_ConditionText);
    else
        m_ConditionText = PaddedText::Load(ar);
}

// Reads sub-commands until a byte that is no type code. There is no stored count, so each record
// must consume exactly its own bytes or the next type code is read from the wrong place.
void CUserProtocolCommandRecord::LoadSubCommands(CArchive& ar)
{
    m_SubCommands.clear();
    for (;;)
    {
        uint8_t typeCode = 0;
        ar >> typeCode;
        // The end marker -1 is four bytes of 0xFF, and the first of them, 255, lies above the last
        // type code and stops the loop.
        if (typeCode > kLastTypeCode)
            break;
        uint8_t subKind = 0;
        // Only the key and key-table types have this byte, which has to be read before the class
        // can be chosen.
        if (typeCode == 0 || typeCode == 1)
            ar >> subKind;
        // Every code from 0 to 5 has a case in the factory, so the result is not null here.
        std::unique_ptr<CSubCommandRecord> subCommand =
            CreateSubCommandByFileType(typeCode, subKind, *m_DeviceDataCodes);
        subCommand->SetTypeCode(typeCode);
        subCommand->Serialize(ar);
        m_SubCommands.push_back(std::move(subCommand));
    }
    uint8_t rest[3] = {};
    ar.ReadExact(rest, sizeof rest); // the rest of the end marker
}

// Writes and reads the same order: addresses, summary, condition size, condition, sub-commands,
// end marker, name. The condition size is written as it stands, so it must have been worked out
// before storing.
void CUserProtocolCommandRecord::SerializeBody(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.Write(&m_Address1, sizeof m_Address1);
        ar.Write(&m_Address2, sizeof m_Address2);
        ar.Write(&m_Summary, sizeof m_Summary);
        ar << m_ConditionSize << m_Reserved;
        SerializeCondition(ar);
        for (const auto& subCommand : m_SubCommands)
            subCommand->Serialize(ar);
        ar << m_EndMarker;
        PaddedText::Store(ar, m_Name);
        return;
    }
    ar.ReadExact(&m_Address1, sizeof m_Address1);
    ar.ReadExact(&m_Address2, sizeof m_Address2);
    ar.ReadExact(&m_Summary, sizeof m_Summary);
    ar >> m_ConditionSize >> m_Reserved;
    SerializeCondition(ar);
    LoadSubCommands(ar);
    m_Name = PaddedText::Load(ar);
}

// Gives the first or last byte a fixed string puts into the frame: the character itself for a char
// key, the decoded byte for a hex key. The char key "AB" gives 0x41 first and 0x42 last. An empty
// text or another type gives 0.
uint8_t CUserProtocolCommandRecord::FirstOrLastDataByte(const CString& text, int32_t editorType, bool last)
{
    if (text.IsEmpty())
        return 0;
    if (editorType == CCharKeySubCommandRecord::kEditorType)
        return static_cast<uint8_t>(last ? text[text.GetLength() - 1] : text[0]);
    if (editorType != CHexKeySubCommandRecord::kEditorType)
        return 0;
    const CString bytes = CSubCommandRecord::HexTextToBytes(text);
    const uint32_t count = CSubCommandRecord::HexByteCount(text);
    return static_cast<uint8_t>(bytes[static_cast<int>(last ? count - 1 : 0)]);
}

// Takes flags and edge bytes from the editor's list but the data length from m_SubCommands, so
// those must be filled before the call.
void CUserProtocolCommandRecord::BuildFrameSummary(const UserCommSetting& editor)
{
    m_Summary.m_ByteA = static_cast<uint8_t>(editor.m_CommandValue1);
    m_Summary.m_ByteB = static_cast<uint8_t>(editor.m_CommandValue2);
    m_Summary.m_Flags = static_cast<uint8_t>(editor.m_CommandOption == 1 ? m_Summary.m_Flags | kOptionBit
                                                                     : m_Summary.m_Flags & ~kOptionBit);
    const int count = editor.m_SubCommands.GetSize();
    bool variableLength = false;
    for (int i = 0; i < count; ++i)
    {
        const auto& record = *static_cast<const SubCommand*>(editor.m_SubCommands[i]);
        const int32_t type = record.m_Kind;
        if (IsKeyType(type))
        {
            // The tests for first and last are separate because a lone key is both: a single char
            // key "AB" sets bits 0 and 1, with start byte 0x41 and end byte 0x42.
            if (i == 0)
            {
                m_Summary.m_Flags |= kKeyStartsBit;
                // An empty key still sets its flag, but the byte stays as it was.
                if (!KeyText(record).IsEmpty())
                    m_Summary.m_StartByte = FirstOrLastDataByte(KeyText(record), type, false);
            }
            if (i == count - 1)
            {
                m_Summary.m_Flags |= kKeyEndsBit;
                if (!KeyText(record).IsEmpty())
                    m_Summary.m_EndByte = FirstOrLastDataByte(KeyText(record), type, true);
            }
        }
        else if (type == CValueSubCommandRecord::kEditorType)
        {
            m_Summary.m_ValueSize = static_cast<uint8_t>(static_cast<const CheckCodeSubCommand&>(record).m_CheckSize);
            const auto* before = i > 0 ? static_cast<const SubCommand*>(editor.m_SubCommands[i - 1]) : nullptr;
            // A value in last place after a key leaves that key as the closing string, so the end
            // byte comes from the key. With char key "AB" and then a value, bits 0, 1 and 2 are
            // set (0x07) and the end byte is 0x42. Last place with a count of at least 2 means i
            // is 1 or more, so before is not null.
            if (i == count - 1 && count >= 2 && IsKeyType(before->m_Kind))
            {
                m_Summary.m_Flags |= kKeyEndsBit | kValueAfterKeyBit;
                if (!KeyText(*before).IsEmpty())
                    m_Summary.m_EndByte = FirstOrLastDataByte(KeyText(*before), before->m_Kind, true);
            }
        }
        else if (type == CDeviceDataSubCommandRecord::kEditorType &&
                 static_cast<const DeviceDataSubCommand&>(record).m_VariableLength == 1)
            variableLength = true;
    }
    if (variableLength)
        m_Summary.m_Flags |= kVariableLengthBit;
    int total = m_Summary.m_TotalDataLength;
    for (const auto& subCommand : m_SubCommands)
        total += m_HexDataPadded ? subCommand->GetPaddedDataLength() : subCommand->GetDataLength();
    m_Summary.m_TotalDataLength = static_cast<uint16_t>(total);
}

void CUserProtocolCommandRecord::ToEditorObject(UserCommSetting& editor)
{
    // The 16-bit kind is widened with its sign first, so -1 becomes 0xFFFFFFFF, which
    // FromEditorObject narrows back to -1.
    editor.m_CommandMode = static_cast<uint32_t>(static_cast<int32_t>(m_Head.m_Kind));
    editor.m_CommandOption = (m_Summary.m_Flags & kOptionBit) != 0 ? 1 : 0;
    editor.m_CommandAddress1 = StoredDeviceAddress::Register(m_Address1);
    editor.m_CommandAddress2 = StoredDeviceAddress::Register(m_Address2);
    editor.m_CommandValue1 = m_Summary.m_ByteA;
    editor.m_CommandValue2 = m_Summary.m_ByteB;
    m_ConditionSize = static_cast<uint16_t>(GetConditionSize());
    ConditionToEditor(editor.m_Trigger);
    // The setting may already hold sub-commands, so they are removed before the stored ones are
    // added.
    editor.m_SubCommands.DeleteAll();
    for (const auto& subCommand : m_SubCommands)
    {
        std::unique_ptr<SubCommand> record(CreateEditorSubCommand(subCommand->GetTypeCode()));
        if (record == nullptr)
            continue;
        // The conversion below is given 0 as its first argument, so the command's mode reaches a
        // device-data record only through this field. The kind is already set by the layout the
        // object was created with.
        if (record->m_Kind == CDeviceDataSubCommandRecord::kEditorType)
            record->m_CommandMode = static_cast<uint32_t>(static_cast<int32_t>(m_Head.m_Kind));
        subCommand->ToEditorObject(0, *record);
        // Ownership passes from the unique_ptr to the editor's list here; until then a failure
        // would still free the object.
        editor.m_SubCommands.Add(TakeOwnership(record.release()));
    }
    editor.m_CommandName = m_Name;
}

// Fills the record from the editor's setting and stops with 0 at the first sub-command that
// refuses. By then the addresses, the condition and the earlier sub-commands are already replaced,
// so a record that answered 0 is only partly filled.
int CUserProtocolCommandRecord::FromEditorObject(const UserCommSetting& editor)
{
    const int32_t kind = static_cast<int32_t>(editor.m_CommandMode);
    m_Head.m_Kind = static_cast<int16_t>(kind);
    StoredDeviceAddress::StoreHandle(editor.m_CommandAddress1, m_Address1);
    StoredDeviceAddress::StoreHandle(editor.m_CommandAddress2, m_Address2);
    ConditionFromEditor(editor.m_Trigger);
    m_ConditionSize = static_cast<uint16_t>(GetConditionSize());
    m_SubCommands.clear();
    for (int i = 0; i < editor.m_SubCommands.GetSize(); ++i)
    {
        const auto& record = *static_cast<const SubCommand*>(editor.m_SubCommands[i]);
        std::unique_ptr<CSubCommandRecord> subCommand =
            CreateSubCommandByEditorType(record.m_Kind, *m_DeviceDataCodes);
        // An unknown editor type is skipped without failing the command.
        if (subCommand == nullptr)
            continue;
        if (subCommand->FromEditorObject(kind, record) == 0)
            return 0;
        // A padded size beyond the byte that holds it would be stored wrapped: such data is refused.
        if (m_HexDataPadded && subCommand->GetPaddedDataLength() > kMostPaddedDataLength)
        {
            AfxMessageBox(CSubCommandRecord::MessageText(TXT_MSG_SER_TABLE_TOO_LONG), MB_OK | MB_ICONERROR);
            return 0;
        }
        m_SubCommands.push_back(std::move(subCommand));
    }
    // Has to follow the loop, as the total data length is summed over the sub-commands just built.
    BuildFrameSummary(editor);
    m_Name = editor.m_CommandName;
    return 1;
}

int CUserProtocolCommandRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    CSubCommandRecord::AddTagUse(registry, kCommandScreenKind, m_Address1);
    CSubCommandRecord::AddTagUse(registry, kCommandScreenKind, m_Address2);
    // For other conditions the block holds no address to register; a number condition, for
    // example, keeps its value there.
    if (IsAddressConditionCode(m_Condition.m_Type))
    {
        // Works on a copy, so clearing the reserved byte for the registry does not alter what will
        // be stored.
        UsedTagEntry address = m_Condition.m_Address;
        address.m_Reserved = 0;
        CSubCommandRecord::AddTagUse(registry, kCommandScreenKind, address);
    }
    for (const auto& subCommand : m_SubCommands)
        if (subCommand->AddCrossReferences(0, registry) == 0)
            return 0;
    return 1;
}
