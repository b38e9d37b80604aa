/*
 * Converts a key table between the editor's rows and its packed record, with one template for
 * character keys and hex keys. FromEditorObject fills the vectors, offsets and length fields,
 * Serialize stores or loads them, and ToEditorObject rebuilds the rows and their description.
 * m_Offsets, m_Texts and m_Numbers run in parallel, one element for each key, and the sizes are
 * computed from them. The length field has to be loaded before the keys, because a hex key carries
 * no length of its own and LoadKey takes it from m_EntryLength.
 */
#include "Records/Settings/CKeyTableSubCommandRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "MessageBox.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/Settings/StoredDeviceAddress.h"

namespace
{
constexpr UINT kTableDescription = TXT_MSG_SER_UC_KEY_TABLE;
constexpr int32_t kTableScreenKind = 0;

template <bool IsHex> using KeyTableEditor = KeyTableSubCommand<IsHex ? 4 : 3>;
} // namespace

template <bool IsHex> uint32_t CKeyTableSubCommandRecord<IsHex>::KeyBlockLength(const CString& key)
{
    return IsHex ? PaddedLength(HexByteCount(key)) : PaddedLength(static_cast<uint32_t>(key.GetLength()));
}

template <bool IsHex> int CKeyTableSubCommandRecord<IsHex>::GetRecordSize() const
{
    // 16 bytes stand before the offset table; each key adds 4 for its offset, 4 for its
    // KeyTableNumber and its padded block. Two keys with blocks of 8 bytes give 16 + 8 + 24 = 48.
    uint32_t size = 16 + 4 * static_cast<uint32_t>(m_Offsets.size());
    for (const CString& key : m_Texts)
        size += 4 + KeyBlockLength(key);
    return static_cast<int>(size);
}

template <bool IsHex> int CKeyTableSubCommandRecord<IsHex>::GetDataLength() const
{
    if (m_Texts.empty())
        return 0;
    // The first key speaks for the table. That is exact for hex keys, which FromEditorObject holds
    // to one length, while character keys may differ.
    return IsHex ? static_cast<int>(HexByteCount(m_Texts[0])) : m_Texts[0].GetLength();
}

template <bool IsHex> int CKeyTableSubCommandRecord<IsHex>::GetPaddedDataLength() const
{
    if (!IsHex || m_Texts.empty())
        return GetDataLength();
    return static_cast<int>(PaddedLength(HexByteCount(m_Texts[0])));
}

template <bool IsHex> void CKeyTableSubCommandRecord<IsHex>::StoreKey(CArchive& ar, const CString& key) const
{
    if (!IsHex)
    {
        PaddedText::Store(ar, key);
        return;
    }
    // LoadKey reads PaddedLength(m_EntryLength) bytes for a hex key, so the bytes written here
    // have to include the padding, or the entries after it would shift.
    const CString bytes = HexTextToBytes(key);
    ar.Write(static_cast<LPCSTR>(bytes), static_cast<UINT>(bytes.GetLength()));
}

template <bool IsHex> CString CKeyTableSubCommandRecord<IsHex>::LoadKey(CArchive& ar) const
{
    if (!IsHex)
        return PaddedText::Load(ar);
    CString bytes;
    // The padding is read with the key to bring the archive to the next entry, then Left drops it
    // so that the hex text shows only the m_EntryLength real bytes.
    const UINT stored = PaddedLength(m_EntryLength);
    char* buffer = bytes.GetBufferSetLength(static_cast<int>(stored));
    ar.ReadExact(buffer, stored);
    bytes.ReleaseBuffer(static_cast<int>(stored));
    return BytesToHexText(bytes.Left(m_EntryLength));
}

template <bool IsHex> void CKeyTableSubCommandRecord<IsHex>::Serialize(CArchive& ar)
{
    CSubCommandRecord::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_SubCommandKind << m_RecordSize << m_EntryLength << m_EntryCount << m_Reserved;
        SerializeBytes(ar, &m_Address, sizeof m_Address);
        for (uint32_t offset : m_Offsets)
            ar << offset;
        for (size_t i = 0; i < m_EntryCount && i < m_Texts.size(); ++i)
        {
            ar << m_Numbers[i].m_Number << m_Numbers[i].m_Reserved;
            StoreKey(ar, m_Texts[i]);
        }
        return;
    }
    // The sub-kind is stored above but not loaded here, so the archive has to stand past it at
    // this point.
    ar >> m_RecordSize >> m_EntryLength >> m_EntryCount >> m_Reserved;
    SerializeBytes(ar, &m_Address, sizeof m_Address);
    // The one-byte count bounds the table at 255 entries. The loaded offsets are kept but not used
    // to find the keys, which are read one after the other.
    m_Offsets.assign(m_EntryCount, 0);
    for (uint32_t& offset : m_Offsets)
        ar >> offset;
    m_Numbers.assign(m_EntryCount, KeyTableNumber());
    m_Texts.assign(m_EntryCount, CString());
    for (size_t i = 0; i < m_EntryCount; ++i)
    {
        ar >> m_Numbers[i].m_Number >> m_Numbers[i].m_Reserved;
        m_Texts[i] = LoadKey(ar);
    }
}

