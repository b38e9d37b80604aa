/*
 * Decides which differences between an object loaded by an older format and the same object read
 * back after conversion to the current format are expected ones. A table of rules, chosen by the
 * first record's type code, looks at the values of the two records and yields texts that describe
 * the expected differences. Unexplained strikes these texts from a comparison's list, so what
 * remains has no rule behind it. Matching is by equal text, so a rule must spell a difference,
 * with its values, just as the comparison does. A second, smaller table does the like for two
 * screen counters: it gives the amount by which the converted count must exceed the rebuilt one.
 */
#include "ConversionFieldRules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "EditorRecordFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "SlotTable.h"

namespace ConversionFieldRules
{
namespace
{
using EditorRecordFields::MemberBytes;

// A colour as the current format stores it, a colour number of the project database, and reads it
// back; a pattern as it stores it, the core's pattern index, and reads it back.
uint32_t AsColourNumber(uint32_t colour)
{
    // Callers compare the result with the argument: where the two differ, the colour does not
    // survive being stored as a number, and the value returned here is the one the converted
    // record is expected to show.
    return ColourValueOf(ColourNumberOf(colour), colour);
}
uint32_t AsPatternIndex(uint32_t pattern)
{
    // The first message takes the address of the code, so the pattern needs a signed variable of
    // its own; the second message takes the index by value. The index starts at 0 and the way back
    // starts at the index, so the result is defined even where a message writes nothing.
    auto code = static_cast<int32_t>(pattern);
    int32_t index = 0;
    SendToSlot(SLOT_CORE, WM_CORE_CODE_TO_INDEX, reinterpret_cast<WPARAM>(&code), reinterpret_cast<LPARAM>(&index));
    int32_t back = index;
    SendToSlot(SLOT_CORE, WM_CORE_INDEX_TO_CODE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&back));
    return static_cast<uint32_t>(back);
}

// Names the parts of one lamp state that change on the trip through a colour number or pattern
// index. The texts carry the state's name but no values, and each ends in the separator "; " at
// which Unexplained cuts. A state whose three values survive the trip gives an empty string, so it
// excuses nothing.
std::string StateNumbers(const std::string& name, const LampStateRecord& state)
{
    std::string texts;
    if (AsColourNumber(state.m_Colour1) != state.m_Colour1)
        texts += name + " colour 1; ";
    if (AsColourNumber(state.m_Colour2) != state.m_Colour2)
        texts += name + " colour 2; ";
    if (AsPatternIndex(state.m_Pattern) != state.m_Pattern)
        texts += name + " pattern; ";
    return texts;
}

// Whether the chart's pen differs between the two records only where a word of 16 bits with its top bit
// set is read sign-extended by the one and unsigned by the other.
bool SignExtendedPen(TrendChartRecord& by410, TrendChartRecord& byCurrent, int pen)
{
    // The pen has to exist in both records; with one pen in either record, pen 1 gives false and
    // its difference stays unexplained.
    if (pen >= by410.m_Pens.GetSize() || pen >= byCurrent.m_Pens.GetSize())
        return false;
    const std::array<uint32_t, 5>& older = by410.m_Pens[pen].m_field1;
    const std::array<uint32_t, 5>& current = byCurrent.m_Pens[pen].m_field1;
    bool differs = false;
    // The five words are judged together, because the caller's text names the whole pen without
    // values: one word that differs for another reason makes the answer false for the pen.
    for (size_t i = 0; i < older.size(); ++i)
    {
        if (older[i] == current[i])
            continue;
        // The current word must fit in 16 bits and the older one must be its sign extension:
        // 0xFFF0 (65520) becomes -16, stored as 0xFFFFFFF0. A current word below 0x8000 extends to
        // itself, so a differing older word is then no case of sign extension and the pen is
        // refused.
        if (current[i] > 0xFFFFu || older[i] != static_cast<uint32_t>(static_cast<int16_t>(current[i])))
            return false;
        differs = true;
    }
    // Two equal pens give false, since there is no difference to keep apart.
    return differs;
}

// Passing one edge is enough, and a corner exactly on the edge is still inside: on a screen 320
// wide, a right of 320 is not beyond and 321 is.
bool Beyond(int32_t right, int32_t bottom, const StoredScreen& screen)
{
    return right > screen.width || bottom > screen.height;
}

// A design kind the older load leaves unset (-1) and the current format reads as the library's (0), with
// the pending-snap word that the screen-object library clears when it snaps such a part's origin.
std::string UnsetDesignKindReadAsLibrary(const FigureRecord& older, const FigureRecord& byCurrent)
{
    // Both casts are unchecked, so a rule that uses this function may list only kinds whose
    // records derive from PartsRecord.
    const auto& a = static_cast<const PartsRecord&>(older);
    if (a.m_AppearanceMode != -1 || static_cast<const PartsRecord&>(byCurrent).m_AppearanceMode != 0)
        return std::string();
    // The pending-snap word is kept apart only together with the design kind, and only for -1
    // against 0. If it changes while the design kind does not, the early return above has already
    // given an empty text and the change stays in the comparison's list.
    const bool snapped = a.m_SnapPending == -1 && byCurrent.m_SnapPending == 0;
    return (snapped ? MemberBytes(older, a.m_SnapPending, -1, 0) : std::string()) +
           MemberBytes(older, a.m_AppearanceMode, -1, 0);
}

// The cast is unchecked: the type codes listed in a rule are what guarantees that the record is of
// the type asked for. Since it also removes const, a rule must only read through the reference it
// gets.
template <class Record> Record& As(const FigureRecord& record)
{
    // some of the records' accessors are not const
    return const_cast<Record&>(static_cast<const Record&>(record));
}
} // namespace

