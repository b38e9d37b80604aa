#include "Records/Communication/HostPortExtensionItem.h"

HostPortExtensionItem::HostPortExtensionItem(const CString& caption, int32_t kind, int32_t value,
                                             int32_t lower, int32_t upper)
    : m_Caption(caption), m_Kind(kind), m_Value(value), m_Lower(lower), m_Upper(upper)
{
}

HostPortExtensionItem::~HostPortExtensionItem() = default;

int HostPortExtensionItem::Check() const
{
    if (IsNumber())
        return m_Value >= m_Lower && m_Value <= m_Upper ? 1 : kOutOfBounds;
    switch (m_Kind)
    {
    case kIpAddress:
        return 1;
    case kCheckBox:
        return m_Value == 0 || m_Value == 1 ? 1 : kOutOfBounds;
    case kText:
        if (m_Text.GetLength() > m_Lower)
            return kOutOfBounds;
        for (int i = 0; i < m_Text.GetLength(); ++i)
        {
            const auto c = static_cast<unsigned char>(m_Text[i]);
            if (c < 0x20 || c >= 0x7F || c == '"')
                return kTextRefused;
        }
        return 1;
    default:
        return kOutOfBounds;
    }
}
