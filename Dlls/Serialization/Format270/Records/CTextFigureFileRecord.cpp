/*
 * Translates the text figure's vertical variant between the editor and the few codes 2.70 has, and
 * keeps the writing direction out of the exchange in both directions.
 */
#include "Format270/Records/CTextFigureFileRecord.h"

#include <algorithm>
#include <iterator>

#include "Records/ScreenObjects/TextFigureRecord.h"

namespace ser270
{
namespace
{
constexpr uint8_t kVariantBits = 0x70;
constexpr int32_t kTopVariant = 3; // stored as 0x00

struct VariantRow
{
    uint8_t bits;
    int32_t variant;
};
constexpr VariantRow kVariants[] = {{0x00, kTopVariant}, {0x10, 1}, {0x20, 4}};

bool IsStoredVariant(int32_t variant)
{
    return std::any_of(std::begin(kVariants), std::end(kVariants),
                       [variant](const VariantRow& row) { return row.variant == variant; });
}
} // namespace

CTextFigureFileRecord::CTextFigureFileRecord()
{
    std::fill(std::begin(m_Bitmap.m_Further), std::end(m_Bitmap.m_Further), uint8_t{0});
}

void CTextFigureFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& text = static_cast<TextFigureRecord&>(editorRecord);
    const int32_t writing = text.m_VerticalWriting, variant = text.m_VerticalAlignment;
    ser410::CTextFigureFileRecord::ToEditorObject(editorRecord);
    text.m_VerticalWriting = writing;
    text.m_VerticalAlignment = variant;
    // A code in the table replaces the editor's variant, so 0x20 gives 4; any other, such as 0x30,
    // leaves the value restored above.
    for (const VariantRow& row : kVariants)
        if (row.bits == (m_Header.m_Alignment & kVariantBits))
            text.m_VerticalAlignment = row.variant;
}

void CTextFigureFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    // The variant is replaced in a copy, so the editor's own object keeps a variant that the
    // format cannot store.
    TextFigureRecord text(static_cast<const TextFigureRecord&>(editorRecord));
    if (!IsStoredVariant(text.m_VerticalAlignment))
        text.m_VerticalAlignment = kTopVariant;
    // Noted before the inherited conversion, which may set this byte from the editor.
    const uint8_t keptAsRead = m_Header.m_OptionFlag;
    ser410::CTextFigureFileRecord::FromEditorObject(text);
    m_Header.m_OptionFlag = keptAsRead;
}
} // namespace ser270
