// The record of the lamp (kind 509): the lamp condition right after the part header, the kind block
// with name and comment, the state block with the design and its two item lists (list A in
// DesignListB, list B in DesignListA), the colours, the common condition, the label block and the two
// label texts, each with a bitmap rendered at the save when its font is one the panel does not hold.
#pragma once
#include <array>

#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/LampsAndSwitches/LampRecordBlocks.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/ScreenObjects/FontRecord.h"

class LampRecord;

class CLampFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 509;
    static constexpr UINT kKindTextId = 20023;
    static constexpr UINT kStateAddressLabelId = 20062;

    // construction
    CLampFileRecord() = default;
    // A copy takes the whole record, its name, comment and labels included.
    CLampFileRecord(const CLampFileRecord& source);

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Kind.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void SetLevelPair(int32_t, int32_t) override {}
    void GetLevelPair(ScreenObjectRecord&) const override {}
    BOOL GetSecurityNumbers(uint32_t& first, uint32_t& second) const override;
    void SetSecurityNumbers(uint32_t first, uint32_t second) override;
    // The condition kinds a lamp takes: none, the bit states, an expression.
    BOOL IsSupportedType(int32_t editorConditionType) const override;
    // The general row: row number, kind cells, in lamp mode 2 the state address, the lamp condition.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The text row: the label texts and their fonts.
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size and the design.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // Whether the record stores the library screen's security block after its label block.
    bool StoresLibraryBlock() const;
    // Renders both labels once for the save that follows, in label-bitmap mode.
    void RenderLabels();
    // The lamp mode of the editor (0 or 2) from the lamp flags; -1 for flags of neither mode.
    int32_t LampMode() const;

    // attributes, as stored
    LampKindBlock m_Kind;
    LampStateBlock m_State;
    LampColourBlock m_Colours;
    std::array<uint16_t, 2> m_CommonSize = {};
    LampLabelBlock m_Label;
    LampLibraryBlock m_Library;
    CString m_Label1Text;
    CString m_Label2Text;
    CString m_Label1FaceName;
    CString m_Label2FaceName;
    FontRecord m_Label1Font;
    FontRecord m_Label2Font;
    std::array<int32_t, 2> m_Label1BitmapSize = {};
    std::array<int32_t, 2> m_Label2BitmapSize = {};

protected:
    void TakeProfileDefaults() override;
    // The steps both formats store around their conditions: the length of the kind block set (and
    // stale labels rendered) before a save; the blocks from the kind block to the colours; the label
    // block, the library block and the two labels; the size of all of these.
    void PrepareStore();
    void SerializeLampBlocks(CArchive& ar);
    void SerializeLabelBlocks(CArchive& ar);
    uint32_t LampBlocksSize() const;
    // The two scales from the editor, once the font is known.
    virtual void ScalesFromEditor(LampRecord& lamp, bool variableHeight);
    // The byte counts of the two labels for the save, in label-bitmap mode.
    virtual void MeasureLabels();
    // The stored size of a label's image part; 0 but in label-bitmap mode.
    uint32_t LabelBitmapSize(int32_t dataLength, const CString& faceName) const;

private:
    LabelSlot FirstLabel();
    LabelSlot SecondLabel();
    void StateFromEditor(LampRecord& lamp);
    void DesignFromEditor(LampRecord& lamp);
    void FontFromEditor(LampRecord& lamp);
    void LabelPositionFromEditor(LampRecord& lamp, const PanelFontDescription& font);
    void LabelsFromEditor(LampRecord& lamp);
    void StateToEditor(LampRecord& lamp);
    void DesignToEditor(LampRecord& lamp);
    void LabelsToEditor(LampRecord& lamp) const;

    RenderedLabel m_RenderedLabel1;
    RenderedLabel m_RenderedLabel2;
    static int32_t s_KindCounter;
};
