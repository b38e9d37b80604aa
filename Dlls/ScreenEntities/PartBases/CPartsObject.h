// The base of every part: a rectangular figure with a data record of its kind. The part classes own
// their record and implement the root operations with the services here, which all take the record
// they work on: kind texts, default names and serials, the common query and update, the list-number
// filter, the bookkeeping of every number a part refers to in another component, designs and their
// margins, state texts and fonts, device addresses and trigger conditions, and the overlay labels.
// Services that send to another component answer 0 (and change nothing) when its slot is empty.
//
// The part classes' operations go by other names in their descriptions; position by position in the
// virtual table they are these:
//   CheckObject = Notify (code 171)            CopyWithIncrement = RefreshFromRecord
//   CanRestoreState = CheckReferences          EditSecurity = EditListNumbers
//   ReleaseObjectNumbers = OnPropertiesCancelled
//   SetDisplayedState = SetValueAndTarget      TakeOverSettings = ApplyRecordSettings
//   RemapAddresses = CollectReferences         display / operation security group = ListNumber1 / 2
//   ViewScaleRecord = EditorViewOptions        ObjectCheckRecord = ObjectListsRecord
//   ObjectInfoRecord = ObjectTextRecord        GetDefaultFont / SetDefaultFont = GetDefaultFontNumber /
//                                              AnnounceFontNumber
//   MoveAddressUse = SwapAddressReference      MoveDesignReferences = ApplyDesignChange
//   RegisterSecurityGroup = AddListNumberReferences, MoveSecurityGroup = SwapListNumberReferences
//   IsShownByFilter = PassesListFilter         FitToDesign = ApplyMinimumSize
//   ValidateAddress = IncrementAddress         IncrementAddress = StepStation
//   ValidateConditionAddress = IncrementConditionAddress
//   RefreshAddressReferences = Recalculate     RefreshScriptReferences = Prepare
//   RefreshMessageReferences = Validate
// Where a slot holds another contract (SetState, GetName, GetMinimumSize), the other operation comes
// after GetMinimumSize: SelectStartPage and GetComment.
#pragma once
#include <cstdint>
#include <type_traits>

#include "Figures/CFigureEntity.h"
#include "CMap.h"
#include "PartBases/PartFields.h"

class CStringArray;
class FigureTextRecord;
class ObjectTextRecord;
class PackedAddressMap;
class ObjectListsRecord;

// The uses of an address that the object check enters into the check record's maps.
constexpr int ADDRESS_USE_READ = 1;
constexpr int ADDRESS_USE_WRITTEN = 2;
struct EditorViewOptions;

// Old to new address handles; the bucket of a handle is handle / 16 modulo the table size.
using AddressHandleMap = CMap<uint32_t, uint32_t, uint32_t, uint32_t>;

// The increments for pasted and duplicated parts, as the core keeps them (0 when not enabled).
struct IncrementSettings
{
    int32_t m_Enabled = 0;
    int32_t m_AddressIncrement = 0;
    int32_t m_StationIncrement = 0;
};

// The two maps of an address collection: word mode and exact mode, 17 buckets, blocks of 10.
struct AddressCollection;

class CPartsObject : public CFigureEntity
{
public:
    // construction
    CPartsObject() = default;

    // overridables at this level: a part is never mirrored or rotated
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    // Replaces every address handle the part holds by the map's handle for it; nonzero when one was.
    virtual int CollectReferences(AddressHandleMap* handles) = 0;
    // Steps the station of the single address of the record's trigger condition 1 (2).
    virtual int IncrementTrigger1Addresses(PartsRecord* record, IncrementSettings settings);
    virtual int IncrementTrigger2Addresses(PartsRecord* record, IncrementSettings settings);
    // Takes a whole record of the part's kind.
    virtual int ApplyKindSettings(DataRecord* record) = 0;
    // Update code 95: takes the fields of the part's group record view, with the references they
    // name; the other fields stay the part's own.
    virtual int TakeGroupView(const PartsRecord& view);

    // kinds, names and numbers
    static int GetKindDisplayText(int typeCode, CString* out);
    static int AssignDefaultName(PartsRecord& record);
    static int TakeObjectSerial(PartsRecord& record);
    static int ReleaseKindNumber(const PartsRecord& record);
    static int ReleaseObjectSerial();
    static int ReadIncrementSettings(IncrementSettings* out);
    // 16-bit device words of a numeric data type: 0, 1, 4 one; 2, 3, 5, 6 two; others 0.
    static int GetDataTypeWordCount(int dataType);

