// The base of every part record (type codes 501 to 543): the texts, design lists, anchor and two
// conditions every part shares, the running numbers of a saved screen, the object-index entry, the
// padded texts, the code mappings and the text helpers the part classes call from their own layouts.
// It writes no block of its own; each class writes the shared members where its layout puts them.
#pragma once
#include <array>
#include <cstdint>

#include "CByteArray.h"
#include "CDWordArray.h"
#include "CString.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "Records/PartBases/PartRecordBlocks.h"

class CUsedTagSet;
class DataPartsRecord;
class PartsRecord;
class PartExpression;
namespace NumericPartSteps
{
struct EditorLimits;
}
class CByteTripleArrays;
class FontRecord;
struct PartFamilyHeader;

#pragma pack(push, 1)

class CPartFileRecord : public CFileRecord
{
public:
    static constexpr int kDesignListEntries = 20;
    static constexpr int kSharedCounters = 7;
    static constexpr uint32_t kIndexEntrySize = sizeof(ObjectIndexEntry);
    static constexpr uint32_t kLargestBlockLength = 255; // a block head stores its length in one byte

    // construction
    CPartFileRecord() = default;
    // A copy takes only the anchor; each class copies the rest of what it uses.
    CPartFileRecord(const CPartFileRecord& source) : CFileRecord(source), m_Anchor(source.m_Anchor) {}
    CPartFileRecord& operator=(const CPartFileRecord& source);

    // overridables, after the root's
    void GetAnchorPair(int32_t pair[2]) const override;
    virtual void CollectUsedTagRefs(CUsedTagSet& usedTags) = 0;
    virtual void SetAnchorPair(const ObjectIndexEntry& entry) = 0;
    virtual int32_t AssignObjectNumber() = 0;
    virtual int32_t GetKindNumber() const = 0;
    virtual void FillIndexEntry(ObjectIndexEntry& entry, uint32_t position) = 0;
    virtual void ResetObjectNumbers() = 0;
    virtual BOOL RegisterDesignRects(const ScreenObjectRecord& editorRecord) = 0;
    virtual void SetLevelPair(int32_t levelA, int32_t levelB) = 0;
    virtual void GetLevelPair(ScreenObjectRecord& editorRecord) const = 0;
    virtual BOOL IsSupportedType(int32_t editorConditionType) const;
    // The condition kinds the buttons, lamps and inputs take (0, 1, 2, 6 and 65) and those the commands
    // take (3 to 6).
    static BOOL IsButtonConditionType(int32_t editorConditionType);
    static BOOL IsCommandConditionType(int32_t editorConditionType);
    // The two security group numbers of a part that keeps them; a part without them answers FALSE
    // and ignores the setter.
    virtual BOOL GetSecurityNumbers(uint32_t& first, uint32_t& second) const;
    virtual void SetSecurityNumbers(uint32_t first, uint32_t second);
    // The script a part runs, for the screen's used script numbers; 0 for a part that runs none.
    virtual int16_t GetScriptNumber() const { return 0; }
    // The parts the screen list counts the record as, as the editor's check counts its object: one; a
    // part group none, a multi-object part one an action.
    virtual uint32_t GetCountedParts() const { return 1; }

    // padded texts: the bytes, then 1 to 4 zero bytes up to a multiple of 4
    static void ReadPaddedString(CArchive& ar, CString& text);
    static void WritePaddedString(CArchive& ar, const CString& text);
    static uint32_t PaddedSize(const CString& text);

    // the object-index entry, read and written as two 12-byte halves
    static void ReadIndexEntry(CFile& file, uint32_t position, ObjectIndexEntry& entry);
    static void SerializeIndexEntry(CArchive& ar, ObjectIndexEntry& entry);
    static uint32_t IndexEntrySize() { return kIndexEntrySize; }

    // code mappings between stored bytes and editor codes; the upper 24 bits of the argument are kept
    static int CodeFlagToByte(int value);
    static bool IsByteOne(uint8_t value) { return value == 1; }
    static bool IsOne(int value) { return value == 1; }
    static bool IsValueOne(const int* value) { return value && *value == 1; }
    static int MapCode3ToFile(int value);
    static int MapCode3ToEditor(int value);
    static int MapCode2ToFile(int value);
    static int MapCode2ToEditor(int value);

