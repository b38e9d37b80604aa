// The alarm list display (type code 513): on the panel the active alarms, one message a row, taken
// from the project's alarm-log channel table or from the part's own alarm words (bit k of word a is
// message first + 16 a + k). The editor draws the design, a dotted outline of the list area, the
// separator lines between rows and the first message the list can show as a sample. Its address
// set, used alike by register, release, move, remap and check, is the write address and, while the
// part keeps its own alarm words, each word's address.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"

namespace AlarmListFields
{
using namespace PartEditorFields;
inline uint32_t& AlarmSource(AlarmListDisplayRecord& r) { return r.SourceMode(); }
inline uint32_t& ListForm(AlarmListDisplayRecord& r) { return r.Mode6805(); }
inline uint32_t& WriteAddressFlag(AlarmListDisplayRecord& r) { return r.TriggerFlag(); }
inline uint32_t& WriteAddress(AlarmListDisplayRecord& r) { return r.TriggerAddressHandle(); }
inline uint32_t& SeparatorLinesFlag(AlarmListDisplayRecord& r) { return r.OptionalColourFlag(); }
inline uint32_t& LineColour(AlarmListDisplayRecord& r) { return r.OptionalColour(); }
inline uint32_t& OwnTextColourFlag(AlarmListDisplayRecord& r) { return r.TextColourFlag(); }
inline uint32_t& OwnTextColour(AlarmListDisplayRecord& r) { return r.TextColour(); }
inline uint8_t& AlarmWordCount(AlarmListDisplayRecord& r) { return r.ValueBlockCount(); }
inline int16_t& FirstMessageNumber(AlarmListDisplayRecord& r) { return reinterpret_cast<int16_t&>(r.m_FirstMessageNumber); }
inline int16_t& RowHeight(AlarmListDisplayRecord& r) { return reinterpret_cast<int16_t&>(r.m_RowHeight); }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
inline uint32_t& FontStyle(PartsRecord& r) { return r.TextAttribute(); }
} // namespace AlarmListFields

// The alarm sources.
constexpr uint32_t ALARMS_FROM_CHANNEL_TABLE = 0;
constexpr uint32_t ALARMS_FROM_OWN_WORDS = 1;

class CAlarmListDisplay : public CRecordPart<AlarmListDisplayRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CAlarmListDisplay() = default;
    CAlarmListDisplay(int mode, const AlarmListDisplayRecord& record);

    // The steps of drawing: the message shown as a sample (0: none), its longest line in bytes, and
    // the list area in device pixels (right 0 when there is no sample).
    int32_t GetSampleMessageNumber();
    int GetLongestSampleLine();
    RECT GetListArea(const EditorViewOptions& view);
    // The alarm words the record both counts and holds.
    int UsedAlarmWords();

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;

protected:
    PartAddressSet AddressSet(AlarmListDisplayRecord& record) override;
    // A copy advances the write address alone; the alarm words keep theirs.
    PartAddressSet CopiedAddressSet(AlarmListDisplayRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void MoveKindReferences(AlarmListDisplayRecord& oldRecord, AlarmListDisplayRecord& newRecord) override;
    bool TakesObjectSerial() const override { return false; }
    void TakeNamedKindDefaults(AlarmListDisplayRecord& record) override;
    // The sheet offers the display group alone.
    void PrepareEditedCopy(AlarmListDisplayRecord& edited) override { edited.m_MultiObjectFlag = 1; }

private:
    static int UsedAlarmWords(AlarmListDisplayRecord& record);
    static int ChangeMessageUses(AlarmListDisplayRecord& record, bool add);
    bool LayoutListLayer(RECT* layer);
    void DrawSeparatorLines(CDC* dc, const EditorViewOptions& view);
    void DrawSampleText(CDC* dc, const EditorViewOptions& view);
    void DrawLabelsBelow(CDC* dc, const EditorViewOptions& view);
};