    // the common query and update
    int QueryPartInfo(PartsRecord& record, int code, void* data);
    int UpdatePartFromRecord(PartsRecord& record, int code, void* data);
    int FillGroupView(const PartsRecord& record, void* data);
    // With a library design, the rectangle is held to the design margins (code 40 or 93).
    int ApplyMinimumSize(PartsRecord& record, int code);

    // list numbers
    static int IsVisibleInListFilter(const int16_t* filter, int32_t listNumber);
    // Step 1 of every drawing and hit test: false when the view's list filter hides the part.
    static bool PassesListFilter(const EditorViewOptions& view, PartsRecord& record);
    // Query code 164: the record's extended-settings flag (the comment page's check box).
    static int AnswerExtendedSettings(const PartsRecord& record, void* data);
    static CString* GetListNumberText(CString* out, int32_t listNumber, uint32_t ownerScreenKey);

    // references: 0 is no reference and answers 1 without sending
    static int AddAddressReference(uint32_t handle, const PartsRecord& record);
    static int ReleaseAddressReference(uint32_t handle, const PartsRecord& record);
    static int SwapAddressReference(uint32_t oldHandle, const PartsRecord& oldRecord, uint32_t newHandle,
                                    const PartsRecord& newRecord);
    // The message and script adds store the number the manager answers back into the record and the
    // number.
    static int AddMessageReference(int32_t* number, PartsRecord& record);
    static int ReleaseMessageReference(int32_t number, const PartsRecord& record);
    static int SwapMessageReference(int32_t oldNumber, const PartsRecord& oldRecord, int32_t* newNumber,
                                    PartsRecord& newRecord);
    // While the message manager renumbers imported messages, a number takes its new value.
    static void MapImportedMessageNumber(int32_t* number);
    static int AddScriptReference(PartsRecord& record);
    static int ReleaseScriptReference(const PartsRecord& record);
    static int SwapScriptReference(const PartsRecord& oldRecord, PartsRecord& newRecord);
    static int AddListNumberReferences(PartsRecord& record);
    static int ReleaseListNumberReferences(PartsRecord& record);
    static int SwapListNumberReferences(PartsRecord& oldRecord, PartsRecord& newRecord);
    // Both state messages, on first; only while the texts come from the message library.
    static int AddStateMessages(PartsRecord& record, const PartStateTexts& texts);
    static int ReleaseStateMessages(PartsRecord& record, const PartStateTexts& texts);
    static int SwapStateMessages(PartsRecord& oldRecord, const PartStateTexts& oldTexts, PartsRecord& newRecord,
                                 const PartStateTexts& newTexts);
    // The swaps of a record change in their order (trigger conditions, state messages, list numbers);
    // when one fails, those already done are swapped back and the answer is 0.
    static int SwapRecordReferences(PartsRecord& oldRecord, const PartStateTexts& oldTexts, PartsRecord& newRecord,
                                    const PartStateTexts& newTexts);

