// The record of the multi lamp (kind 534): a lamp showing one of up to 16 states, each with its own
// design or picture and text, chosen by the value of a monitored address. The family block and the
// display condition, then the lamp block: its head with the name and comment, the state count, the
// monitored address, the display block, the library level (library screens only), the offset of
// each state's data and the data of the lead state and of every state. With the label font (display
// byte 52 is 16) every text is stored rendered, with its metrics, style and face name.
#pragma once
#include <array>

#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/LampsAndSwitches/CLampStateFileRecord.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/FontRecord.h"

struct LampStateRecord;
class MultiLampRecord;
class CByteTripleArrays;

#pragma pack(push, 1)

struct MultiLampHeader
{
    BlockHeader m_Head = {0, 32, 0}; // length, category, the lamp's running number
    uint16_t m_HeadFlag = 0;
    uint16_t m_Constant = 10;
};

struct MultiLampStateCount
{
    uint8_t m_Count = 0;
    uint8_t m_OptionFlag = 0;
    uint16_t m_Zero = 0;
};

#pragma pack(pop)

static_assert(sizeof(MultiLampHeader) == 8, "the multi lamp's head is 8 bytes");
static_assert(sizeof(MultiLampStateCount) == 4, "the state count block is 4 bytes");

class CMultiLampFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 534;
    static constexpr UINT kKindTextId = TXT_UI_KIND_TEXT_MULTI_LAMP;
    static constexpr uint8_t kCategory = 32;
    static constexpr size_t kMaxStates = 16;
    static constexpr size_t kDisplayBlockSize = 64;
    static constexpr size_t kWidthByte = 8;
    static constexpr size_t kHeightByte = 10;
    static constexpr size_t kFontTypeByte = 52;
    static constexpr size_t kTextSourceByte = 60;
    static constexpr uint8_t kLabelFontType = 16;
    static constexpr size_t kLevelByte = 61;
    static constexpr int kLibraryScreenKind = 2;

    // construction
    CMultiLampFileRecord();

    // overridables
    void Serialize(CArchive& ar) override;
    uint32_t GetRecordSize() const override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    int32_t GetKindCode() const override { return kKindCode; }
    UINT GetKindTextId() const override { return kKindTextId; }
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
    void CollectUsedTagRefs(CUsedTagSet& usedTags) override;
    int32_t AssignObjectNumber() override;
    int32_t GetKindNumber() const override { return m_Header.m_Head.m_Number; }
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    void ResetObjectNumbers() override;
    void SetLevelPair(int32_t first, int32_t second) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The general row: the monitored address. The text row: the number of states and each state's
    // text or text number and text colour; read back only for the part's own number of states.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, the design type, the number of states and each state's design or
    // picture name, its two colours and its pattern; read back only for the part's own number of states.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;

    // A library screen's level block, in a format whose parts store levels (the profile's securityLevels).
    bool StoresLibraryBlock() const;
    // The number of states stored, at most 16.
    size_t StateCount() const { return m_StateCount.m_Count; }
    // The offset of each state's data from the first byte of the lead state's offset, lead first.
    std::vector<uint32_t> DataOffsets() const;
    // Renders every text once for the save that follows, when the label font is in use.
    void RenderTexts();
    // Where a text of this width and height stands in a part of this width and height by the
    // alignment codes; other codes leave the offsets as they are.
    static void PlaceText(uint32_t horizontal, uint32_t vertical, const std::array<int32_t, 2>& part,
                          const std::array<int32_t, 2>& text, int16_t& x, int16_t& y);

    // A state's design data: its design number and one triple per colour entry.
    static CByteTripleArrays DesignDataOf(const CLampStateFileRecord& entry);

    // attributes, as stored
    MultiLampHeader m_Header;
    MultiLampStateCount m_StateCount;
    UsedTagEntry m_MonitorAddress;
    std::array<uint8_t, kDisplayBlockSize> m_Display = {};
    std::array<int32_t, 2> m_LibraryLevel = {};
    CLampStateFileRecord m_LeadState;
    std::array<CLampStateFileRecord, kMaxStates> m_States;
    // the texts' label-font parts, lead first: fonts, face names, extents and rendered lengths
    FontRecord m_LeadFont;
    std::array<FontRecord, kMaxStates> m_StateFonts;
    CString m_LeadFaceName;
    std::array<CString, kMaxStates> m_StateFaceNames;
    std::array<int32_t, 2> m_LeadImageSize = {};
    std::array<std::array<int32_t, 2>, kMaxStates> m_StateImageSizes = {};
    int32_t m_LeadImageByteCount = 0;
    std::array<int32_t, kMaxStates> m_StateImageByteCounts = {};

protected:
    LabelSlot TextSlot(size_t state); // state kMaxStates is the lead state
    // The blocks both formats store before the state offsets: the lamp's head, name and comment, the
    // state count (more than 16 fail the load), the monitored address, the display block and the
    // library screen's level; a load takes the label-font flag from the display block.
    void WriteLampBlocks(CArchive& ar);
    void ReadLampBlocks(CArchive& ar);
    // The older formats' lamp (4.10, 4.50): the lamp blocks, then no lead state, one offset a state
    // counted from the first offset and each state with exactly the entries its head counts. A load
    // refuses a state that does not stand where its offset says.
    void UseOlderStates();
    void WriteOlderLampAndStates(CArchive& ar);
    void ReadOlderLampAndStates(CArchive& ar);
    uint32_t OlderLampAndStatesSize() const;
    std::vector<uint32_t> OlderStateOffsets() const;
    // Whether every state's colours come from its design entries, as the older formats read them;
    // else a state without a design takes them from its first entry.
    virtual bool ColoursAlwaysFromDesign() const { return false; }

private:
    uint32_t StateDataSize(size_t state) const;
    CLampStateFileRecord& StateAt(size_t state)
    {
        return state == kMaxStates ? m_LeadState : m_States[state];
    }
    const CLampStateFileRecord& StateAt(size_t state) const
    {
        return state == kMaxStates ? m_LeadState : m_States[state];
    }
    // The lead state, then states 0 to n-1.
    std::vector<size_t> StoredStates() const;
    // The part's lower-right corner: its anchor and the display block's width and height, less one.
    CPoint LowerRight() const;
    void ReadStates(CArchive& ar);
    // The editor conversion's steps: texts, fonts, scales and alignment, the states and the design.
    void TextToEditor(MultiLampRecord& lamp) const;
    void StatesToEditor(MultiLampRecord& lamp);
    void GeneralDesignToEditor(MultiLampRecord& lamp);
    void LabelFontsToEditor(MultiLampRecord& lamp) const;
    void FontsFromEditor(MultiLampRecord& lamp);
    PanelFontDescription TextFontFromEditor(MultiLampRecord& lamp, uint8_t& fontType);
    void PlaceTextFromEditor(MultiLampRecord& lamp, const PanelFontDescription& font, uint8_t fontType);
    void ScalesFromEditor(MultiLampRecord& lamp, uint8_t fontType);
    void StatesFromEditor(MultiLampRecord& lamp);
    void RenderText(size_t state);
    BOOL ReadStateDesign(int32_t designType, LampStateRecord& state, int& column, CCsvFile& csv);
    // The number of states (which must be the lamp's) and the label of the states' list.
    BOOL ReadStateCount(const MultiLampRecord& lamp, UINT listLabel, int& column, CCsvFile& csv, int& count);
    // A colour by its text into an editor colour.
    BOOL ReadColourField(uint32_t& colour, int& column, CCsvFile& csv);

    std::array<RenderedLabel, kMaxStates + 1> m_Rendered;
    static int32_t s_MultiLampCounter;
};
