// One script as the binary script file stores it: its header with the code length and the data-type
// flags, the compiled code, the script text, the addresses it uses (an owned used-tag set), a value
// kept as it stands, and its name. Texts are stored with a terminating zero, padded to four bytes.
#pragma once

#include <cstdint>
#include <memory>

#include "CArchive.h"
#include "CByteArray.h"
#include "CString.h"
#include "CUsedTagSet.h"

class DataBlockRecord;
class ScriptItemList;

// How a format stores a script's text and the addresses it uses.
struct SerializerSeries;

struct StoredScriptRules
{
    // The text takes the current names of the tags it uses, which a tag renamed since the script was
    // written no longer carries; otherwise it stays as the script manager holds it.
    bool m_RenamesTags = true;
    // The used addresses in their device's address form (the number in the upper word, bits of the
    // second word as bits 0 to 15), or as the device manager gives them.
    bool m_AddressForms = true;
    CUsedTagSet::BitRange m_BitRange = CUsedTagSet::BitRange::ByAddressKind;
    // The series whose address forms apply; none: the current format's.
    const SerializerSeries* m_Series = nullptr;
    // Format 2.60/2.70 texts, as they are loaded: the hub converts their old special-register prefixes,
    // then every "TN" becomes "TC", or, in a text without one, every "CN" becomes "CC", as the later
    // formats name them; after the compile each address it found takes its current text.
    bool m_TakesLaterNames = false;

    // The rules of a series' builds over the later formats' files: its address forms and its rule for
    // the tags' names in the text.
    static StoredScriptRules OfSeries(const SerializerSeries& series);
};

class CStoredScript
{
public:
    // construction
    CStoredScript();
    CStoredScript(const CStoredScript&) = delete;
    CStoredScript& operator=(const CStoredScript&) = delete;
    virtual ~CStoredScript();

    // operations
    // The flags of a script data type (0 to 6) and back; other types give 0 and -1.
    static uint16_t FlagsOfDataType(int32_t dataType);
    static int32_t DataTypeOfFlags(uint16_t flags);
    // Stored bytes of a text: its characters, a terminating zero, zeros to the next multiple of four.
    static uint32_t StoredTextSize(const CString& text);
    // Fills this record from the script manager's script record: its name, code and data type, its
    // text (by the rules every renamed tag under its current name, the record's tag list following),
    // and the addresses it uses.
    void FromScriptRecord(DataBlockRecord& script, const StoredScriptRules& rules = StoredScriptRules());
    // Gives the script record its name, code, data type and text back and has the script manager
    // compile it; the record's compiled flag tells whether that succeeded. With takesCurrentAddressTexts
    // each address the compile found takes its handle's text in the record's text where it stands as
    // the device manager formats it.
    void ToScriptRecord(DataBlockRecord& script, bool takesCurrentAddressTexts = false) const;
    // How many of the addresses the compile found in the script record a used-tag set of that bit
    // range takes as the devices stand now.
    static uint32_t AcceptedAddressCount(const DataBlockRecord& script, CUsedTagSet::BitRange bitRange);
    // The script file stores the scripts in ascending order of their numbers.
    static void SortScriptsByNumber(ScriptItemList& scripts);
    uint32_t GetBlockSize() const;
    uint32_t GetStoredSize() const;
    void Serialize(CArchive& ar);

    // attributes
    CUsedTagSet& UsedTags() { return *m_UsedTags; }
    void SetCode(const CByteArray& code);

    std::unique_ptr<CUsedTagSet> m_UsedTags;
    uint32_t m_CodeLength = 0;
    uint32_t m_HeaderZero = 0;
    uint8_t m_HeaderByte = 2;
    uint8_t m_HeaderZeroByte = 0;
    uint16_t m_DataTypeFlags = 0;
    CByteArray m_Code;
    CString m_Name;
    uint32_t m_Value = 0;
    CString m_ScriptText;
    // the number of used addresses the file held, as loaded
    uint32_t m_StoredAddressCount = 0;

private:
    void ReadCode(CArchive& ar);
};