    // designs
    int DrawPartDesign(CDC* dc, const EditorViewOptions& view, const PartsRecord& record);
    int DrawPlainFrame(CDC* dc, const EditorViewOptions& view, const PartsRecord& record);
    static int DrawDesignFrame(CDC* dc, const EditorViewOptions& view, const PartsRecord& record);
    // The design of a part placed as a whole design (an alarm display, a video display): drawn as the
    // part design, or, where the design has no layout kept for the part, whole into the part's rectangle.
    int DrawWholeDesign(CDC* dc, const EditorViewOptions& view, const PartsRecord& record);
    static int LayoutDesignRect(const EditorViewOptions& view, const PartsRecord& record, RECT* out);
    static SIZE* GetDesignMargins(SIZE* out, const PartsRecord& record);
    int ResizeWithMargins(PartsRecord& record, const FigureRecord& target, int handle);
    int DrawResizePreviewWithMargins(CDC* dc, const EditorViewOptions& view, const PartsRecord& record,
                                     const FigureRecord& target, int handle);
    static int ApplyDesignChange(PartsRecord& current, PartsRecord& next);
    static int RegisterDesignReferences(PartsRecord& record);
    static int ReleaseDesignReferences(PartsRecord& record);
    static int CheckDesignPictures(const PartsRecord& record);
    static int AddDesignUse(const PartsRecord& record, int32_t designNumber);
    static int ReleaseDesignUse(const PartsRecord& record, int32_t designNumber);
    static void ResetDesign(PartsRecord& record);
    static void ResetDesignFromPreset(PartsRecord& record);
    static int StoreKindDefaults(PartsRecord& record);
    static int SyncKindDefaults(PartsRecord& record);
    // Mode 1 takes the kind's defaults into the record itself; mode 159 only their text settings,
    // asked on a copy of the record's own kind, since the service window fills a whole record of the
    // kind. Any other mode answers 0.
    template <class KindRecord> static int TakeKindDefaults(KindRecord& record, int mode)
    {
        if (mode != CREATION_NAMED)
            return TakePlacedKindDefaults(record, mode);
        KindRecord copy(record);
        const int answer = RequestKindDefaults(copy);
        TakeKindTextSettings(record, copy);
        if constexpr (std::is_base_of<ButtonPartsRecord, KindRecord>::value)
        {
            record.m_ButtonColour = copy.m_ButtonColour;
            record.m_OnStateColour = copy.m_OnStateColour;
        }
        return answer;
    }
    static int ImportDesignPictures(PartsRecord& record);
    // One picture file of the configuration folder in the library: its number, or 0 when refused.
    // The rectangle takes the size of the picture of the on-state design.
    static void SizeFromDesignPicture(PartsRecord& record);
    static int32_t ImportLibraryPicture(const CString& configFolder, const CString& fileName);
    // The service window's kind defaults for the record's type code, written into the record.
    static int RequestKindDefaults(PartsRecord& record);

    // state texts and fonts
    // Draws the on or off state's text; the part class says which state it shows.
    int DrawStateText(CDC* dc, const EditorViewOptions& view, PartsRecord& record, const PartStateTexts& texts,
                      BOOL onState);
    static void FitStateFonts(CDC* dc, PartsRecord& record, const PartStateTexts& texts);
    // The text magnifications that let the longest line of any of the texts fit the part's room, in
    // a panel font of the given character width (0: the default width).
    static void FitPanelMagnification(PartsRecord& record, const CString* const* texts, int count, int charWidth);
    // The character width of the record's own panel font; 0 when the font manager does not say.
    static int PanelFontWidth(PartsRecord& record);
    // Fits one font so that the longest of the lines fits W x H: the height search stops at the first
    // trial that no longer fits either way and never goes past the frame height.
    static void FitFontToFrame(CDC* dc, FontRecord& font, const CStringArray& lines, int width, int height);
    // The same for the message texts of both states, in every language, handed back to the message
    // manager; a message in a panel font fits the part's text magnifications instead.
    static int FitStateMessageFonts(CDC* dc, PartsRecord& record, const PartStateTexts& texts);
    // The same for any messages of a part, into a room of width x height.
    static int FitMessageFonts(CDC* dc, PartsRecord& record, const int32_t* numbers, int count, int width,
                               int height);
    static void MeasureStateText(CDC* dc, PartsRecord& record, const PartStateTexts& texts);
    int IsTextRefitRequested(int* out);
    // The font dialog of a message with a font of its own; 1 when a new font went back to the message.
    static int EditStateMessageFont(int32_t messageNumber, void* unused);
    static int ChooseStateMessage(int32_t* messageNumber, const PartsRecord& record);
    static int MessageHasOwnFont(int32_t messageNumber, const PartsRecord& record);

