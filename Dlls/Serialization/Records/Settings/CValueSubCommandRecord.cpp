/*
 * Converts a command's check-value item between its stored bytes and the editor's
 * CheckCodeSubCommand. The item holds a start and an end position, a format index, an option code
 * and a size. Going to the editor, the option code becomes 0 or 1 and a readable description is
 * composed; coming back, the format index decides whether the editor's option and size are used or
 * fixed ones take their place.
 */
#include "Records/Settings/CValueSubCommandRecord.h"

#include "Contracts/Serializer/SerializerTexts.h"
#include "UiText.h"

namespace
{
constexpr UINT kValueDescription = TXT_MSG_SER_UC_CHECK_VALUE;
constexpr UINT kOptionOffText = TXT_MSG_SER_UC_CODE_0;
constexpr UINT kOptionOnText = TXT_MSG_SER_UC_CODE_1;
// The position is the stored format index, so the order must not change; new names go at the end.
const UINT kFormatNames[] = {TXT_UI_SER_CHECK_METHOD_0, TXT_UI_SER_CHECK_METHOD_1, TXT_UI_SER_CHECK_METHOD_2,
                             TXT_UI_SER_CHECK_METHOD_3, TXT_UI_SER_CHECK_METHOD_4};
// The stored codes run against intuition: option off is 2 and option on is 0.
constexpr uint8_t kOptionCodeOff = 2;
constexpr uint8_t kOptionCodeOn = 0;
// Format indexes whose option and size are fixed.
constexpr int32_t kFixedZeroFormat = 3;
constexpr int32_t kFixedTwoFormat = 4;
constexpr int32_t kLastSizedFormat = 2;

CString FormatName(int32_t formatIndex)
{
    CString name;
    // The index comes from a file byte, so it is checked against the table; one outside it gives
    // an empty name.
    if (formatIndex >= 0 && formatIndex < static_cast<int32_t>(sizeof kFormatNames / sizeof kFormatNames[0]))
        FetchUiText(kFormatNames[formatIndex], name);
    return name;
}
} // namespace

// The common part goes first, then the fields in the order of the layout; both directions must
// list them alike.
void CValueSubCommandRecord::Serialize(CArchive& ar)
{
    CSubCommandRecord::Serialize(ar);
    if (ar.IsStoring())
        ar << m_First << m_FormatIndex << m_OptionCode << m_Size << m_Last << m_Reserved;
    else
        ar >> m_First >> m_FormatIndex >> m_OptionCode >> m_Size >> m_Last >> m_Reserved;
}

void CValueSubCommandRecord::ToEditorObject(int, SubCommand& editor)
{
    auto& value = static_cast<CheckCodeSubCommand&>(editor);
    value.m_Kind = kEditorType;
    value.m_StartPosition = m_First;
    value.m_CheckMethod = m_FormatIndex;
    // Only code 2 counts as off, so any other code reads as option 1. The fixed formats follow
    // suit: format 3 stores 0 and shows as on, format 4 stores 2 and shows as off.
    value.m_CheckOption = m_OptionCode == kOptionCodeOff ? 0 : 1;
    value.m_CheckSize = m_Size;
    value.m_EndPosition = m_Last;
    const CString optionText =
        value.m_CheckOption == 0 ? MessageText(kOptionOffText) : MessageText(kOptionOnText);
    CString description;
    // The arguments must match the placeholders of the message text in order and type: first,
    // last, format name, option text, size.
    description.Format(MessageText(kValueDescription), static_cast<int>(m_First), static_cast<int>(m_Last),
                       static_cast<LPCSTR>(FormatName(m_FormatIndex)), static_cast<LPCSTR>(optionText),
                       static_cast<int>(m_Size));
    value.m_DescriptionText = description;
}

int CValueSubCommandRecord::FromEditorObject(int32_t, const SubCommand& editor)
{
    const auto& value = static_cast<const CheckCodeSubCommand&>(editor);
    m_First = static_cast<uint8_t>(value.m_StartPosition);
    m_FormatIndex = static_cast<uint8_t>(value.m_CheckMethod);
    const int32_t formatIndex = static_cast<int32_t>(value.m_CheckMethod);
    // Formats 0 to 2 keep the editor's option and size. Formats 3 and 4 ignore both and store size
    // 2 with option code 0 or 2, and any other index leaves the two fields as they were.
    if (formatIndex >= 0 && formatIndex <= kLastSizedFormat)
    {
        m_OptionCode = value.m_CheckOption == 0 ? kOptionCodeOff : kOptionCodeOn;
        m_Size = static_cast<uint8_t>(value.m_CheckSize);
    }
    else if (formatIndex == kFixedZeroFormat)
    {
        m_OptionCode = 0;
        m_Size = 2;
    }
    else if (formatIndex == kFixedTwoFormat)
    {
        m_OptionCode = 2;
        m_Size = 2;
    }
    m_Last = static_cast<uint8_t>(value.m_EndPosition);
    return 1;
}

std::unique_ptr<CSubCommandRecord> CValueSubCommandRecord::Clone() const
{
    auto copy = std::make_unique<CValueSubCommandRecord>();
    copy->AssignFrom(*this);
    return copy;
}

CValueSubCommandRecord& CValueSubCommandRecord::AssignFrom(const CValueSubCommandRecord& other)
{
    // Set from the class's own constant instead of copied, as this class stands for one type code.
    m_SubCommandType = kTypeCode;
    m_First = other.m_First;
    m_FormatIndex = other.m_FormatIndex;
    m_OptionCode = other.m_OptionCode;
    m_Size = other.m_Size;
    m_Last = other.m_Last;
    m_Reserved = other.m_Reserved;
    return *this;
}
