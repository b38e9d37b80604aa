/*
 * Prints a selector switch as one table that runs from its codes through its positions and design
 * to its operation, security and comment rows. The position mode decides how many position blocks
 * appear, and the message text flag decides whether they show message numbers or the switch's own
 * texts. The panel font is looked up once and shared by the position blocks.
 */
#include "CSelectorSwitchSection.h"

#include "CodeTextTable.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

namespace
{
const CodeTextEntry kSwitchCodeEntries[] = {{1, 4805}, {2, 4806}, {3, 4807}, {4, 4808}, {5, 4809}, {6, 4810}};
// A code outside 1 to 6 falls back to text 4804, so mode 0 prints that text rather than an empty
// value.
const CodeTextTable kSwitchCode = MakeCodeTextTable(kSwitchCodeEntries, 4804);
// A negative default: an unknown direction prints an empty value.
const CodeTextEntry kDirectionEntries[] = {{0, 4820}, {1, 4821}, {2, 4822}, {3, 4823}};
const CodeTextTable kDirection = MakeCodeTextTable(kDirectionEntries, -1);
constexpr int kKnobLabel = 29135;
} // namespace

void CSelectorSwitchSection::Write(PartsRecord* record)
{
    BeginPart(record, 4801);
    SelectorSwitchRecord& selector = Record<SelectorSwitchRecord>();
    PrintTextIdValue(1005, selector.NameText(), 0);
    PrintTextIdValue(4803, TextOfCode(kSwitchCode, static_cast<int32_t>(selector.m_PositionMode)), 0);
    PrintTextIdValue(10004, YesNoText(selector.MessageTextFlag()), 0);
    PrintTextIdValue(3244, TextOfCode(kDirection, selector.m_SelectionByte), 0);
    const LOGFONTA panelFont = PanelFont(selector.PanelFontNumber());
    PrintPosition(selector, 0, 4814, panelFont);
    PrintPosition(selector, 1, 4815, panelFont);
    // Modes 0 to 2 stop after two blocks; mode 3 adds the third under heading 4816, even if the
    // record holds just two positions.
    if (selector.m_PositionMode > 2)
        PrintPosition(selector, 2, 4816, panelFont);
    PrintDesignBlock(selector);
    PrintTextIdLine(3104, 0);
    // The font name is printed only for a switch with its own texts.
    if (selector.MessageTextFlag() == 0)
        PrintTextIdValue(3021, PanelFontName(selector.PanelFontNumber()), 0);
    CString text;
    GetValueWeightText(static_cast<int32_t>(selector.TextAttribute()), text);
    PrintTextIdValue(3028, text, 0);
    PrintScaleRow(selector);
    PrintTextIdLine(3049, 0);
    PrintOperationConditionRows(selector);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(selector.m_FirstUserGroup, 12006);
    PrintSecurityRow(selector.m_SecondUserGroup, 12005);
    PrintTextIdValue(3255, YesNoText(selector.Row3255Flag()), 1);
    PrintCommentRow(selector);
    EndTable();
}

void CSelectorSwitchSection::PrintPosition(SelectorSwitchRecord& selector, int index, int headingId,
                                           const LOGFONTA& panelFont)
{
    PrintTextIdLine(headingId, 0);
    if (index >= selector.m_Positions.GetSize())
        return;
    const StateTextRecord& position = selector.m_Positions[index];
    PrintTextIdValue(4811, AddressText(position.m_Address), 1);
    // With the flag at 1 the position shows its message number; otherwise its text is printed in
    // the panel font's face and character set, so that it reads as it does on the panel.
    if (selector.MessageTextFlag() == 1)
        PrintTextIdValue(3222, FormatNumber(static_cast<int32_t>(position.m_MessageNumber)), 1);
    else
        PrintTextIdValueInFace(4813, position.m_Text, FaceName(panelFont), 1, panelFont.lfCharSet);
    PrintColourRow(3130, position.m_Colour, 1);
}

void CSelectorSwitchSection::PrintDesignBlock(SelectorSwitchRecord& selector)
{
    // The two fill blocks follow the design row, each under its own heading, and the position and
    // size of the part come last.
    PrintDesignRow(selector);
    PrintTextIdLine(3101, 0);
    PrintFillRows(selector.FirstFillForeground(), selector.FirstFillBackground(),
                  selector.FirstFillPattern());
    PrintTextIdLine(3102, 0);
    PrintFillRows(selector.SecondFillForeground(), selector.SecondFillBackground(),
                  selector.SecondFillPattern());
    // The View page shows the switch's knob colour and no plate.
    PrintColourRow(kKnobLabel, selector.SecondPartColour(), 0);
    PrintPositionRows(selector);
}