    // device addresses and trigger conditions
    static CString* GetAddressText(CString* out, uint32_t handle);
    static CString* GetTagCommentText(CString* out, uint32_t handle);
    static CString* GetTriggerActionText(CString* out, TriggerConditionSetting& triggers, int trigger);
    static CString* GetTriggerConditionText(CString* out, TriggerConditionSetting& triggers, int trigger);
    static int IncrementAddress(uint32_t handle, int32_t addressIncrement);
    static int IncrementConditionAddress(uint32_t conditionNumber, int trigger, int32_t addressIncrement);
    static int StepStation(uint32_t* handle, const IncrementSettings& settings);
    static int AddConditionAddressReferences(uint32_t conditionNumber, int trigger, const PartsRecord& record);
    static int ReleaseConditionAddressReferences(uint32_t conditionNumber, int trigger, const PartsRecord& record);
    static int RemapHandle(uint32_t* handle, const AddressHandleMap& handles);
    // Whether the address lies on one of the panel's own devices (device numbers 1 to 111).
    static bool IsPanelDeviceAddress(uint32_t handle);
    static int RemapConditionHandles(PartsRecord& record, int trigger, const AddressHandleMap& handles);
    // Enters a used address (mode 1 read, 2 written) of wordCount words into the two maps: a screen's
    // collection, or the object check's record.
    static int CollectAddress(const uint32_t* handle, int mode, AddressCollection& collection, int wordCount);
    static int CollectAddress(const uint32_t* handle, int mode, ObjectListsRecord& check, int wordCount);
    static int CollectAddress(const uint32_t* handle, int mode, PackedAddressMap& wordMap, PackedAddressMap& exactMap,
                              int wordCount);
    static int CollectConditionAddresses(uint32_t conditionNumber, int trigger, AddressCollection& collection);
    static int CollectConditionAddresses(uint32_t conditionNumber, int trigger, ObjectListsRecord& check);
    static int CollectConditionAddresses(uint32_t conditionNumber, int trigger, PackedAddressMap& wordMap,
                                         PackedAddressMap& exactMap);

    // the object check of the project check
    // 0, or an address handle that the device manager reports as foreign: an address the part cannot
    // use.
    static bool IsUnusableAddress(uint32_t value);
    // 0, no condition. The number is the trigger-condition library's, not an address handle: the device
    // manager's foreign addresses say nothing of it, and a number equal to one of their handles is a
    // sound condition all the same.
    static bool IsUnusableCondition(uint32_t number) { return number == 0; }
    // A problem counted: the counter adds 1, the part's problem flag is set, and the counter's first
    // problem names the part in the check record.
    static void CountCheckProblem(uint32_t& counter, ObjectListsRecord& check, int32_t& problem, const CString& name);
    // An address the part uses: an unusable one counts as an address problem, a sound one is entered
    // into the check record's maps with its use (ADDRESS_USE_READ, ADDRESS_USE_WRITTEN) and word count.
    // Without askDevices only 0 is unusable. True when the address was sound.
    static bool CheckAddressUse(uint32_t handle, int use, int wordCount, ObjectListsRecord& check, int32_t& problem,
                                const CString& name, bool askDevices = true);
    // A trigger condition the part uses: an unusable number counts into the counter given, the
    // addresses of a sound one are entered as read.
    static void CheckConditionUse(uint32_t number, int trigger, uint32_t& counter, ObjectListsRecord& check,
                                  int32_t& problem, const CString& name);
    // The target and source of a bit operation: the target is written (and read back by operation
    // kind 4 on a panel device); kind 5 reads the source's words from a panel device.
    static void CheckBitOperationAddresses(uint32_t target, uint32_t source, int32_t operationKind, int sourceWords,
                                           ObjectListsRecord& check, int32_t& problem, const CString& name,
                                           bool askDevices = true);
    // The words a word operation touches at each address: the data type's, times the repeat count of
    // operation kinds 0 and 5 while the extended settings are on.
    static int WordOperationWordCount(int32_t dataType, int32_t operationKind, bool extended, int32_t kind0Repeats,
                                      int32_t kind5Repeats);

    // overlay labels, drawn at the unzoomed rectangle; the stacking ones move its top below the label
    static int DrawNameAndAddressLabels(CDC* dc, const EditorViewOptions& view, PartsRecord& record, RECT* rect,
                                        uint32_t numberOrHandle, BOOL numberFlag);
    static int DrawTriggerTextLabel(CDC* dc, const EditorViewOptions& view, PartsRecord& record, RECT* rect,
                                    int trigger);
    int DrawListNumberLabel(CDC* dc, const EditorViewOptions& view, RECT* rect, int32_t listNumber);
    static int DrawInputOrderLabel(CDC* dc, const EditorViewOptions& view, RECT* rect, int number);

    // attributes
    int32_t m_RefitPending = 0;   // 1 when the rectangle changed since the text was last drawn
    uint32_t m_OwnerScreenKey = 0; // refreshed each time the design is drawn

private:
    static int TakePlacedKindDefaults(PartsRecord& record, int mode);
    static void TakeKindTextSettings(PartsRecord& record, PartsRecord& defaults);
    static int IncrementTriggerAddresses(PartsRecord* record, int trigger, const IncrementSettings& settings);
};
