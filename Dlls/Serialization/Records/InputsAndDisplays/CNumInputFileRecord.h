// The record of a numeric input (kind 507): the part header and the operation condition, then its head
// with name and comment, the offsets of its later blocks, the body, the level of a library screen, the
// keypad position, the text setting, the input and second addresses, the field and design block with
// the design lists, the options and limits, the third address, the display condition and the two
// conversion expressions (the second one first).
#pragma once
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"
#include "Records/InputsAndDisplays/NumInputRecordBlocks.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/InputsAndDisplays/PartExpression.h"

class NumInputRecord;

class CNumInputFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 507;
    static constexpr UINT kKindTextId = 20021;
    static constexpr uint8_t kKindTag = 19;

    // construction: a copy takes every block but the extra and library-level blocks
    CNumInputFileRecord() = default;
    CNumInputFileRecord(const CNumInputFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    // CSV mode 0: name and kind and, while the input writes an address (address mode 0, or in the
    // older form the input flag off), the input address, the display condition, the second address when used, the limits and the third address
    // when used.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // CSV mode 2: the part's design row.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return WriteCsvDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return ReadCsvDesignRow(*editorRecord, csv, row);
    }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Head.m_Head.m_Number; }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void ResetObjectNumbers() override;
    // Two nibbles of one byte, or two words on a library screen.
    void SetLevelPair(int32_t levelA, int32_t levelB) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;

    // The screen numbers its numeric inputs before a save.
    void SetInputOrder(uint8_t order) { m_Options.m_InputOrder = order; }
    uint32_t HeadLength() const;
    // Whether the format stores the third address, the extra block and the expressions
    // (RecordProfile::numericLaterBlocks), and a library screen's level block.
    bool StoresLaterBlocks() const;
    bool StoresLibraryLevel() const;
    // Whether the format stores the whole 28-byte setting block, and how many of its bytes from the
    // decimal-point character on it leaves out (RecordProfile::numInputSettingBlockSize).
    bool StoresWholeSettingBlock() const;
    uint32_t MissingSettingBytes() const;
    // The second address under the input's own label.
    BOOL WriteCsvBlock11(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock11(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);
    // An expression from the editor, compiled for the data type; a compile the script manager refuses
    // names the part and refuses the record, keeping the previous expression.
    void Expression1FromEditor(bool used, const CString& text, int dataType);
    void Expression2FromEditor(bool used, const CString& text, int dataType);

    // attributes
    NumInputHead m_Head;
    NumInputOffsets m_Offsets;
    NumInputBody m_Body;
    KeypadPosition m_KeypadPosition;
    InputSettingBlock m_Setting;
    PartFieldBlock m_Field;
    NumInputOptionBlock m_Options;
    std::array<uint8_t, 8> m_UpperLimit = {};
    std::array<uint8_t, 8> m_LowerLimit = {};
    UsedTagEntry m_ThirdAddress;
    UsedTagEntry m_InputAddress;
    UsedTagEntry m_SecondAddress;
    NumInputExtraBlock m_Extra;
    LibraryLevelBlock m_LibraryLevel;
    PartExpression m_Expression1;
    PartExpression m_Expression2;
    uint16_t m_EmptyTextLength = 4;

protected:
    // The kind's blocks from its head to the two expressions, with the head's length and the offsets
    // brought up to date on storing.
    void SerializeKindPart(CArchive& ar);

private:
    void BodyFromEditor(NumInputRecord& input);
    void SettingFromEditor(NumInputRecord& input);
    void OptionsFromEditor(NumInputRecord& input);
    uint8_t FrameColourFromEditor(NumInputRecord& input) const;
    void KeypadDesignFromEditor(NumInputRecord& input);
    void BodyToEditor(NumInputRecord& input) const;
    // the third address, the extra block and the expressions
    void LaterBlocksFromEditor(NumInputRecord& input);
    void LaterBlocksToEditor(NumInputRecord& input);
    void SettingToEditor(NumInputRecord& input) const;
    static NumericPartSteps::EditorLimits LimitFields(NumInputRecord& input);
    BOOL ReadCsvLimits(NumInputRecord& input, int& column, CCsvFile& csv);
    bool WritesAddress(NumInputRecord& input) const;
    void AddAddressCrossRefs(CCrossRefRegistry& registry);
    void ExpressionFromEditor(PartExpression& expression, uint8_t bit, bool used, const CString& text,
                              int dataType);
    void UpdateOffsets();
    static int32_t s_NumInputCounter;
};
