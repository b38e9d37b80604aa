/*
 * Sizes, writes and reads the two blocks that carry texts. A TextPair leaves out an empty text and
 * marks that with size 0, while a LogTextItem writes its text even when it is empty.
 */
#include "Records/Settings/LoggingSettingsBlocks.h"

#include "Records/Settings/CLoggingSettingsCodec470.h"

void TextPair::SetTexts(const CString& first, const CString& second)
{
    m_First = first;
    m_Second = second;
    // An empty text needs 0 here, not its padded size, because Serialize takes any other value to
    // mean that a text follows.
    m_FirstSize =
        first.IsEmpty() ? 0 : static_cast<uint16_t>(CLoggingSettingsCodec470::PaddedStringSize(first));
    m_SecondSize =
        second.IsEmpty() ? 0 : static_cast<uint16_t>(CLoggingSettingsCodec470::PaddedStringSize(second));
}

void TextPair::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_FirstSize << m_SecondSize;
        if (m_FirstSize != 0)
            CLoggingSettingsCodec470::WritePaddedString(ar, m_First);
        if (m_SecondSize != 0)
            CLoggingSettingsCodec470::WritePaddedString(ar, m_Second);
        return;
    }
    ar >> m_FirstSize >> m_SecondSize;
    // Emptied first, so that a name absent from the file does not keep its earlier text.
    m_First.Empty();
    m_Second.Empty();
    if (m_FirstSize != 0)
        CLoggingSettingsCodec470::ReadPaddedString(ar, m_First);
    if (m_SecondSize != 0)
        CLoggingSettingsCodec470::ReadPaddedString(ar, m_Second);
}

void LogTextItem::SetText(const CString& text)
{
    m_Text = text;
    m_Size = static_cast<uint8_t>(CLoggingSettingsCodec470::PaddedStringSize(text));
}

// Measured from the current text; m_Size is not consulted.
uint32_t LogTextItem::StoredSize() const
{
    return CLoggingSettingsCodec470::TextItemSize(m_Text);
}

void LogTextItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_Size << m_Format << m_Number;
        CLoggingSettingsCodec470::WritePaddedString(ar, m_Text);
        return;
    }
    ar >> m_Size >> m_Format >> m_Number;
    CLoggingSettingsCodec470::ReadPaddedString(ar, m_Text);
}