// One rule a block: its name, its reason, the kinds it holds for and the texts of the fields it keeps
// apart, in the comparison's order within the rule.
const std::vector<Rule>& Rules()
{
    // Built once, at the first call, and shared afterwards. An entry says in its name and reason
    // which format it is about, but nothing in the selection tests the format: a rule runs on a
    // record of any older format whose kind it lists, so the value tests inside it must keep it
    // quiet where it does not apply. Rules that describe the same member, such as the two
    // operation condition rules, list separate kinds, so one record does not get the same text
    // twice.
    static const std::vector<Rule> kRules = {
        {"button operation condition",
         "format 4.10 stores no operation condition for a button (nor for a multi button's first member): its "
         "marker keeps the editor's default, where the current format sets it from its own empty block",
         {501, 502, 503, 504, 526, 535, 538},
         [](const FigureRecord& by410, const FigureRecord&) {
             // Neither record's marker is tested here. The text always says -1 against 66, so it
             // excuses the marker only where the comparison reports that very pair; otherwise it
             // matches nothing and has no effect.
             const TriggerConditionSetting& trigger = As<PartsRecord>(by410).m_Trigger;
             return MemberBytes(by410, trigger.m_SecondMarker, -1, 66);
         }},
        {"part operation condition of format 2.00",
         "format 2.00 stores no operation condition for the selector switch, the numeric and character inputs, "
         "the message switch, the lamp and the potentiometer: the editor's defaults stay, where the current "
         "format takes them from its own empty block",
         {505, 506, 507, 508, 509, 512},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const TriggerConditionSetting& older = As<PartsRecord>(by200).m_Trigger;
             const TriggerConditionSetting& current = As<PartsRecord>(byCurrent).m_Trigger;
             // Both sides are tested: a marker that the older load did set, or a converted one
             // other than 66, gives no text and so remains a real difference.
             if (older.m_SecondMarker != -1 || current.m_SecondMarker != 66)
                 return std::string();
             return MemberBytes(by200, older.m_SecondMarker, -1, 66);
         }},
        {"display condition marker of the formats 2.00 to 2.30",
         "formats 2.00 to 2.30 store no display condition for most parts: the older load leaves the editor's "
         "marker (-1), where the current format's load marks the display condition as the trigger page does (0)",
         {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521,
          522, 523, 524, 526, 530, 531, 534, 535, 536, 543},
         [](const FigureRecord& older, const FigureRecord& byCurrent) {
             const TriggerConditionSetting& a = As<PartsRecord>(older).m_Trigger;
             // The rule covers one direction only, -1 in the older record against 0 in the
             // converted one. A marker lost by the conversion, say 0 against -1, still shows up as
             // unexplained.
             if (a.m_FirstMarker != -1 || As<PartsRecord>(byCurrent).m_Trigger.m_FirstMarker != 0)
                 return std::string();
             return MemberBytes(older, a.m_FirstMarker, -1, 0);
         }},
        {"address trigger data type of format 2.20",
         "a format-2.20 selector switch, input or potentiometer gives its address trigger the data type of its "
         "condition code; the current format's display condition keeps a data type for an expression alone, so "
         "the converted address trigger reads none (-1)",
         {505, 506, 507, 508},
         [](const FigureRecord& by220, const FigureRecord& byCurrent) {
             const TriggerConditionSetting& older = As<PartsRecord>(by220).m_Trigger;
             // Kinds 1, 2, 4 and 5 count as address triggers here; with another kind, such as 3, a
             // lost data type is not excused.
             const bool addressKind = older.m_ConditionKind == 1 || older.m_ConditionKind == 2 ||
                                      older.m_ConditionKind == 4 || older.m_ConditionKind == 5;
             // The older data type may be any value but -1, and the converted one must be exactly
             // -1. A type that changed into another type is therefore reported, while one that was
             // dropped is kept apart.
             if (!addressKind || older.m_ModeWord == -1 || As<PartsRecord>(byCurrent).m_Trigger.m_ModeWord != -1)
                 return std::string();
             return MemberBytes(by220, older.m_ModeWord, older.m_ModeWord, -1);
         }},
        {"running object numbers of format 2.00",
         "the format-2.00 library numbers its buttons as it loads them, from a counter it never resets, so a "
         "load's numbers are its own; the current format keeps no button's number and reads 0",
         {501, 502, 503, 504},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const uint32_t serial = As<PartsRecord>(by200).m_ObjectSerial;
             // The serial itself differs from load to load and cannot be foretold, so the rule
             // asks only that the older one is not 0 and the converted one is 0, and puts the
             // number found into the text.
             if (serial == 0 || As<PartsRecord>(byCurrent).m_ObjectSerial != 0)
                 return std::string();
             return MemberBytes(by200, As<PartsRecord>(by200).m_ObjectSerial, serial, 0u);
         }},
        {"command address of format 2.00",
         "a format-2.00 command and timer, and a lamp, which stands on the command base, keep their device "
         "address as the part's own address and build their condition from it; the current format keeps a "
         "command's address, and that of a lamp of no address mode, in its condition alone (the condition is "
         "compared by its text), so the converted part's own address reads back as none",
         {521, 522, 523, 524, 509},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const uint32_t handle = As<PartsRecord>(by200).m_ReferenceHandle;
             // Any older address will do, but the converted part must hold none: an address that
             // came back as a different one is not excused.
             if (handle == 0 || As<PartsRecord>(byCurrent).m_ReferenceHandle != 0)
                 return std::string();
             return MemberBytes(by200, As<PartsRecord>(by200).m_ReferenceHandle, handle, 0u);
         }},
        {"command operation kind of format 2.00",
         "the format-2.00 command base sets the operation kind to -1 (none); the current format stores none "
         "for a bit or word command, whose new record holds 0",
         {521, 522},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const int32_t older = As<PartsRecord>(by200).m_OperationKind;
             // Exactly -1 against 0 is accepted; a real operation kind that reads back as 0 would
             // be a loss and stays in the list.
             if (older != -1 || As<PartsRecord>(byCurrent).m_OperationKind != 0)
                 return std::string();
             return MemberBytes(by200, As<PartsRecord>(by200).m_OperationKind, -1, 0);
         }},
        {"selector switch running number of format 2.00",
         "the format-2.00 library numbers its selector switches from a counter of their own that it never "
         "resets; the current format keeps the number the conversion's load gave, and every later 2.00 load "
         "numbers on from where the last one stopped, so the 2.00 side's number is the greater",
         {505},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const uint32_t older = As<PartsRecord>(by200).m_ObjectSerial;
             const uint32_t current = As<PartsRecord>(byCurrent).m_ObjectSerial;
             // This relies on the order of the loads: the conversion's own load has to come before
             // the load compared here. If the conversion's load gave 3 and the later one gives 7,
             // 7 > 3 is kept apart. A converted number greater than the older one gives no text
             // and stays unexplained.
             return older > current ? MemberBytes(by200, As<PartsRecord>(by200).m_ObjectSerial, older, current)
                                    : std::string();
         }},
        {"selector switch font of format 2.00",
         "a format-2.00 selector switch names no font, so its font number stays 0, which is no font of the "
         "font manager; the current format stores the font's type and reads back the first font of that "
         "type, 1",
         {505},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             // The pair is fixed at 0 and 1: a converted switch that names any other font, or an
             // older one that already had a font, is reported.
             if (As<PartsRecord>(by200).m_FontNumber != 0u || As<PartsRecord>(byCurrent).m_FontNumber != 1u)
                 return std::string();
             return MemberBytes(by200, As<PartsRecord>(by200).m_FontNumber, 0u, 1u);
         }},
        {"character input second option of format 2.00",
         "format 2.00 stores no second option for the character input, which keeps the editor's -1 (not "
         "set); the current format keeps the option in one bit and reads an unset one back as 0",
         {508},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const int32_t& older = ChrInputFields::Option2(As<ChrInputRecord>(by200));
             // Only an unset option that reads back as 0 is covered; an option that was set, 0 or
             // 1, must come back unchanged.
             if (older != -1 || ChrInputFields::Option2(As<ChrInputRecord>(byCurrent)) != 0)
                 return std::string();
             return MemberBytes(by200, older, -1, 0);
         }},
        {"numeric display second colour of format 2.00",
         "a format-2.00 numeric display's colour block holds a second colour; the current format's colour "
         "block repeats the text colour and stores no second colour, so the converted display has the new "
         "record's 0xFF0000",
         {515},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             constexpr uint32_t kNewRecords = 0xFF0000u;
             // Taken by reference, so that MemberBytes below is given the record's own member
             // together with the two values, not a copy of it.
             const uint32_t& older = As<DataPartsRecord>(by200).m_SecondColour;
             // An older colour that already equals 0xFF0000 is no difference, and a converted
             // colour other than 0xFF0000 is not the new record's, so neither gives a text.
             if (older == kNewRecords || As<DataPartsRecord>(byCurrent).m_SecondColour != kNewRecords)
                 return std::string();
             return MemberBytes(by200, older, older, kNewRecords);
         }},
        {"trend chart scale maximum of format 2.00",
         "format 2.00 converts the chart's upper value as an unsigned 32-bit number; the current format stores "
         "the scale in a signed 32-bit value, so an upper value of 2^31 or more comes back 2^32 lower",
         {517},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const double older = As<TrendChartRecord>(by200).m_ScaleMaximum;
             const double current = As<TrendChartRecord>(byCurrent).m_ScaleMaximum;
             constexpr double kWrap = 4294967296.0;
             // The older maximum must lie from 2^31 up to but not including 2^32, and the
             // converted one must be lower by exactly 2^32: 3000000000 comes back as -1294967296.
             // The exact comparison of doubles is sound here because a double holds every 32-bit
             // whole number without rounding.
             if (older < kWrap / 2 || older >= kWrap || current != older - kWrap)
                 return std::string();
             return MemberBytes(by200, As<TrendChartRecord>(by200).m_ScaleMaximum, older, current);
         }},
        {"button text position of format 2.00",
         "a format-2.00 button or lamp takes the fixed text position 8 across and 5 down, which the current "
         "format's alignment bits (three choices each way) cannot hold: the converted part reads back 0 and 3",
         {501, 502, 503, 504, 509},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const auto& older = As<PartsRecord>(by200);
             const auto& current = As<PartsRecord>(byCurrent);
             // The four values are tested as one set: if a single one is different, neither
             // alignment is excused. A part at 8 and 5 that reads back as 0 and 2, for instance,
             // is reported in both directions.
             if (older.m_HorizontalAlignment != 8u || older.m_VerticalAlignment != 5u ||
                 current.m_HorizontalAlignment != 0u || current.m_VerticalAlignment != 3u)
                 return std::string();
             // The vertical text stands before the horizontal one, in keeping with the
             // comparison's order; Unexplained itself looks each text up on its own and does not
             // depend on that order.
             return MemberBytes(by200, older.m_VerticalAlignment, 5u, 3u) +
                    MemberBytes(by200, older.m_HorizontalAlignment, 8u, 0u);
         }},
        {"lamp command mode of format 2.00",
         "a format-2.00 lamp stands on the command base, which leaves the command mode 1 in the condition kind "
         "of its trigger; the lamp names no condition there (its address is its own), and the current format "
         "keeps no kind for a lamp without a condition, which reads 0",
         {509},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             // A trigger that does name a condition has a handle other than 0. Its kind then means
             // something, so the rule stays silent and a lost kind is reported.
             const TriggerConditionSetting& older = As<PartsRecord>(by200).m_Trigger;
             if (older.m_ConditionKind != 1u || older.ConditionHandle() != 0u ||
                 As<PartsRecord>(byCurrent).m_Trigger.m_ConditionKind != 0u)
                 return std::string();
             return MemberBytes(by200, older.m_ConditionKind, 1u, 0u);
         }},
        {"bar graph scale title font of format 2.00",
         "a format-2.00 bar graph names no font for its scales' titles, so their font numbers stay 0, which is "
         "no font of the font manager; the current format stores the font's type and reads back the first font "
         "of that type, 1",
         {516},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const auto& older = As<DataPartsRecord>(by200);
             const auto& current = As<DataPartsRecord>(byCurrent);
             std::string texts;
             // The two scales are tested independently, so one of them can be excused while the
             // other is reported, and a graph where both changed from 0 to 1 gives two texts.
             for (const auto& [a, b] : {std::pair{&older.m_LimitA, &current.m_LimitA},
                                        std::pair{&older.m_LimitB, &current.m_LimitB}})
                 if (a->m_TitleFontNumber == 0u && b->m_TitleFontNumber == 1u)
                     texts += MemberBytes(by200, a->m_TitleFontNumber, 0u, 1u);
             return texts;
         }},
        {"meter zones of format 2.00",
         "a format-2.00 meter stores no zones: the editor's four zone limits of 100 stay, where the current "
         "format stores the zones the editor counts, the last ending at the scale's maximum, and reads a zone "
         "it did not store as 0",
         {519},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             auto& older = As<MeterRecord>(by200);
             auto& current = As<MeterRecord>(byCurrent);
             constexpr double kNewRecords = 100.0;
             std::string texts;
             // The bands are numbered from 1, not from 0.
             for (int band = 1; band <= 4; ++band)
             {
                 const double a = older.BandUpperLimit(band);
                 const double b = current.BandUpperLimit(band);
                 // All four bands pass or none does: a single band that does not fit returns an
                 // empty text and discards what was gathered before it. The older limit must be
                 // the new record's 100, the converted one 0 or the scale's maximum. With a
                 // maximum of 500, converted limits of 500, 0, 0 and 0 are kept apart, while a 250
                 // among them leaves every band's difference in the list.
                 if (a != kNewRecords || (b != 0.0 && b != current.ScaleMaximum()))
                     return std::string();
                 texts += MemberBytes(by200, older.BandUpperLimit(band), a, b);
             }
             return texts;
         }},
        {"alarm list values read signed",
         "formats 4.10 and 2.00 read an alarm entry's 16-bit values (its bits' message numbers) signed, the "
         "current format the same 16 bits unsigned: the empty -1 comes back as 65535, any negative value "
         "65536 higher",
         {513},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             const CDWordArray& a = As<AlarmListDisplayRecord>(by200).m_Values;
             const CDWordArray& b = As<AlarmListDisplayRecord>(byCurrent).m_Values;
             std::string texts;
             // The loop stops at the end of the shorter array, so entries that only one record has
             // are never excused by this rule.
             for (INT_PTR i = 0; i < a.GetSize() && i < b.GetSize(); ++i)
                 if (b[i] >= 0x8000u && b[i] <= 0xFFFFu &&
                     a[i] == static_cast<DWORD>(static_cast<int32_t>(static_cast<int16_t>(b[i]))))
                     texts += "alarm values[" + std::to_string(i) + "] " + std::to_string(a[i]) + "/" +
                              std::to_string(b[i]) + "; ";
             return texts;
         }},
        {"calendar without a design of format 2.00",
         "a format-2.00 calendar without a design keeps the editor's content 0 and takes its plate colour; the "
         "current format marks a calendar without a design in the byte that else says date or time, which it "
         "reads back as the date (2), and stores no plate colour for it, so the new record's colour comes back",
         {520},
         [](const FigureRecord& by200, const FigureRecord& byCurrent) {
             auto& older = As<CalendarRecord>(by200);
             auto& current = As<CalendarRecord>(byCurrent);
             // A newly made calendar supplies the expected plate colour, so the rule follows the
             // record's default if that is ever changed.
             const CalendarRecord fresh;
             // Both records must have the design type 2; if the conversion changed the type
             // itself, nothing about the calendar is excused here.
             if (NumericEditorFields::DesignType(older) != 2 || NumericEditorFields::DesignType(current) != 2)
                 return std::string();
             std::string texts;
             // The content and the plate colour are judged separately: either can be kept apart
             // without the other.
             if (older.Content() == 0u && current.Content() == 2u)
                 texts += MemberBytes(by200, older.Content(), 0u, 2u);
             const uint32_t plate = NumericEditorFields::PlateColour(current);
             // Only the converted colour is tested, against the new record's. The older one may be
             // anything, and its value goes into the text.
             if (plate == fresh.m_Colour3)
                 texts += MemberBytes(by200, NumericEditorFields::PlateColour(older),
                                      NumericEditorFields::PlateColour(older), plate);
             return texts;
         }},
        {"label format of an address label",
         "format 2.30 keeps a label's format (byte 10 of the label block) on an address label too; the current "
         "format keeps a condition's data type for an expression alone, so an address label's format reads "
         "back as none",
         {501, 502, 503, 504, 521, 522, 523, 524, 526, 530},
         [](const FigureRecord& older, const FigureRecord& byCurrent) {
             const TriggerConditionSetting& a = As<PartsRecord>(older).m_Trigger;
             const TriggerConditionSetting& b = As<PartsRecord>(byCurrent).m_Trigger;
             // The same kinds and values are tested as in the rule for the format 2.20 triggers,
             // but for other part kinds; a kind entered in both lists would yield the same text
             // twice.
             const bool addressLabel = a.m_ConditionKind == 1 || a.m_ConditionKind == 2 || a.m_ConditionKind == 4 ||
                                       a.m_ConditionKind == 5;
             return addressLabel && a.m_ModeWord != -1 && b.m_ModeWord == -1
                        ? MemberBytes(older, a.m_ModeWord, a.m_ModeWord, -1)
                        : std::string();
         }},
        {"multi lamp colour numbers",
         "the current format stores a multi lamp state's colours as the project database's colour numbers and "
         "its pattern as the core's pattern index, format 4.10 a state without a design none of them: where "
         "the 4.10 load gives a value that is none of those (a new state's colours, its default state's, which "
         "format 4.10 does not store), the converted lamp reads back the value of the number it was stored as",
         {534},
         [](const FigureRecord& by410, const FigureRecord&) {
             // The converted lamp is not looked at. The rule works out from the older lamp alone
             // what must be read back.
             auto& lamp = As<MultiLampRecord>(by410);
             std::string texts = StateNumbers("default state", lamp.m_DefaultStateText);
             for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
                 texts += StateNumbers("state " + std::to_string(i), lamp.m_StateTexts[i]);
             // The lamp's own colours are its first state's.
             const uint32_t first = lamp.SecondFillForeground(), second = lamp.SecondFillBackground();
             // The three fill texts carry the foretold value as well as the older one, so a
             // converted lamp that holds any third value is still reported.
             const uint32_t pattern = lamp.SecondFillPattern();
             return texts + MemberBytes(by410, lamp.SecondFillForeground(), first, AsColourNumber(first)) +
                    MemberBytes(by410, lamp.SecondFillBackground(), second, AsColourNumber(second)) +
                    MemberBytes(by410, lamp.SecondFillPattern(), pattern, AsPatternIndex(pattern));
         }},
        {"multi lamp label code",
         "the label code a format-4.10 multi lamp keeps in display byte 53 (the editor's text attribute 1 to "
         "3) has no field in the current format, whose byte 53 is the label colour's number: the converted "
         "lamp has the editor's default 1",
         {534},
         [](const FigureRecord& by410, const FigureRecord&) {
             const auto& lamp = static_cast<const PartsRecord&>(by410);
             // The older code may be any value, but the converted one is fixed at 1; another
             // converted value makes a different text from this one and is reported.
             return MemberBytes(by410, lamp.m_StyleWord, lamp.m_StyleWord, 1u);
         }},
        {"alarm log colour outside the palette",
         "an alarm log's colour that no colour number of the project gives (the editor's default fourth "
         "colour, which format 2.30 does not store) comes back as the colour of the number the current format "
         "stores for it",
         {514},
         [](const FigureRecord& older, const FigureRecord&) {
             // The cast is checked, and a record that is no alarm log gives a null pointer, which
             // ends the loop below before its first pass and leaves the text empty.
             const auto* log = dynamic_cast<const AlarmLogRecord*>(&older);
             std::string texts;
             for (size_t i = 0; log != nullptr && i < log->m_Colours.size(); ++i)
                 texts += MemberBytes(older, log->m_Colours[i], log->m_Colours[i], AsColourNumber(log->m_Colours[i]));
             return texts;
         }},
        {"calendar alarm clock",
         "a calendar holds the clock of its making where neither format stores a value, so two loads a second "
         "apart differ there: those members are compared as the clocks the two records were made at",
         {520},
         [](const FigureRecord& by410, const FigureRecord& byCurrent) {
             // a double that keeps the part as a plain figure holds no clock
             const auto* first = dynamic_cast<const CalendarRecord*>(&by410);
             const auto* second = dynamic_cast<const CalendarRecord*>(&byCurrent);
             if (first == nullptr || second == nullptr)
                 return std::string();
             // Ten members are excused with whatever values the two records hold, since the clocks
             // cannot be foretold. A change of the conversion in one of these members will
             // therefore not be noticed through this rule, so a member with a stored value does
             // not belong in the list.
             const CalendarRecord& a = *first;
             const CalendarRecord& b = *second;
             return MemberBytes(by410, a.m_AlarmYear, a.m_AlarmYear, b.m_AlarmYear) +
                    MemberBytes(by410, a.m_AlarmMonth, a.m_AlarmMonth, b.m_AlarmMonth) +
                    MemberBytes(by410, a.m_AlarmDay, a.m_AlarmDay, b.m_AlarmDay) +
                    MemberBytes(by410, a.m_AlarmWeekday, a.m_AlarmWeekday, b.m_AlarmWeekday) +
                    MemberBytes(by410, a.m_AlarmHour, a.m_AlarmHour, b.m_AlarmHour) +
                    MemberBytes(by410, a.m_AlarmMinute, a.m_AlarmMinute, b.m_AlarmMinute) +
                    MemberBytes(by410, a.m_AlarmSecond, a.m_AlarmSecond, b.m_AlarmSecond) +
                    MemberBytes(by410, a.m_AlarmEndDate, a.m_AlarmEndDate, b.m_AlarmEndDate) +
                    MemberBytes(by410, a.m_AlarmEndWeekday, a.m_AlarmEndWeekday, b.m_AlarmEndWeekday) +
                    MemberBytes(by410, a.m_AlarmEndTime, a.m_AlarmEndTime, b.m_AlarmEndTime);
         }},
        {"trend chart pen value and scale option",
         "both formats store a pen's value in 16 bits; format 4.10 reads it sign-extended, the current format "
         "unsigned: the second pen's 0xFFF0 comes back as -16 and as 65520. Both store a scale's option 4 in "
         "one bit, which format 4.10 reads as 2 and the current format as 0",
         {517},
         [](const FigureRecord& by410, const FigureRecord& byCurrent) {
             auto& a = As<TrendChartRecord>(by410);
             auto& b = As<TrendChartRecord>(byCurrent);
             // Only the second pen, index 1, is looked at. Its text names the pen without values,
             // which is why SignExtendedPen has to vouch for every word of the array first.
             std::string texts = SignExtendedPen(a, b, 1) ? "pens[1]; " : "";
             for (const auto& [older, current] :
                  {std::pair{&a.m_LimitA, &b.m_LimitA}, std::pair{&a.m_LimitB, &b.m_LimitB}})
                 if (older->TickKind() == 2)
                     texts += MemberBytes(by410, older->TickKind(), 2u, current->TickKind());
             return texts;
         }},
        {"picture display option",
         "format 4.10 stores no display option: the editor's 2 stays, which the current format stores as "
         "option 1 for the models that keep the first option only (model 40 among them)",
         {510},
         [](const FigureRecord& by410, const FigureRecord& byCurrent) {
             const auto& a = static_cast<const PictureDisplayRecord&>(by410);
             const auto& b = static_cast<const PictureDisplayRecord&>(byCurrent);
             // The pair is fixed: the editor's 2 against 1. A 2 that stays 2, as on a model that
             // keeps more options, is no difference and gives no text.
             return a.m_PlayOnce == 2 && b.m_PlayOnce == 1 ? MemberBytes(by410, a.m_PlayOnce, 2u, 1u)
                                                           : std::string();
         }},
        {"picture display frame option",
         "a Rask 4.50 picture display keeps the editor's frame option in bit 0 of its frame block; the current "
         "format's screens, which take the Seva rules in both series' current libraries, set that bit in every "
         "record and read nothing from it, so an option of 0 comes back as a new record's 1",
         {510},
         [](const FigureRecord& older, const FigureRecord& byCurrent) {
             const auto& a = static_cast<const PictureDisplayRecord&>(older);
             const auto& b = static_cast<const PictureDisplayRecord&>(byCurrent);
             // One direction only: a 0 that comes back as 1. A 1 that comes back as 0 is reported.
             return a.m_FrameOption == 0 && b.m_FrameOption == 1 ? MemberBytes(older, a.m_FrameOption, 0u, 1u)
                                                                 : std::string();
         }},
        {"multi button first action name",
         "format 3.30 stores a multi button's name in its head and its first member's own operation name, "
         "which loads into the first action; the current format keeps no name in the group's head and stores "
         "the group's name in its first member, so the converted first action carries the group's name "
         "(format 4.10 stores the group's name there too, and its first action agrees)",
         {535},
         [](const FigureRecord& older, const FigureRecord& byCurrent) {
             const SubOperationList& a = static_cast<const MultiButtonRecord&>(older).m_SubOperations;
             const auto& current = static_cast<const MultiButtonRecord&>(byCurrent);
             const SubOperationList& b = current.m_SubOperations;
             // The first actions are read below through GetAt(0), so both lists must hold at least
             // one; a group that lost its actions is left for the comparison to report.
             if (a.GetSize() == 0 || b.GetSize() == 0)
                 return std::string();
             const CString& own = a.GetAt(0)->m_KindName;
             const CString& converted = b.GetAt(0)->m_KindName;
             // The converted action's name must be the group's own name as the converted record
             // holds it. If the older action was called "A" and the group "G", then "G" is kept
             // apart, while any other new name is reported.
             if (own == converted || converted != current.m_KindName)
                 return std::string();
             return "action 0 kind name \"" + std::string(static_cast<LPCSTR>(own)) + "\" / \"" +
                    static_cast<LPCSTR>(converted) + "\"; ";
         }},
        {"Rask numeric input font",
         "the older formats keep a Rask numeric input's font by its panel font number alone and leave the input's "
         "font at the one the editor's record has; the current format reads the font back from that number where "
         "it is one of the fonts the input's page lists, so both loads hold the number and the converted input "
         "names its font",
         {507},
         [](const FigureRecord& older, const FigureRecord& byCurrent) {
             auto& a = As<NumInputRecord>(older);
             auto& b = As<NumInputRecord>(byCurrent);
             const uint8_t font = b.FontCode();
             // The panel font number ties the two loads together: it has to be the same in both,
             // and the converted input's font and its copy must both equal it. With the number 3
             // in both records, the converted input must show 3 twice and the older one something
             // else twice. If one of the older two already agrees, no text is given for either.
             if (a.m_FontNumber != b.m_FontNumber || b.m_FontNumber != font || b.NumericalFontIdCopy() != font ||
                 a.FontCode() == font || a.NumericalFontIdCopy() == font)
                 return std::string();
             return MemberBytes(older, a.FontCode(), a.FontCode(), font) +
                    MemberBytes(older, a.NumericalFontIdCopy(), a.NumericalFontIdCopy(), font);
         }},
        {"numeric and character part design kind",
         "format 4.10 stores no design kind for the numeric and character parts: the editor's stays (-1 in a "
         "new record), where the current format takes 0 from its design bytes. A part whose design comes from "
         "the library (0) has the screen-object library enforce the design's smallest size, which snaps its "
         "origin and so clears the pending-snap word to 0; the 4.10 part keeps the editor's -1 there too",
         {507, 508, 515},
         &UnsetDesignKindReadAsLibrary},
        {"multi lamp design kind",
         "format 4.50 stores no default state, from which the current format takes a multi lamp's design kind: "
         "a 4.50 lamp whose states set none keeps the new record's -1 there, as a 4.50 load leaves the default "
         "state's settings, where the current format stores a default state and reads 0 back. With its design "
         "from the library the screen-object library snaps the converted lamp's origin, which clears the "
         "pending-snap word to 0; the 4.50 lamp keeps the editor's -1 there too",
         {534},
         &UnsetDesignKindReadAsLibrary},
    };
    // The reference stays valid until the program ends, so callers may keep pointers to the rules.
    return kRules;
}

