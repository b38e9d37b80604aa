// The stored recipe blocks and the recipe settings' blocks and channels of the editor. Of an editor
// channel, the members the recipe file exchanges are, in the record's order: the block flag it takes
// from its block, the address handle, the value count, the not-used flag, the data type, the name,
// the address text, the values and the data file name.
#include "CCrossRefRegistry.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Records/Project/RecipeSettings.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/SideFileRecords/CRecipeBlockFileRecord.h"
#include "Records/SideFileRecords/CRecipeChannelFileRecord.h"
#include "Records/SideFileRecords/RecipeNameTexts.h"
#include "SerializerSeries.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
constexpr UINT kNameMarkText = TXT_UI_SER_FILE_NAME_SUFFIX; // also the suffix of every logging file name
constexpr uint16_t kNamesKept = 0xFFFF;

// The mark is a UI text, not a part of the format: a file written under one mark text loads with
// empty names where the text fetched at load time does not occur in them.
CString NameMark()
{
    CString mark;
    FetchUiText(kNameMarkText, mark);
    return mark;
}

// A stored address as a tag use: a form-2 number comes back from the upper 16 bits where the series
// stores it there.
void ForwardTagUse(CCrossRefRegistry& registry, const UsedTagEntry& address, const SerializerSeries& series)
{
    // Form 0 stands for a series that keeps the number in the low bits, which then passes
    // unshifted. With form 2, a stored 0x00640000 is forwarded as 100.
    const int32_t form = series.kind2InUpperWord ? DeviceAddressKind::Of(series, address.m_DeviceNumber, 0) : 0;
    TagUseRef use;
    use.m_DeviceNumber = address.m_DeviceNumber;
    use.m_StationNumber = address.m_StationNumber;
    use.m_BitNumber = address.m_BitNumber;
    use.m_AddressNumber = form == 2 ? address.m_AddressNumber >> 16 : address.m_AddressNumber;
    registry.ForwardTagReference(use);
}
} // namespace

BOOL CRecipeBlockFileRecord::AddCrossReferences(CCrossRefRegistry& registry) const
{
    for (const CRecipeChannelFileRecord& channel : m_Channels)
        ForwardTagUse(registry, channel.m_Address, *m_AddressSeries);
    ForwardTagUse(registry, m_FirstAddress, *m_AddressSeries);
    ForwardTagUse(registry, m_SecondAddress, *m_AddressSeries);
    return TRUE;
}

const SerializerSeries& CRecipeChannelFileRecord::AddressSeries()
{
    return *kSevaCurrentProfile.series;
}

void CRecipeBlockFileRecord::FromEditorObject(CRecipeChannelRecord& editorBlock, RecipeNameTexts& names)
{
    m_BlockFlagWord = editorBlock.m_FileMode == 0 ? kNamesKept : 0;
    // Mode 1 sets the first word, 2 the second and 3 both. Nothing here sets a word back to 0, so
    // the conversion counts on a record whose words still have their initial 0.
    if (editorBlock.m_DeviceUseMode == 1 || editorBlock.m_DeviceUseMode == 3)
        m_ModeWord1 = -1;
    if (editorBlock.m_DeviceUseMode == 2 || editorBlock.m_DeviceUseMode == 3)
        m_ModeWord2 = -1;
    m_FirstAddress = CPartFileRecord::TagRefFromAddress(editorBlock.m_Reference1, *m_AddressSeries);
    m_SecondAddress = CPartFileRecord::TagRefFromAddress(editorBlock.m_Reference2, *m_AddressSeries);
    // The loops below index all sixteen entries, so the editor's own list is brought to that size
    // first.
    editorBlock.m_Items.resize(CHANNELS);
    m_ChannelMask = 0;
    // A bit is set for a channel whose m_NotUsed is 0: with only channels 0 and 2 in use the mask
    // is 0x0005. ToEditorObject reads it the same way.
    for (int i = 0; i < CHANNELS; ++i)
        if (editorBlock.m_Items[i].m_NotUsed == 0)
            m_ChannelMask = static_cast<uint16_t>(m_ChannelMask | (1u << i));
    for (int i = 0; i < CHANNELS; ++i)
    {
        CRecipeBlockRecord& channel = editorBlock.m_Items[i];
        // Must come before the channel's conversion, which reads this member to decide whether the
        // name goes into the file or only into the list.
        channel.m_BlockFileNaming = editorBlock.m_FileMode;
        switch (m_Channels[i].m_Layout)
        {
        case RecipeChannelLayout::HexSwitchAndName:
            m_Channels[i].FromEditorObjectWithHexSwitch(channel);
            break;
        case RecipeChannelLayout::HexSwitchFileNameAndName:
            m_Channels[i].FromEditorObjectWithFileName(channel, NameMark(), names);
            break;
        default:
            m_Channels[i].FromEditorObject(channel, NameMark(), names);
        }
    }
}

