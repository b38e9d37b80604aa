// One channel of a stored recipe block: its device address, word count, stored data-type code, flag
// and, when the block keeps names, the channel's name text, then the channel's own text. Texts are
// stored with a terminating zero, padded to four bytes.
#pragma once

#include <cstdint>

#include "CArchive.h"
#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"

class CRecipeBlockRecord;
class RecipeNameTexts;

// What a format stores of a channel besides its address and value count. The later format keeps the
// not-used flag, the data file name and, in a block of named files, the channel's name; format 4.10
// keeps the hexadecimal switch and the channel's name, and knows the data types 0 to 5 only; the Seva
// format 4.20 keeps 4.10's and, in a block of named files, the channel's data file name before its name.
enum class RecipeChannelLayout
{
    NotUsedFlagAndFileName,
    HexSwitchAndName,
    HexSwitchFileNameAndName,
};

struct SerializerSeries;

class CRecipeChannelFileRecord
{
public:
    // construction
    CRecipeChannelFileRecord() = default;
    virtual ~CRecipeChannelFileRecord() = default;

    // operations
    // Editor data type to stored code and back; type 6 has a code of its own in the later layout.
    static uint16_t CodeOfDataType(int32_t dataType,
                                   RecipeChannelLayout layout = RecipeChannelLayout::NotUsedFlagAndFileName);
    static int32_t DataTypeOfCode(uint16_t code,
                                  RecipeChannelLayout layout = RecipeChannelLayout::NotUsedFlagAndFileName);
    static uint32_t StoredTextSize(const CString& text);
    // The recipe files of format 4.70, which the current format writes for every series: their
    // addresses take the forms of its profile's series.
    static const SerializerSeries& AddressSeries();
    // The channel of an editor block; nameMark is the text that ends a stored name.
    void FromEditorObject(const CRecipeBlockRecord& editorChannel, const CString& nameMark,
                          RecipeNameTexts& names);
    void ToEditorObject(CRecipeBlockRecord& editorChannel, const CString& nameMark,
                        RecipeNameTexts& names) const;
    // The 4.10 layout's: the flag is the hexadecimal switch and the text the channel's name; the
    // channel's not-used state stays as its block's mask set it.
    void FromEditorObjectWithHexSwitch(const CRecipeBlockRecord& editorChannel);
    void ToEditorObjectWithHexSwitch(CRecipeBlockRecord& editorChannel) const;
    // The Seva 4.20 layout's: the 4.10 channel, and in a block of named files the data file name with
    // the name mark after it, which a load cuts off again (a stored name without the mark reads empty).
    void FromEditorObjectWithFileName(const CRecipeBlockRecord& editorChannel, const CString& nameMark,
                                      RecipeNameTexts& names);
    void ToEditorObjectWithFileName(CRecipeBlockRecord& editorChannel, const CString& nameMark,
                                    RecipeNameTexts& names) const;
    // The bytes this channel takes: what Serialize writes, the name only when it is stored; in the Seva
    // 4.20 layout the name listed for the channel whether stored or not.
    uint32_t ComputeSize(const RecipeNameTexts& names, int block, int channel) const;
    void Serialize(CArchive& ar, RecipeNameTexts& names, int block, int channel);

    // attributes
    UsedTagEntry m_Address;
    uint16_t m_Count = 0;
    uint16_t m_DataTypeCode = 0;
    uint8_t m_Flag = 0;
    uint8_t m_Reserved = 0;
    uint16_t m_NameTextSize = 0; // 0: no name stored
    CString m_Text;
    RecipeChannelLayout m_Layout = RecipeChannelLayout::NotUsedFlagAndFileName;
    // The series whose address rule the stored addresses follow.
    const SerializerSeries* m_AddressSeries = &AddressSeries();
};