// Joins the texts of every rule that lists the first record's type code, in the table's order.
// That record must be the older load, whichever older format made it, and the second must be of
// the same kind, because its own type code is not consulted before the rules cast it. A kind
// without a rule gives an empty string.
std::string KeptApart(const FigureRecord& by410, const FigureRecord& byCurrent)
{
    std::string texts;
    for (const Rule& rule : Rules())
        if (std::find(rule.typeCodes.begin(), rule.typeCodes.end(), by410.m_TypeCode) != rule.typeCodes.end())
            texts += rule.difference(by410, byCurrent);
    return texts;
}

// The list is taken by value and thinned out, so the caller's own copy is untouched. The entries
// must come without the closing "; ", as the texts are compared after it has been cut off.
std::vector<std::string> Unexplained(const FigureRecord& by410, const FigureRecord& byCurrent,
                                     std::vector<std::string> differences)
{
    const std::string texts = KeptApart(by410, byCurrent);
    for (size_t at = 0; at < texts.size();)
    {
        // Each text ends at the next "; ", so the separator must not occur within a text. For "a;
        // b; " the first pass takes "a" and goes on at position 3, the second takes "b" and goes
        // on at 6, the string's length, which ends the loop. A last text without a separator is
        // taken up to the end.
        const size_t end = texts.find("; ", at);
        const std::string text = texts.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const auto found = std::find(differences.begin(), differences.end(), text);
        // One text strikes out one entry, so a difference listed twice needs two texts. A text
        // that matches nothing is passed over, which is why a rule may offer one without first
        // making sure that the values differ.
        if (found != differences.end())
            differences.erase(found);
        at = end == std::string::npos ? texts.size() : end + 2;
    }
    return differences;
}
const std::vector<CounterRule>& CounterRules()
{
    // Each rule gives the exact surplus of the editor's check over the rebuild, worked out from
    // the stored screen, and not merely leave to differ. The keys must be unique, since
    // CounterAgrees uses the first that fits.
    static const std::vector<CounterRule> kRules = {
        {"COOS", "parts outside by their extent alone",
         "a rebuild counts an alarm list or alarm log outside the screen by the far corner of the list area "
         "its record stores, a meter by its text area's, a potentiometer by its main area's and a selector "
         "switch by its face's, and a print button or print command not at all (their cross-reference steps "
         "hold no screen check), the editor's check by the far corner of the whole part: a part whose own "
         "area ends inside the screen but whose extent reaches past it, and a print part past it, count for "
         "the check only",
         [](const StoredScreen& screen) {
             int32_t excess = 0;
             // A part adds to the surplus when the check counts it and the rebuild does not. On a
             // screen 320 wide, a part with its area's right at 300 and its extent's at 330 adds
             // 1; with the area at 325 both sides count it and it adds 0, unless the rebuild does
             // not test that kind at all, when it adds 1 again.
             for (const StoredAlarmAreas::Part& part : screen.alarmParts)
                 if ((!part.testedByRebuild || !Beyond(part.areaRight, part.areaBottom, screen)) &&
                     Beyond(part.extentRight, part.extentBottom, screen))
                     ++excess;
             return excess;
         }},
        {"SD", "buttons a rebuild does not count",
         "a rebuild counts a button in its kind's own cross-reference step, which the bit, word, screen and key "
         "buttons have and the print and script buttons have not; the editor's check counts every button and "
         "every multi button: a print button, and a multi button led by a print or a script button (a script "
         "button stands only in a group), count for the check only",
         [](const StoredScreen& screen) {
             // Being constexpr, the number can be used in the inner lambda without being captured.
             constexpr int32_t kScriptButton = 538;
             // The surplus is the plain number of such entries among the screen's part kinds: two
             // print buttons and one entry of 538 make it 3. Other buttons are counted by both
             // sides and add nothing.
             return static_cast<int32_t>(std::count_if(screen.partKinds.begin(), screen.partKinds.end(),
                                                       [](int32_t kind)
                                                       { return kind == TYPE_PRINT_BUTTON || kind == kScriptButton; }));
         }},
    };
    return kRules;
}

// A counter with a rule must differ by exactly the surplus: with 3 rebuilt and a surplus of 2,
// only 5 agrees, and even an equal 3 is then wrong. A key without a rule, or a surplus of 0, calls
// for equal counts.
bool CounterAgrees(const std::string& key, int64_t rebuilt, int64_t converted, const StoredScreen& screen)
{
    for (const CounterRule& rule : CounterRules())
        if (rule.key == key)
            return converted - rebuilt == rule.excess(screen);
    return converted == rebuilt;
}
} // namespace ConversionFieldRules