void CRecipeBlockFileRecord::ToEditorObject(CRecipeChannelRecord& editorBlock, RecipeNameTexts& names) const
{
    // Every word other than 0xFFFF gives mode 1, so an editor mode above 1 comes back as 1.
    editorBlock.m_FileMode = m_BlockFlagWord == kNamesKept ? 0 : 1;
    // Where neither word is -1 the editor block keeps the m_DeviceUseMode it came with.
    if (m_ModeWord1 == -1 && m_ModeWord2 == -1)
        editorBlock.m_DeviceUseMode = 3;
    else if (m_ModeWord1 == -1)
        editorBlock.m_DeviceUseMode = 1;
    else if (m_ModeWord2 == -1)
        editorBlock.m_DeviceUseMode = 2;
    editorBlock.m_Reference2 = CPartFileRecord::RegisterTagRef(m_SecondAddress, *m_AddressSeries);
    editorBlock.m_Reference1 = CPartFileRecord::RegisterTagRef(m_FirstAddress, *m_AddressSeries);
    editorBlock.m_Items.resize(CHANNELS);
    // The mask sets the state of all channels before they are converted. The default layout then
    // overwrites it from the channel's own flag, while the two layouts with the hexadecimal switch
    // leave it as set here.
    for (int i = 0; i < CHANNELS; ++i)
        editorBlock.m_Items[i].m_NotUsed = (m_ChannelMask & (1u << i)) == 0 ? 1 : 0;
    const CString nameMark = NameMark();
    // Names are taken from the list in channel order, and only by channels that stored one, just
    // as Serialize added them. Blocks therefore have to be converted in the order they were
    // loaded, or names end up at other channels.
    for (int i = 0; i < CHANNELS; ++i)
        switch (m_Channels[i].m_Layout)
        {
        case RecipeChannelLayout::HexSwitchAndName:
            m_Channels[i].ToEditorObjectWithHexSwitch(editorBlock.m_Items[i]);
            break;
        case RecipeChannelLayout::HexSwitchFileNameAndName:
            m_Channels[i].ToEditorObjectWithFileName(editorBlock.m_Items[i], nameMark, names);
            break;
        default:
            m_Channels[i].ToEditorObject(editorBlock.m_Items[i], nameMark, names);
        }
}

namespace
{
// A stored name up to the mark; empty where the mark is not in it.
CString BeforeMark(const CString& stored, const CString& nameMark)
{
    // The first occurrence counts: with the mark "#x", "Mix#x" gives "Mix", but "a#xb#x" gives
    // only "a". An empty mark is treated as not found.
    const int mark = nameMark.IsEmpty() ? -1 : stored.Find(nameMark);
    return mark >= 0 ? stored.Left(mark) : CString();
}
} // namespace

void CRecipeChannelFileRecord::FromEditorObject(const CRecipeBlockRecord& editorChannel,
                                                const CString& nameMark, RecipeNameTexts& names)
{
    m_Address = CPartFileRecord::TagRefFromAddress(editorChannel.m_Reference, *m_AddressSeries);
    m_Count = editorChannel.m_TextCount;
    m_DataTypeCode = CodeOfDataType(static_cast<int32_t>(editorChannel.m_DataType), m_Layout);
    m_Flag = editorChannel.m_NotUsed == 1 ? 1 : 0;
    if (editorChannel.m_BlockFileNaming == 0)
    {
        // The size covers the mark, the terminating zero and the padding: 9 characters with the
        // mark take 12 bytes. It is above 0 even for an empty name, which is what makes Serialize
        // write and read the text.
        const CString name = editorChannel.m_Name + nameMark;
        names.Add(name);
        m_NameTextSize = static_cast<uint16_t>(StoredTextSize(name));
    }
    else
    {
        // The name is listed although it is not stored, so that the list has an entry for this
        // channel too and lookups by block and channel stay in step. The size 0 keeps Serialize
        // from writing it.
        names.Add(editorChannel.m_Name);
        m_NameTextSize = 0;
    }
    m_Text = editorChannel.m_FileName;
}