    // multibyte-aware text helpers (the user's ANSI code page)
    static int TokenMaxLength(const CString& text, const CString& delimiters);
    static int TokenCount(const CString& text, const CString& delimiters);
    static CString RemoveCarriageReturns(const CString& text);
    static CString ExpandLineFeeds(const CString& text);
    static BOOL IsMultiByteCodePage(int codePage);

    // the counted entries of the two design lists, DesignListB first; a count above the twenty
    // entries of a list fails the record (CArchiveException badIndex) instead of running past it
    void SerializeDesignLists(CArchive& ar, uint8_t countB, uint8_t countA);
    // The representation manager's design into the lists: the first items into DesignListB, the
    // second into DesignListA, each item's bytes into bytes 0, 1 and 3 of an entry; never more entries
    // than a list holds or the answer carries. The counts taken come back.
    void DesignListsFromAttributes(const CByteTripleArrays& design, uint8_t& countB, uint8_t& countA);
    CByteTripleArrays DesignAttributesFromLists(uint8_t countB, uint8_t countA, uint16_t designNumber) const;

    // label fonts the panel does not hold: with LabelFontValid 1 the text is rendered into a
    // monochrome bitmap (header, two-colour palette, rows padded to 32 bits) and its length, extents
    // and the font's values are cached; the bitmap is the caller's. Answers 0 without the flag.
    // A format whose labels store other bytes renders them in its own part classes.
    virtual BOOL MeasureLabelFont(const FontRecord& font, const CString& text, CString& faceName,
                                  CByteArray& bitmap);
    virtual void ApplyLabelFont(FontRecord& font, const CString& faceName) const;
    // With LabelFontValid 1, the font's height and spacings follow a running model conversion.
    void ScaleLabelFont(FontRecord& font) const;

    // The one byte a block head keeps for a block of this length. A longer block would wrap and
    // corrupt the file: the part is named to the user and the save is refused (CArchiveException).
    uint8_t StoredBlockLength(uint32_t length) const;
    // The one byte a table's count is stored in, for a table of at most limit entries. A longer table
    // would not be read back whole: the part is named to the user and the save is refused.
    uint8_t StoredTableCount(uint32_t count, uint32_t limit) const;
    // An expression the script manager does not compile: the part is named to the user and the save
    // is refused (CArchiveException) rather than storing an empty code as a good one.
    [[noreturn]] void RefuseFailedExpression() const;

