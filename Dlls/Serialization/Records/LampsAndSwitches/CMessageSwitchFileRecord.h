// The record of the message switch (kind 512): the part header and its operation condition, then
// the head with name and comment, the message count, the switch address, the body with the layout,
// font and design the messages share, the level of a library screen, the design lists, one entry per
// message and the messages' texts.
#pragma once
#include <vector>

#include "Records/PartBases/CConditionPartFileRecord.h"
#include "Records/InputsAndDisplays/MessageDisplayBlocks.h"
#include "Records/LampsAndSwitches/MessageSwitchBlocks.h"
#include "Records/InputsAndDisplays/NumDisplayRecordBlocks.h"

class MessageSwitchRecord;
struct PanelFontDescription;

class CMessageSwitchFileRecord : public CConditionPartFileRecord
{
public:
    static constexpr int32_t kKindCode = 512;
    static constexpr UINT kKindTextId = 20026;
    static constexpr uint8_t kKindTag = 28;

    // construction
    CMessageSwitchFileRecord();
    // A copy takes the whole record: screen kind, name, comment, lists and messages included.
    CMessageSwitchFileRecord(const CMessageSwitchFileRecord& source);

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
    int32_t GetKindNumber() const override { return m_Head.m_Head.m_Number; }
    void ResetObjectNumbers() override;
    void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) override;
    // Only the second level is stored: a word on a library screen, else the level byte.
    void SetLevelPair(int32_t unused, int32_t level) override;
    void GetLevelPair(ScreenObjectRecord& editorRecord) const override;
    // The general row: row number, kind cells and the switch address.
    BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The text row: text source and font, the number of messages and each message with its colours,
    // the text colour. A row of another number of messages than the part's is refused.
    BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row) override;
    BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row) override;
    // The design row: place and size, design and plate colour.
    BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return WriteCsvDesignRow(*editorRecord, csv, row);
    }
    BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row) override
    {
        return ReadCsvDesignRow(*editorRecord, csv, row);
    }
    // Whether the record stores the library screen's level block after its body.
    bool StoresLibraryLevel() const;
    uint32_t HeadLength() const;

    // attributes, as stored
    MessageDisplayHead m_Head;
    MessageSwitchCount m_Count;
    UsedTagEntry m_SwitchAddress;
    MessageSwitchBody m_Body;
    LibraryLevelBlock m_LibraryLevel;
    std::vector<MessageSwitchEntry> m_Entries;
    std::vector<CString> m_Texts;

protected:
    // The kind's blocks from its head to the messages' texts, with the head's length and the message
    // count brought up to date on storing.
    void SerializeKindPart(CArchive& ar);
    // The two design kinds tell a design, pictures or none; a layout that keeps them zero takes the
    // design from the representation manager whatever the editor shows, with plain colours.
    virtual bool StoresDesignKinds() const { return true; }

private:
    void MessagesFromEditor(MessageSwitchRecord& messages);
    bool WithoutDesignColour(const MessageSwitchRecord& messages) const;
    void LayoutFromEditor(MessageSwitchRecord& messages, const PanelFontDescription& font);

    static int32_t s_KindCounter;
};