void CRecipeChannelFileRecord::ToEditorObject(CRecipeBlockRecord& editorChannel, const CString& nameMark,
                                              RecipeNameTexts& names) const
{
    editorChannel.m_Reference = CPartFileRecord::RegisterTagRef(m_Address, *m_AddressSeries);
    editorChannel.m_TextCount = m_Count;
    editorChannel.m_DataType = static_cast<uint32_t>(DataTypeOfCode(m_DataTypeCode, m_Layout));
    editorChannel.m_NotUsed = m_Flag == 1 ? 1 : 0;
    // Without a stored name nothing may be taken from the list, since the next entry belongs to a
    // later channel; the editor's name then stays as it was.
    if (m_NameTextSize > 0)
        editorChannel.m_Name = BeforeMark(names.Next(), nameMark);
    editorChannel.m_FileName = m_Text;
    // The text is derived from the handle, so the address has to be registered first.
    editorChannel.m_AddressText = CPartFileRecord::GetAddressText(editorChannel.m_Reference);
    // The record holds only the number of values, not the values; the editor's list is sized to
    // match that number.
    editorChannel.m_Texts.resize(m_Count);
}

void CRecipeChannelFileRecord::FromEditorObjectWithHexSwitch(const CRecipeBlockRecord& editorChannel)
{
    m_Address = CPartFileRecord::TagRefFromAddress(editorChannel.m_Reference, *m_AddressSeries);
    m_Count = editorChannel.m_TextCount;
    // A type the layout lacks is stored as code 2 and loads as type 0: type 6 comes back as 0
    // here, while type 3 goes out as 11 and returns as 3.
    m_DataTypeCode = CodeOfDataType(static_cast<int32_t>(editorChannel.m_DataType), m_Layout);
    m_Flag = editorChannel.m_DisplayFormat == 1 ? 1 : 0;
    m_NameTextSize = 0;
    m_Text = editorChannel.m_Name;
}

void CRecipeChannelFileRecord::ToEditorObjectWithHexSwitch(CRecipeBlockRecord& editorChannel) const
{
    editorChannel.m_Reference = CPartFileRecord::RegisterTagRef(m_Address, *m_AddressSeries);
    editorChannel.m_TextCount = m_Count;
    editorChannel.m_DataType = static_cast<uint32_t>(DataTypeOfCode(m_DataTypeCode, m_Layout));
    editorChannel.m_DisplayFormat = m_Flag == 1 ? 1 : 0;
    editorChannel.m_Name = m_Text;
    editorChannel.m_AddressText = CPartFileRecord::GetAddressText(editorChannel.m_Reference);
    editorChannel.m_Texts.resize(m_Count);
}

void CRecipeChannelFileRecord::FromEditorObjectWithFileName(const CRecipeBlockRecord& editorChannel,
                                                            const CString& nameMark, RecipeNameTexts& names)
{
    // Runs first because it resets m_NameTextSize to 0, the value that the branch without a stored
    // file name relies on.
    FromEditorObjectWithHexSwitch(editorChannel);
    // Both branches list the file name, since ComputeSize counts a non-empty listed name in this
    // layout even when none is stored. Leaving out the entry would change the channel offsets.
    if (editorChannel.m_BlockFileNaming == 0)
    {
        const CString name = editorChannel.m_FileName + nameMark;
        names.Add(name);
        m_NameTextSize = static_cast<uint16_t>(StoredTextSize(name));
    }
    else
        names.Add(editorChannel.m_FileName);
}

void CRecipeChannelFileRecord::ToEditorObjectWithFileName(CRecipeBlockRecord& editorChannel,
                                                          const CString& nameMark, RecipeNameTexts& names) const
{
    ToEditorObjectWithHexSwitch(editorChannel);
    // The 4.10 part has already put m_Text into the editor's name; only the file name comes from
    // the list, and it stays untouched where none was stored.
    if (m_NameTextSize > 0)
        editorChannel.m_FileName = BeforeMark(names.Next(), nameMark);
}