    // CSV blocks: each writes label and value pairs, or reads them from the column on and answers 0
    // with its error entry at the first field it refuses
    BOOL WriteCsvBlock1(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    BOOL ReadCsvBlock1(const ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    // The design type and names with both colour sets (2): a lamp with a single design names it once
    // after an empty field.
    BOOL WriteCsvBlock2(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    BOOL ReadCsvBlock2(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    // The design by its name and the first colour set of the frame (3). A part shown without a design
    // (withDesign false) writes its name empty and takes only an empty one.
    BOOL WriteCsvBlock3(const ScreenObjectRecord& editorRecord, CCsvFile& csv, bool withDesign = true);
    BOOL ReadCsvBlock3(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv, bool withDesign = true);
    // The design row of a part: name and kind, place and size, the design (3) and the plate colour (5).
    BOOL WriteCsvDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row, bool withDesign = true);
    BOOL ReadCsvDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row, bool withDesign = true);
    // The design row of a button or command: name and kind, place and size, and the design with both
    // colour sets (2).
    BOOL WriteCsvTwoSetDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row);
    BOOL ReadCsvTwoSetDesignRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row);
    // The text row: name and kind, where the texts come from (15) and, with labels, a button's two
    // labels (16); a part without a drawn design reads neither.
    BOOL WriteCsvTextRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row, bool withLabels);
    BOOL ReadCsvTextRow(ScreenObjectRecord& editorRecord, CCsvFile& csv, int row, bool withLabels);
    // Where the texts come from and the font list of the part's own texts (15); a part without a drawn
    // design has neither.
    BOOL WriteCsvBlock15(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    // The font list's label is read back under the number the string resources pair with the written
    // one.
    BOOL ReadCsvBlock15(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    // A button's two labels with their colours and own fonts (16; 18 the same); a part without a drawn
    // design has none.
    BOOL WriteCsvBlock16(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    BOOL ReadCsvBlock16(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    BOOL WriteCsvBlock18(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    BOOL ReadCsvBlock18(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    // The second colour set of the frame: colours by their names, the pattern by its text.
    BOOL WriteCsvBlock4(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    BOOL ReadCsvBlock4(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    BOOL WriteCsvBlock5(CCsvFile& csv, uint32_t colourValue);
    BOOL ReadCsvBlock5(CCsvFile& csv, uint32_t& colourValue, int& column);
    BOOL WriteCsvBlock6(CCsvFile& csv, uint32_t addressHandle, UINT labelId);
    BOOL ReadCsvBlock6(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind, UINT labelId);
    // count fields from the column on that must be empty (25017), the column left at the last.
    static BOOL ReadCsvEmptyFields(CCsvFile& csv, int& column, int count);
    BOOL WriteCsvBlock7(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock7(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);
    BOOL WriteCsvBlock10(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock10(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);
    BOOL WriteCsvBlock11(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock11(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);
    BOOL WriteCsvBlock12(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock12(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);
    BOOL WriteCsvBlock13(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock13(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);
    BOOL WriteCsvBlock17(CCsvFile& csv, uint32_t addressHandle);
    BOOL ReadCsvBlock17(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind);
    // The two limits of a data part (14), only those enabled: addresses or numbers within the data type,
    // the second not below the first.
    BOOL WriteCsvBlock14(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    BOOL ReadCsvBlock14(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv, int addressKind);
    // The same over a kind's own limit fields, for a kind that keeps them elsewhere in its record.
    BOOL WriteCsvBlock14(const NumericPartSteps::EditorLimits& limits, CCsvFile& csv);
    BOOL ReadCsvBlock14(NumericPartSteps::EditorLimits& limits, int& column, CCsvFile& csv, int addressKind);
    static NumericPartSteps::EditorLimits DataPartLimits(DataPartsRecord& part);
    // The display (8) and operation (9) condition: the type text, then the condition's text. A read
    // condition is checked and committed under its own trigger; a refused one gets its error entry.
    BOOL WriteCsvBlock8(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    // Both conditions of one type: the type text once, then under the condition label the display
    // condition's text and the operation condition's text.
    BOOL WriteCsvPairedConditions(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    BOOL ReadCsvPairedConditions(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    BOOL ReadCsvBlock8(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    BOOL WriteCsvBlock9(const ScreenObjectRecord& editorRecord, CCsvFile& csv);
    BOOL ReadCsvBlock9(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv);
    // The address items of an imported condition registered (stopping at the first refused one).
    static BOOL RegisterConditionTags(FigureTextRecord& condition, const ConditionTrigger& trigger);
    // An address text the device manager accepts, registered; its handle, or 0.
    static uint32_t RegisterTagName(const CString& text, int addressKind);
    // The picture manager's name of a picture, and the picture of a name (false for none).
    static CString PictureNameOf(uint32_t number);
    // The text of a design type: a library design (0) or pictures (1); empty for none.
    static CString DesignTypeText(int32_t designSource);
    static bool FindPictureByName(const CString& name, uint32_t& number);
    static CString GetAddressText(uint32_t addressHandle);
    // A device-manager address as the cross references take it, and in its stored form
    // (StoredAddressForm.h: a kind-2 number in the upper 16 bits where the series says so, a kind-3
    // bit of the second word counted from 0); an unknown handle gives the cleared address. The stored
    // form registers back to a handle, 0 when refused. A record converts by its own series.
    static void AddressToTagRef(uint32_t addressHandle, UsedTagEntry& reference);
    static UsedTagEntry TagRefFromAddress(uint32_t addressHandle, const SerializerSeries& series);
    static uint32_t RegisterTagRef(const UsedTagEntry& reference, const SerializerSeries& series);
    UsedTagEntry TagRefFromAddress(uint32_t addressHandle) const
    {
        return TagRefFromAddress(addressHandle, Series());
    }
    uint32_t RegisterTagRef(const UsedTagEntry& reference) const
    {
        return RegisterTagRef(reference, Series());
    }
    // The stored form registered by the kinds the caller asked: the kind-3 rule by secondWordKind, the
    // upper-word form by upperWordKind; a pair of addresses shares the first one's query.
    static uint32_t RegisterTagRef(const UsedTagEntry& reference, int32_t secondWordKind,
                                   int32_t upperWordKind, const SerializerSeries& series);
    static int32_t AddressKindOfDevice(uint8_t deviceNumber);

    // the two conditions: a 12-byte block, then the code and texts its kind needs
    void SerializeDisplayCondition(CArchive& ar);
    void SerializeOperationCondition(CArchive& ar);
    uint32_t GetDisplayConditionSize();
    uint32_t GetOperationConditionSize();
    // The same sizes from the stored lengths as they stand, for the record sizes.
    uint32_t StoredDisplayConditionSize() const;
    uint32_t StoredOperationConditionSize() const;
    static int EditorToFileConditionType(int editorType);
    static int FileToDisplayConditionType(int fileCode);
    static int FileToOperationConditionType(int fileCode);
    static uint16_t SubKindToBits(int subKind);
    static int BitsToSubKind(uint16_t bits);
    static int SubKindAddressCount(int subKind);
    static int TypeChangeResetsSubKind(int oldType, int newType);
    static bool IsExpressionCode(uint8_t fileCode) { return fileCode == 2 || fileCode == 6; }
    // The conditions from and to the editor's condition setting, through the trigger-condition
    // component (slot 17) and the device manager. A condition either of them refuses reaches the
    // editor as no condition (display 0, operation 65); the part keeps its other settings.
    void DisplayConditionFromEditor(const TriggerConditionSetting& setting);
    void OperationConditionFromEditor(const TriggerConditionSetting& setting);
    void DisplayConditionToEditor(TriggerConditionSetting& setting);
    void OperationConditionToEditor(TriggerConditionSetting& setting);
    // The addresses of the stored condition for the used-tag list; none for an unknown handle.
    void CollectDisplayConditionTags(CUsedTagSet& usedTags);
    void CollectOperationConditionTags(CUsedTagSet& usedTags);
    // Each address item takes the tag table's handle and spelling; a changed name is announced.
    static void RefreshConditionTagNames(FigureTextRecord& condition, const ConditionTrigger& trigger);
    static const ConditionTrigger& DisplayTrigger();
    static const ConditionTrigger& OperationTrigger();
    // The object's use of a condition's address, when it is one. Answers 1.
    BOOL AddDisplayConditionReference(CCrossRefRegistry& registry) const;
    BOOL AddOperationConditionReference(CCrossRefRegistry& registry) const;
    // The addresses of a stored condition expression into the collector's first address map, each
    // over the words its device counts in.
    void AddDisplayConditionCrossRefs(CCrossRefRegistry& collector);
    void AddOperationConditionCrossRefs(CCrossRefRegistry& collector);
    // count words from the reference on into the collector's first (flag 1) or second address map,
    // each word once. Answers 1.
    static BOOL CollectTagRefRange(const UsedTagEntry& reference, int flag, CCrossRefRegistry& collector,
                                   int count);
    // The words an address of a condition takes by its device's unit: 1 for words, 2 for double words;
    // previous when the device manager does not tell.
    static int WordsOfDeviceFlag(uint32_t addressHandle, int previous);
    // A part without an address is counted, the first one kept by name.
    void CountMissingAddress(CCrossRefRegistry& collector) const;
    // The range of an address, or the missing-address count for an address without a device.
    void CollectAddressRange(const UsedTagEntry& reference, int flag, CCrossRefRegistry& collector,
                             int count) const;
    // The addresses a numeric part's expression names, over the words of its data type: into the
    // collector and the registry, or into the used tags. Nothing for a text the script manager refuses.
    void AddExpressionCrossRefs(const PartExpression& expression, CCrossRefRegistry& collector) const;
    BOOL CollectExpressionTags(const PartExpression& expression, CUsedTagSet& usedTags) const;
    // The part's use of an address, to the cross-reference registry.
    void ForwardAddress(CCrossRefRegistry& registry, const UsedTagEntry& address) const;
    static void AddUsedTagRef(const UsedTagEntry& reference, CUsedTagSet& usedTags, int flag, int count);
    // Addresses a text import registered: released when its table is not taken over, kept (and only
    // forgotten here) when it is, for then the screen's objects name them, and the device manager's
    // release would take the handles from under them.
    static void NoteImportAddress(uint32_t handle);
    static void ReleaseImportAddresses();
    static void ForgetImportAddresses();
    static void SettleImportAddresses(bool taken) { taken ? ForgetImportAddresses() : ReleaseImportAddresses(); }
    static int ImportAddressCount();

    // the running numbers of a saved screen
    int32_t GetObjectNumber() const { return m_ObjectNumber; }
    // A part of a library screen whose format keeps the security group numbers as numbers after the
    // part's block (RecordProfile::libraryGroupNumbers); elsewhere they stay in the block's group byte.
    bool KeepsLibraryGroupNumbers() const;
    // The counters the class blocks of several kinds number themselves from; every reset of the part
    // numbers clears them.
    enum SharedCounterIndex
    {
        kBitClassCounter,  // file kind code 51: bit and key operations
        kWordClassCounter, // 52: word operations
        kDirectScreenCounter,
        kPopupScreenCounter,
        kAnchoredScreenCounter,
        kArithmeticClassCounter, // 56: arithmetic word operations
        kLogicalClassCounter,    // 57: logical word operations
    };
    static int32_t& SharedCounter(SharedCounterIndex index) { return s_SharedCounters[index]; }
    // While a project is converted to another panel model the project manager rescales the pair:
    // unless the project's no-rescale flag says otherwise, or in any case.
    static void ScaleWhileConverting(std::array<int32_t, 2>& pair);
    static void ScaleForConversion(std::array<int32_t, 2>& pair);
    // The part's name in the editor: the name text of its parts record, which the kind's constructor
    // sets to the kind string and the engineer may change. The stored name travels to and from it.
    static CString& EditorName(ScreenObjectRecord& editorRecord);
    static const CString& EditorName(const ScreenObjectRecord& editorRecord);

    // attributes, in stored order where a class writes them as one block
    uint8_t m_Unused1 = 0;
    CString m_ObjectName;
    CString m_ExtraText;
    CString m_ObjectComment;
    std::array<uint32_t, kDesignListEntries> m_DesignListA = {};
    std::array<uint32_t, kDesignListEntries> m_DesignListB = {};
    std::array<uint16_t, 2> m_DisplayConditionSize = {};
    std::array<uint16_t, 2> m_OperationConditionSize = {};
    std::array<int32_t, 2> m_Anchor = {};
    std::array<uint8_t, 2> m_Unused2 = {};
    ConditionBlock m_DisplayCondition;
    ConditionBlock m_OperationCondition;
    HWND m_LabelFontWindow = nullptr;
    int32_t m_LabelFontValid = 0;
    std::array<uint8_t, 12> m_LabelFontMetrics = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    std::array<uint8_t, 20> m_LabelFontStyle = {};
    int32_t m_Label1DataLength = 0;
    int32_t m_Label2DataLength = 0;
    CString m_DisplayConditionExpression;
    CString m_DisplayConditionText;
    uint16_t m_DisplayExpressionLength = 0;
    uint16_t m_DisplayTextLength = 0;
    CByteArray m_DisplayConditionCode;
    CString m_OperationConditionExpression;
    CString m_OperationConditionText;
    uint16_t m_OperationExpressionLength = 0;
    uint16_t m_OperationTextLength = 0;
    CByteArray m_OperationConditionCode;
    int32_t m_DisplayConditionId = 0;
    int32_t m_OperationConditionId = 0;
    int32_t m_ObjectNumber = 0;

private:
    // The members of one condition, and the series whose address forms its address takes.
    struct ConditionParts
    {
        ConditionBlock& block;
        CString& expression;
        CString& text;
        uint16_t& expressionLength;
        uint16_t& textLength;
        CByteArray& code;
        const SerializerSeries& series;
        bool kind64Known; // RecordProfile::conditionKind64
    };
    ConditionParts DisplayParts();
    ConditionParts OperationParts();
    static void SerializeCondition(CArchive& ar, const ConditionParts& condition);
    static uint32_t ConditionSize(const ConditionParts& condition);
    static uint32_t StoredConditionSize(const ConditionParts& condition);
    static void ConditionFromEditor(const ConditionParts& condition, int32_t& conditionId,
                                    const TriggerConditionSetting& setting, const ConditionTrigger& trigger);
    static void ConditionToEditor(const ConditionParts& condition, TriggerConditionSetting& setting,
                                  const ConditionTrigger& trigger);
    static void ExpressionToEditor(const ConditionParts& condition, TriggerConditionSetting& setting,
                                   const ConditionTrigger& trigger);
    static bool CheckAndCommit(const CString& text, TriggerConditionSetting& setting,
                               const ConditionTrigger& trigger, uint32_t addressHandle);
    BOOL WriteCsvCondition(const ScreenObjectRecord& editorRecord, CCsvFile& csv,
                           const ConditionTrigger& trigger);
    BOOL ReadCsvCondition(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv,
                          const ConditionTrigger& trigger);
    BOOL TakeCsvConditionType(PartsRecord& part, const CString& typeText, int column, CCsvFile& csv,
                              const ConditionTrigger& trigger, int& type);
    BOOL TakeCsvConditionText(PartsRecord& part, int type, const CString& text, int column, CCsvFile& csv,
                              const ConditionTrigger& trigger);
    static BOOL RefuseField(CCsvFile& csv, int column, int errorId);
    BOOL WriteCsvColourSet(CCsvFile& csv, PartsRecord& part, bool second, const UINT labels[3]);
    BOOL ReadCsvColourSet(CCsvFile& csv, PartsRecord& part, bool second, const UINT labels[3], int& column,
                          int patternErrorId);
    BOOL ReadCsvDesignNames(PartsRecord& part, int& column, CCsvFile& csv);
    void AddConditionCrossRefs(const ConditionParts& condition, const ConditionTrigger& trigger,
                               CCrossRefRegistry& collector);
    BOOL AddConditionReference(const ConditionBlock& condition, CCrossRefRegistry& registry) const;
    static void CollectConditionTags(const ConditionParts& condition, int32_t conditionId,
                                     const ConditionTrigger& trigger, CUsedTagSet& usedTags);

protected:
    // A part the screen file cannot hold: the message text of the id is shown with the part's name
    // and the save is refused (CArchiveException).
    [[noreturn]] void RefuseRecord(int messageId) const;
    // the first step of every level's numbering and reset
    void ObjectNumberStep();
    static void ResetSharedCounters();
    static int32_t NextCount(int32_t& counter) { return ++counter; }
    // The number a part's head carries, after ObjectNumberStep: its family's next number, or the common
    // number where the format's heads carry that (RecordProfile::headsCarryCommonNumber).
    uint16_t NextHeadNumber(int32_t& familyCounter) const;
    // the steps both part families share
    static void SerializePartHeader(CArchive& ar, PartFamilyHeader& header);
    void NumberPart(PartFamilyHeader& header);
    static void ResetPartNumbers();
    void SetAnchorFromEntry(const ObjectIndexEntry& entry);
    void PartToEditor(ScreenObjectRecord& editorRecord) const;
    void PartFromEditor(const ScreenObjectRecord& editorRecord);
    // The index entry of a part family record: its family half, then its class half.
    static void FillFamilyIndexEntry(ObjectIndexEntry& entry, const BlockHeader& familyHeader,
                                     const int32_t anchor[2], uint32_t position, uint8_t kindTag,
                                     uint16_t kindNumber, uint32_t kindBlockPosition);

    static int32_t s_ObjectCounter;
    static std::array<int32_t, kSharedCounters> s_SharedCounters;
    static int32_t s_FamilyCounter; // one count over every record of both part families
};

#pragma pack(pop)
