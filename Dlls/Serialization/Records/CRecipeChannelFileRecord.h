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

class CRecipeChannelFileRecord
{
public:
    // construction
    CRecipeChannelFileRecord() = default;
    virtual ~CRecipeChannelFileRecord() = default;

    // operations
    // Editor data type to stored code and back; type 6 has a code of its own.
    static uint16_t CodeOfDataType(int32_t dataType);
    static int32_t DataTypeOfCode(uint16_t code);
    static uint32_t StoredTextSize(const CString& text);
    // The channel of an editor block; nameMark is the text that ends a stored name.
    void FromEditorObject(const CRecipeBlockRecord& editorChannel, const CString& nameMark,
                          RecipeNameTexts& names);
    void ToEditorObject(CRecipeBlockRecord& editorChannel, const CString& nameMark, RecipeNameTexts& names) const;
    // The bytes this channel takes: what Serialize writes, the name only when it is stored.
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
};