template <bool IsHex> CString CKeyTableSubCommandRecord<IsHex>::ListText() const
{
    const char* quote = IsHex ? "'" : "\"";
    CString list;
    for (size_t i = 0; i < m_Texts.size() && i < m_Numbers.size(); ++i)
    {
        CString number;
        number.Format("%d:", static_cast<int>(m_Numbers[i].m_Number));
        list += number + quote + m_Texts[i] + quote + " ";
    }
    return list;
}

template <bool IsHex> void CKeyTableSubCommandRecord<IsHex>::ToEditorObject(int, SubCommand& editor)
{
    auto& table = static_cast<KeyTableEditor<IsHex>&>(editor);
    table.m_Kind = kEditorType;
    table.m_RowCount = m_EntryCount;
    table.m_TargetAddress = StoredDeviceAddress::Register(m_Address);
    table.m_KeyTable.RemoveAll();
    for (size_t i = 0; i < m_EntryCount && i < m_Texts.size(); ++i)
    {
        KeyRow pair;
        pair.m_KeyText = m_Texts[i];
        pair.m_KeyValue = m_Numbers[i].m_Number;
        table.m_KeyTable.Add(pair);
    }
    CString description;
    description.Format(MessageText(kTableDescription), static_cast<LPCSTR>(ListText()),
                       static_cast<LPCSTR>(AddressText(table.m_TargetAddress)));
    table.m_DescriptionText = description;
}

template <bool IsHex> int CKeyTableSubCommandRecord<IsHex>::FromEditorObject(int32_t, const SubCommand& editor)
{
    const auto& table = static_cast<const KeyTableEditor<IsHex>&>(editor);
    // Only the keys the entry count names are held, so the count, the size and the bytes agree.
    const int count = table.m_KeyTable.GetSize() < (table.m_RowCount & 0xFF) ? table.m_KeyTable.GetSize()
                                                                        : (table.m_RowCount & 0xFF);
    // Runs before a member is changed, so a refused table leaves the record as it was. Tables with
    // no key or one key pass without a comparison.
    for (int i = 1; IsHex && i < count; ++i)
    {
        if (HexByteCount(table.m_KeyTable[i].m_KeyText) == HexByteCount(table.m_KeyTable[0].m_KeyText))
            continue;
        AfxMessageBox(MessageText(TXT_MSG_SER_HEX_KEYS_DIFFER), MB_OK | MB_ICONERROR);
        return 0;
    }
    m_EntryCount = static_cast<uint8_t>(count);
    StoredDeviceAddress::StoreHandle(table.m_TargetAddress, m_Address);
    m_Numbers.clear();
    m_Texts.clear();
    m_Offsets.clear();
    // Offsets count from the first entry, not from the start of the record: three keys with blocks
    // of 8 bytes get 0, 12 and 24.
    uint32_t offset = 0;
    for (int i = 0; i < count; ++i)
    {
        KeyTableNumber number;
        number.m_Number = static_cast<int16_t>(table.m_KeyTable[i].m_KeyValue);
        m_Numbers.push_back(number);
        m_Texts.push_back(table.m_KeyTable[i].m_KeyText);
        m_Offsets.push_back(offset);
        offset += 4 + KeyBlockLength(table.m_KeyTable[i].m_KeyText);
    }
    // Both lengths are derived from the vectors, so this has to follow the loop that fills them.
    m_RecordSize = static_cast<uint16_t>(GetRecordSize());
    m_EntryLength = static_cast<uint16_t>(GetDataLength());
    return 1;
}

template <bool IsHex> int CKeyTableSubCommandRecord<IsHex>::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddTagUse(registry, kTableScreenKind, m_Address);
    return 1;
}

template <bool IsHex> std::unique_ptr<CSubCommandRecord> CKeyTableSubCommandRecord<IsHex>::Clone() const
{
    auto copy = std::make_unique<CKeyTableSubCommandRecord>();
    copy->AssignFrom(*this);
    return copy;
}

template <bool IsHex>
CKeyTableSubCommandRecord<IsHex>& CKeyTableSubCommandRecord<IsHex>::AssignFrom(const CKeyTableSubCommandRecord& other)
{
    m_SubCommandType = kTypeCode;
    m_SubCommandKind = other.m_SubCommandKind;
    m_RecordSize = other.m_RecordSize;
    m_EntryLength = other.m_EntryLength;
    m_EntryCount = other.m_EntryCount;
    m_Reserved = other.m_Reserved;
    m_Address = other.m_Address;
    m_Offsets = other.m_Offsets;
    m_Texts = other.m_Texts;
    m_Numbers = other.m_Numbers;
    return *this;
}

// The member bodies stand in this source file, so these two instantiations are what other source
// files link against.
template class CKeyTableSubCommandRecord<false>;
template class CKeyTableSubCommandRecord<true>;
