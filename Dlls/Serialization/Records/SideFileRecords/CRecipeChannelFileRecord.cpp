#include "Records/SideFileRecords/CRecipeChannelFileRecord.h"

#include "CArchiveException.h"
#include "Records/SideFileRecords/PaddedText.h"
#include "Records/SideFileRecords/RecipeNameTexts.h"

namespace
{
struct CodeOfType
{
    int32_t dataType;
    uint16_t code;
};
// Type 6 shares the code the panel gives it in the script file's data-type flags.
constexpr CodeOfType kCodes[] = {{1, 3}, {2, 10}, {3, 11}, {4, 1}, {5, 9}, {6, 13}};
constexpr uint16_t kOtherCode = 2;

// The 4.10 layouts have no type 6: the table's last row.
constexpr int32_t kTypeOfLaterLayoutOnly = 6;

bool InLayout(const CodeOfType& entry, RecipeChannelLayout layout)
{
    return layout == RecipeChannelLayout::NotUsedFlagAndFileName || entry.dataType != kTypeOfLaterLayoutOnly;
}
} // namespace

uint16_t CRecipeChannelFileRecord::CodeOfDataType(int32_t dataType, RecipeChannelLayout layout)
{
    for (const CodeOfType& entry : kCodes)
        if (entry.dataType == dataType && InLayout(entry, layout))
            return entry.code;
    return kOtherCode;
}

int32_t CRecipeChannelFileRecord::DataTypeOfCode(uint16_t code, RecipeChannelLayout layout)
{
    for (const CodeOfType& entry : kCodes)
        if (entry.code == code && InLayout(entry, layout))
            return entry.dataType;
    return 0;
}

uint32_t CRecipeChannelFileRecord::StoredTextSize(const CString& text)
{
    return PaddedText::StoredSize(text);
}

uint32_t CRecipeChannelFileRecord::ComputeSize(const RecipeNameTexts& names, int block, int channel) const
{
    // The Seva 4.20 offsets count a channel's listed file name even where the channel stores none (its
    // block's names not kept), as the panels' files have them.
    const CString listed = names.At(block, channel);
    const bool counted =
        m_Layout == RecipeChannelLayout::HexSwitchFileNameAndName ? !listed.IsEmpty() : m_NameTextSize > 0;
    return 16 + (counted ? StoredTextSize(listed) : 0) + StoredTextSize(m_Text);
}

void CRecipeChannelFileRecord::Serialize(CArchive& ar, RecipeNameTexts& names, int block, int channel)
{
    if (ar.IsStoring())
    {
        ar.Write(&m_Address, sizeof m_Address);
        ar << m_Count << m_DataTypeCode << m_Flag << m_Reserved << m_NameTextSize;
        if (m_NameTextSize > 0)
            PaddedText::Store(ar, names.At(block, channel));
        PaddedText::Store(ar, m_Text);
        return;
    }
    UsedTagEntry address;
    if (ar.Read(&address, sizeof address) != sizeof address)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    m_Address = address;
    ar >> m_Count >> m_DataTypeCode >> m_Flag >> m_Reserved >> m_NameTextSize;
    // The 4.10 layout keeps those bytes zero and stores no second text.
    if (m_Layout == RecipeChannelLayout::HexSwitchAndName)
        m_NameTextSize = 0;
    if (m_NameTextSize > 0)
        names.Add(PaddedText::Load(ar));
    m_Text = PaddedText::Load(ar);
}
