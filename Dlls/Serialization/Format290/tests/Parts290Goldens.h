// Whole format-2.90 parts as their layout tables give them, for the screens of a generated project: the
// 2.70 goldens of the kinds 2.90 stores as 2.70 does, and the kinds it stores otherwise in their own bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Parts410Goldens.h"

namespace golden290
{
// A 2.70 bar graph in the 2.90 layout: the part block and the trigger of no condition in place of the
// extended parts' head, the parts option (flag bit 6) on and the part in the security group given.
std::string BarGraphOf(std::string bytes270, uint8_t group);
// A 2.70 calendar with the 2.90 group block after its design: the group and three reserved bytes.
std::string CalendarOf(std::string bytes270, uint8_t group);
// The 3.30 numeric display without its decimal-point character (the place reserved, 0).
std::string NumDisplayWithoutDecimalPoint(std::string bytes330);
// An expression as a part stores it: its text, and the code compiled from the text named (none when that
// is empty, as a save without the script manager stores it).
struct StoredExpression
{
    std::string text;
    std::string compiledFrom = std::string();
};
// The script compiler's code of the expression's script line "RETURN = " + text + ";" in the form the
// compiler documents (signature, compile kind, reference count, the line), padded to four bytes as a
// part stores it.
std::string CompiledExpression(const std::string& text);
// The numeric display with its display expression in place of its empty expression block, its
// expression bit set, the part's data-type code.
std::string NumDisplayWithExpression(std::string bytes, const StoredExpression& expression);
// The expression block of the expression, with the part's data-type code.
std::string ExpressionBlock(const StoredExpression& expression, uint8_t dataTypeCode);
// The numeric input with its display and input expressions in place of its two empty blocks (an empty
// text keeps its block empty), the expression bits of its limit flags set.
std::string NumInputWithExpressions(std::string bytes, const StoredExpression& display, const StoredExpression& input);
// The operation modes beyond the 2.70 operation goldens' that 2.90 stores: the bit button's and bit
// command's set and invert, the bit button's invert while pressed, the word button of the copy,
// arithmetic and logical operations, the word command's constants of every other data format (of four
// values, in hexadecimal), its other arithmetic and logical operations (one of an address operand), its
// copy of both extra addresses, and the screen button and command of every screen-change mode but
// the plain change to a screen number, the popup targets with the addresses of their position; the key
// button of the key classes 1, 2, 7 and 8, and the print button and command of print mode 0.
std::vector<golden410::PartGolden> OperationModeGoldens290();
// Key buttons of the keys 0xFFB2, 0xFFB3, 0xFFF2 and 0xFFF3 (in that order), each storing the value 5.
std::vector<golden410::PartGolden> FixedMeaningKeyGoldens290();
// The parts of a generated 2.90 base screen, each once: every 2.70 operation kind and the modes above; the alarm list
// display, alarm log, character input and graphic displays of 2.70; the bar graph and calendar above; the
// selector switch of the 8-byte switch block; the 3.30 numeric display and input without the
// decimal-point character, the display with the expression "@*[D100]", the input with it and the input
// expression "@+[D110]"; the later formats' lamp (its separate-texts flag, its second label's length 0)
// and the 2.70 message parts, the switch's texts in the message font kind given.
// With editorValues, the numeric display and input hold values the older pages take instead of the
// layout table's edge values (a negative message number, a lower limit below its type, six hexadecimal
// digits of a 16-bit word), and the 2.70 parts take the editor's values of golden270's
// OperationPartGoldens and DisplayPartGoldens (the block copy's source bit, the alarm list's device and
// popup, the calendar's output bit, the meter's zones).
std::vector<golden410::PartGolden> PartGoldens290(uint8_t messageFontKind, bool editorValues = false);
// The generated selector switch (kind 1: its knob layer "A0" alone, two notches) made one of the kind
// given, in place: kind 2 keeps its one knob layer as the first, kind 0 stores a layer for "A1" before it,
// kinds 3 to 6 that layer, a middle notch "Mid" (the first notch's settings, its index 1) and its address
// D102. (In place: returning the by-value copy trips a false array-bounds warning in the optimised build.)
void MakeSelectorOfKind(std::string& bytes, uint8_t kind);
// The further cases the generated screens hold beside the one golden a kind of PartGoldens290: the
// numeric display without an expression and the numeric input without expressions, each of every data
// type, the input with the display expression alone, the multi lamp of 16 states, the most it keeps, the
// selector switch of every other kind, its layers and notches as its kind stores them, the message switch of
// switch mode 1 (its texts in the message font kind given), the lamp of the state its trigger gives and the
// lamp of message-number labels, the alarm list display of 64 alarm entries, the bar graph of ten bars, the
// meter of five zones and the pie chart of ten sectors (the most each keeps), the pie chart of its other two
// styles, the trend chart of source modes 0 and 2 and of 20 pens, the most it keeps, and the picture display
// of the pictures listed below, the parts of PictureParts290, the parts of RefusedExpressions290, and the
// message switch of its own texts "Run" and "Stop" over "now" (kOwnTextsSwitch), placed at the right of
// its text area and centred in its height, so that the anchor a save lays out depends on the font's cells.
// The numeric parts and the alarm list display with the editor's values as PartGoldens290 gives them.
std::vector<golden410::PartGolden> CaseGoldens290(uint8_t messageFontKind, bool editorValues = false);
// The lamp of message-number labels among them (address mode 2), its font codes those a save of the lamp
// stores: 0 and the message font kind given.
golden410::PartGolden MessageLabelLamp290(uint8_t messageFontKind);
// A numeric part's expression whose stored text the script manager refuses (it names the value twice),
// stored with the code compiled from another text: a load rebuilds the text from that code, and gives
// the editor the rebuilt text with the addresses it names where the script manager takes it, none where
// it refuses the rebuilt text too. The numeric display's display expression, or the numeric input's
// input expression (its display expression then the one PartGoldens290 gives).
struct RefusedExpression290
{
    int32_t typeCode;
    StoredExpression stored;
    // the device manager's texts of the addresses the editor gets, in order, ", " between them
    std::string addresses;
};
const std::vector<RefusedExpression290>& RefusedExpressions290();
// The name of the message switch of its own texts among CaseGoldens290, by which its records are found.
extern const char kOwnTextsSwitch[];
// The pictures the parts of PictureParts290 show, by number: two of the generated project's picture library.
extern const std::vector<int16_t> kListedPictures;
// A part of the generated screens that shows pictures: the pictures by number, in the order the part
// names them, the part's comment, which each of its uses in the project's picture list carries, and
// whether it lists them there at all (a key button, as in every format, counts no picture use).
struct PicturePart290
{
    golden410::PartGolden part;
    std::vector<int16_t> pictures;
    std::string comment;
    bool listed = true;
};
// The parts that show the listed pictures: the picture display, the bit, word, screen, key and print
// buttons in their picture form (the bit button also with its style flag), the lamp in its picture form
// and the multi lamp of two picture states.
std::vector<PicturePart290> PictureParts290();
// The parts with the numeric display and input without their expressions, which a save through the
// script manager stores with the code it compiles; the display's words D300 and D310 of station 0, as a
// project of one station keeps them where another part named them first.
std::vector<golden410::PartGolden> WithoutExpressions290(std::vector<golden410::PartGolden> parts);
// The parts with the alarm list display, the bar graph and the calendar addressing the generated
// controller's word device: the generated screens' address device 1, which the installed device manager
// does not know.
std::vector<golden410::PartGolden> OnTheWordDevice290(std::vector<golden410::PartGolden> parts);
} // namespace golden290
