/*
 * Stores a text in a zero-filled field and reads it back. The field's size follows from the
 * declared width and the room the block has left, so FromEditorObject and SetRoom must both come
 * before GetSize or Serialize. Loading and storing compute the same size, which keeps the items
 * after it in place.
 */
#include "Records/Settings/CParamItemType6Record.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace
{
// The length of the text's first bytes that fit in the field without splitting a double-byte character.
int CutLength(const CString& text, int room)
{
    const char* bytes = text;
    const int length = text.GetLength();
    int cut = 0;
    while (cut < length && cut < room)
    {
        // A lead byte that ends the text has no partner and counts as one byte.
        const int step = IsDBCSLeadByte(static_cast<BYTE>(bytes[cut])) && cut + 1 < length ? 2 : 1;
        // With room 5, four single bytes and then a double-byte character give 4.
        if (cut + step > room)
            break;
        cut += step;
    }
    return cut;
}
} // namespace

int CParamItemType6Record::StoredBytes() const
{
    const int width = std::max(FieldWidth, 0);
    // Width 10 takes 12 bytes and width 7 takes 10, unless less room is left.
    return std::max(0, std::min(width + width % 4, m_room));
}

int CParamItemType6Record::TextBytes() const
{
    return std::min(std::max(FieldWidth, 0), StoredBytes());
}

int CParamItemType6Record::Serialize(CArchive& ar)
{
    return RunGuarded(
        [&]
        {
            std::string field(StoredBytes(), '\0');
            // Stays 0 if the read or write below throws.
            ByteCount = 0;
            if (ar.IsStoring())
            {
                const int length = CutLength(Text, TextBytes());
                field.replace(0, length, static_cast<const char*>(Text), length);
                ar.Write(field.data(), static_cast<UINT>(field.size()));
            }
            else
            {
                ar.ReadExact(&field[0], static_cast<UINT>(field.size()));
                // The text ends at the first zero byte, or at the field's text part when it fills
                // that completely.
                Text = CString(field.substr(0, TextBytes()).c_str());
            }
            ByteCount = static_cast<int32_t>(field.size());
        });
}

int CParamItemType6Record::GetSize()
{
    ByteCount = StoredBytes();
    return ByteCount;
}

void CParamItemType6Record::ToEditorObject(TypedSetting& entry)
{
    if (auto* text = dynamic_cast<TypedSetting6*>(&entry))
        text->m_Value = Text;
}

void CParamItemType6Record::FromEditorObject(const TypedSetting& entry)
{
    if (const auto* text = dynamic_cast<const TypedSetting6*>(&entry))
    {
        Text = text->m_Value;
        FieldWidth = static_cast<int32_t>(text->m_MaxLength);
    }
}

// The room and ByteCount are not copied, since they belong to the block the item is stored in.
CParamItemRecord& CParamItemType6Record::AssignFrom(const CParamItemRecord& other)
{
    const auto* text = dynamic_cast<const CParamItemType6Record*>(&other);
    if (text != nullptr && text != this)
    {
        FieldWidth = text->FieldWidth;
        Text = text->Text;
    }
    return *this;
}
