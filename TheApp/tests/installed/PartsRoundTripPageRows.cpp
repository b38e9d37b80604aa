// The row builders of the pages the lamps, displays, switches and graphs share in the round trip of the
// parts' sheets.
#include "PartsRoundTripRows.h"

namespace InstalledPartsRoundTripTests
{
// The View page's colour buttons of the first state's layers, which every kind with a design shows
// (the inputs', the numeric display's and the calendar's design 1 among them, whose shapes take them).
PartRows FirstStateColourRows()
{
    return {PART_ROW(PartsRecord, m_Colour2, 0xFF0000u), PART_ROW(PartsRecord, m_OffColour2, 0x00FFFFu),
            PART_ROW(PartsRecord, m_OffFillPattern, 4u)};
}
// The View page's second state's layers, of the lamps and switches.
PartRows SecondStateColourRows()
{
    return {PART_ROW(PartsRecord, m_Colour1, 0x00FF00u), PART_ROW(PartsRecord, m_OnColour2, 0x0000FFu),
            PART_ROW(PartsRecord, m_OnFillPattern, 3u)};
}
// The Options page's display group, and the operation group of the kinds a user operates.
PartRows DisplayGroupRows()
{
    return {PART_ROW(PartsRecord, m_FirstUserGroup, 2u)};
}
PartRows OperationGroupRows()
{
    return {PART_ROW(PartsRecord, m_FirstUserGroup, 2u), PART_ROW(PartsRecord, m_SecondUserGroup, 3u)};
}
// The Trigger page of a part shown while its condition holds: the kind the page lists second on a bit,
// with a note (the lamps', switches' and displays' pages list kinds 1, 2 and 6 only).
PartRows PartTriggerRows(const char* bit)
{
    return TriggerRows(2u, bit);
}
// The displays' trigger option beside the condition: the condition blocks of every series keep the
// kind, data type, texts and number only, and the Trigger page offers no option.
const char kTriggerOptionLayout[] = "the part's trigger-condition block, of kind, data type, texts and number only";
const std::vector<RecordMemberRows::NotStored> kNoTriggerOption = {
    {"Seva", kTriggerOptionLayout}, {"Rask", kTriggerOptionLayout}, {"Tavo", kTriggerOptionLayout},
    {"Lobi", kTriggerOptionLayout}, {"Mivo", kTriggerOptionLayout}, {"Cimo", kTriggerOptionLayout},
    {"Brax", kTriggerOptionLayout}};
PartRows TriggerOptionRows()
{
    return {PART_ROW(PartsRecord, m_Trigger.m_KindMarker, 2u, kNoTriggerOption)};
}
// The Display page of the texts' parts: the panel font and weight, and the alignment the selector
// switch's page does not show.
PartRows DisplayPageRows()
{
    return {PART_ROW(PartsRecord, m_FontNumber, 1u), PART_ROW(PartsRecord, m_StyleWord, 2u)};
}
PartRows AlignmentRows()
{
    return {PART_ROW(PartsRecord, m_HorizontalAlignment, 2u), PART_ROW(PartsRecord, m_VerticalAlignment, 4u)};
}
// The Display page's text colour of the data parts.
PartRows DataTextColourRows()
{
    return {PART_ROW(DataPartsRecord, TextColour(), 0x0000FFu)};
}
// The Scale page's block of a scale beyond its shown switch and divisions: its numbers, and the lines
// and title of a bar graph's scale.
PartRows ScaleRow(DataLimitBlock DataPartsRecord::*block, const char* name,
                  std::function<void(DataLimitBlock&)> set, std::function<std::string(DataLimitBlock&)> read)
{
    return {KindRow<DataPartsRecord>(
        name, [block, set](DataPartsRecord& data) { set(data.*block); },
        [block, read](DataPartsRecord& data) { return read(data.*block); })};
}
PartRows ScaleNumberRows(DataLimitBlock DataPartsRecord::*block)
{
    return ScaleRow(
        block, "numbers shown, scale colour, total digits, fixed decimals",
        [](DataLimitBlock& scale)
        {
            scale.m_NumbersShown = 1;
            scale.m_ScaleColour = 0x0000FFu;
            scale.m_TotalDigits = 5;
            scale.m_FixedDecimalsFlag = 0;
        },
        [](DataLimitBlock& scale)
        {
            return RecordMemberRows::AsText(std::array<uint32_t, 4>{scale.m_NumbersShown, scale.m_ScaleColour,
                                                                    scale.m_TotalDigits, scale.m_FixedDecimalsFlag});
        });
}
PartRows ScaleLineAndTitleRows(DataLimitBlock DataPartsRecord::*block)
{
    return ScaleRow(
        block, "lines shown, line mode and colour, title shown, text and colour",
        [](DataLimitBlock& scale)
        {
            scale.m_LinesShown = 1;
            scale.m_LineMode = 2;
            scale.m_LineColour = 0x00FF00u;
            scale.m_TitleShown = 1;
            scale.m_TitleText = "Level";
            scale.m_TitleColour = 0xFF0000u;
        },
        [](DataLimitBlock& scale)
        {
            return RecordMemberRows::AsText(std::array<uint32_t, 5>{scale.m_LinesShown, scale.m_LineMode,
                                                                    scale.m_LineColour, scale.m_TitleShown,
                                                                    scale.m_TitleColour}) +
                   " " + RecordMemberRows::AsText(scale.m_TitleText);
        });
}
// The Scale page's fixed decimal digits of a scale's numbers and the font of its title.
PartRows ScaleDecimalsAndFontRows(DataLimitBlock DataPartsRecord::*block,
                                  std::vector<RecordMemberRows::NotStored> noDecimals,
                                  std::vector<RecordMemberRows::NotStored> noFont)
{
    PartRows rows = ScaleRow(
        block, "fixed decimals and decimal digits",
        [](DataLimitBlock& scale)
        {
            scale.m_FixedDecimalsFlag = 1;
            scale.m_DecimalDigits = 2;
        },
        [](DataLimitBlock& scale)
        { return RecordMemberRows::AsText(std::array<uint32_t, 2>{scale.m_FixedDecimalsFlag, scale.m_DecimalDigits}); });
    rows.front().notStored = noDecimals;
    PartRows font = ScaleRow(
        block, "title shown and its font", [](DataLimitBlock& scale)
        {
            scale.m_TitleShown = 1;
            scale.m_TitleFontNumber = 2;
        },
        [](DataLimitBlock& scale)
        { return RecordMemberRows::AsText(std::array<uint32_t, 2>{scale.m_TitleShown, scale.m_TitleFontNumber}); });
    font.front().notStored = noFont;
    rows.push_back(font.front());
    return rows;
}
// The meter's scale lines and title, which its file does not keep (it keeps the colour of its numbers
// in its own word, the Scale page's label colour).
PartRows MeterScaleLinesAndTitleRows()
{
    PartRows rows = ScaleRow(
        &DataPartsRecord::m_LimitA, "lines shown, line mode and colour, title shown and text",
        [](DataLimitBlock& scale)
        {
            scale.m_LinesShown = 1;
            scale.m_LineMode = 2;
            scale.m_LineColour = 0x00FF00u;
            scale.m_TitleShown = 1;
            scale.m_TitleText = "Level";
        },
        [](DataLimitBlock& scale)
        {
            return RecordMemberRows::AsText(std::array<uint32_t, 4>{scale.m_LinesShown, scale.m_LineMode,
                                                                    scale.m_LineColour, scale.m_TitleShown}) +
                   " " + RecordMemberRows::AsText(scale.m_TitleText);
        });
    rows.front().notStored = kNoMeterScaleLinesOrTitle;
    return rows;
}

// The selector switch's General page with three notches, their addresses, texts and colours.
MemberRow<PartsRecord> ThreePositionsRow()
{
    return KindRow<SelectorSwitchRecord>(
        "m_Positions",
        [](SelectorSwitchRecord& selector)
        {
            selector.m_Positions.RemoveAll();
            const char* addresses[] = {"Y0310", "Y0311", "D00312.03"};
            const char* texts[] = {"Off", "Auto", "Hand"};
            const uint32_t colours[] = {0x0000FFu, 0x00FF00u, 0xFF0000u};
            for (int i = 0; i < 3; ++i)
            {
                StateTextRecord position;
                position.m_Address = RecordMemberRows::RegisteredAddress(addresses[i]);
                position.m_Text = texts[i];
                position.m_Colour = colours[i];
                selector.m_Positions.Add(position);
            }
        },
        [](SelectorSwitchRecord& selector)
        {
            std::string shown;
            for (int i = 0; i < selector.m_Positions.GetSize(); ++i)
            {
                StateTextRecord& position = selector.m_Positions[i];
                shown += RecordMemberRows::AddressName(position.m_Address) + " " +
                         RecordMemberRows::AsText(position.m_Text) + " " + RecordMemberRows::AsText(position.m_Colour) + "; ";
            }
            return shown.empty() ? std::string("no position") : shown;
        });
}
// The notches of a selector switch in message mode: each position's message number.
MemberRow<PartsRecord> PositionMessagesRow()
{
    return KindRow<SelectorSwitchRecord>(
        "m_Positions[].m_MessageNumber",
        [](SelectorSwitchRecord& selector)
        {
            for (int i = 0; i < selector.m_Positions.GetSize(); ++i)
            {
                selector.m_Positions[i].m_Address = RecordMemberRows::RegisteredAddress(i == 0 ? "Y0320" : "Y0321");
                selector.m_Positions[i].m_MessageNumber = static_cast<uint32_t>(7 + i);
            }
        },
        [](SelectorSwitchRecord& selector)
        {
            std::string shown;
            for (int i = 0; i < selector.m_Positions.GetSize(); ++i)
                shown += std::to_string(selector.m_Positions[i].m_MessageNumber) + " ";
            return shown;
        });
}

// The message switch's Message page: two entries, the second with colours of its own.
MemberRow<PartsRecord> MessageEntriesRow()
{
    return KindRow<MessageSwitchRecord>(
        "m_Entries",
        [](MessageSwitchRecord& part)
        {
            part.m_Entries.RemoveAll();
            TextBlockRecord first;
            first.m_Text = "Stopped";
            TextBlockRecord second;
            second.m_Text = "Running";
            second.m_OwnColours = 1;
            second.m_TextColour = 0x0000FFu;
            second.m_BackgroundColour = 0x00FF00u;
            part.m_Entries.Add(first);
            part.m_Entries.Add(second);
        },
        [](MessageSwitchRecord& part)
        {
            std::string shown;
            for (int i = 0; i < part.m_Entries.GetSize(); ++i)
            {
                const TextBlockRecord& entry = part.m_Entries[i];
                shown += RecordMemberRows::AsText(entry.m_Text) + " " + std::to_string(entry.m_OwnColours) + " " +
                         std::to_string(entry.m_TextColour) + " " + std::to_string(entry.m_BackgroundColour) + "; ";
            }
            return shown.empty() ? std::string("no entry") : shown;
        });
}

// The bar graph's Bars page with two bars, the second of its own address and colours.
MemberRow<PartsRecord> TwoBarsRow()
{
    return KindRow<BarGraphRecord>(
        "m_Bars",
        [](BarGraphRecord& graph)
        {
            graph.m_Bars.RemoveAll();
            graph.m_Bars.Add({RecordMemberRows::RegisteredAddress("D00213"), 0x0000FFu, 0x00FF00u, 0xFF0000u, 0x00FFFFu, 2u});
            graph.m_Bars.Add({RecordMemberRows::RegisteredAddress("D00214"), 0x00FF00u, 0x0000FFu, 0x00FFFFu, 0xFF0000u, 3u});
            graph.m_BarCount = 2;
        },
        [](BarGraphRecord& graph)
        {
            std::string shown = std::to_string(graph.m_BarCount) + ":";
            for (int i = 0; i < graph.m_Bars.GetSize(); ++i)
            {
                const BarGraphBarEntry& bar = graph.m_Bars[i];
                shown += " " + RecordMemberRows::AddressName(bar.m_Address) + " " +
                         RecordMemberRows::AsText(std::array<uint32_t, 5>{bar.m_Color1, bar.m_Color2, bar.m_Color3,
                                                                          bar.m_Color4, bar.m_Pattern});
            }
            return shown;
        });
}

// The pie chart's General page with three sectors.
MemberRow<PartsRecord> ThreeSectorsRow()
{
    return KindRow<PieChartRecord>(
        "m_Sectors",
        [](PieChartRecord& chart)
        {
            chart.m_Sectors.RemoveAll();
            const char* addresses[] = {"D00221", "D00222", "D00223"};
            const uint32_t colours[] = {0x0000FFu, 0x00FF00u, 0xFF0000u, 0x00FFFFu};
            for (uint32_t i = 0; i < 3; ++i)
            {
                PieSectorEntry sector;
                sector.m_Values = {RecordMemberRows::RegisteredAddress(addresses[i]), colours[i], colours[i + 1], 2u + i};
                chart.m_Sectors.Add(sector);
            }
        },
        [](PieChartRecord& chart)
        {
            std::string shown;
            for (int i = 0; i < chart.m_Sectors.GetSize(); ++i)
            {
                const PieSectorEntry& sector = chart.m_Sectors[i];
                shown += RecordMemberRows::AddressName(sector.m_Values[0]) + " " +
                         RecordMemberRows::AsText(std::array<uint32_t, 3>{sector.m_Values[1], sector.m_Values[2],
                                                                          sector.m_Values[3]}) + "; ";
            }
            return shown.empty() ? std::string("no sector") : shown;
        });
}

// The multi-state lamp's states as its state dialog leaves them: each state's design, colours,
// pattern and flag beside its text.
MemberRow<PartsRecord> MultiLampStateLooksRow()
{
    return KindRow<MultiLampRecord>(
        "m_StateTexts looks",
        [](MultiLampRecord& lamp)
        {
            lamp.m_StateTexts.RemoveAll();
            for (uint32_t i = 0; i < 2; ++i)
            {
                LampStateRecord state;
                state.m_Text = i == 0 ? "CLOSED" : "OPEN";
                state.m_Pattern = 4 + i;
                state.m_StateFlag = 1;
                state.m_Colour3 = 0x00FF00u >> (8 * i);
                lamp.m_StateTexts.Add(state);
            }
            lamp.m_StateCount = 2;
        },
        [](MultiLampRecord& lamp)
        {
            std::string shown = std::to_string(lamp.m_StateCount) + ":";
            for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
            {
                const LampStateRecord& state = lamp.m_StateTexts[i];
                shown += " " + RecordMemberRows::AsText(state.m_Text) + "/" + std::to_string(state.m_Pattern) + "/" +
                         std::to_string(state.m_StateFlag) + "/" + std::to_string(state.m_Colour3);
            }
            return shown;
        });
}
// The picture display's General page switching its pictures by time: the interval and the once-only
// option.
PartRows PictureSwitchingRows()
{
    return {PART_ROW(PictureDisplayRecord, SwitchingMode(), 2u), PART_ROW(PictureDisplayRecord, Interval(), 5u),
            PART_ROW(PictureDisplayRecord, PlayOnce(), 1u)};
}
// The multi-state lamp's states as the state dialog leaves each, in a design of the library: its colours
// and pattern, its message number where the Text page takes the texts from messages, and the default
// state's own text and colour, which the State page's first row edits.
MemberRow<PartsRecord> MultiLampStateRowsWith(const char* name, std::function<void(LampStateRecord&, uint32_t)> set,
                                              std::function<std::string(const LampStateRecord&)> read)
{
    return KindRow<MultiLampRecord>(
        name,
        [set](MultiLampRecord& lamp)
        {
            lamp.m_StateTexts.RemoveAll();
            for (uint32_t i = 0; i < 2; ++i)
            {
                LampStateRecord state;
                state.m_Text = i == 0 ? "SHUT" : "OPEN";
                state.m_DesignNumber = 2; // the sheet takes no state without a design
                set(state, i);
                lamp.m_StateTexts.Add(state);
            }
            lamp.m_StateCount = 2;
        },
        [read](MultiLampRecord& lamp)
        {
            std::string shown = std::to_string(lamp.m_StateCount) + ":";
            for (int i = 0; i < lamp.m_StateTexts.GetSize(); ++i)
                shown += " " + read(lamp.m_StateTexts[i]);
            return shown;
        });
}

// The multi-state lamp's texts in the Windows font (Seva's font 20): the lead font, and each state's
// font with its two spacings as the state dialog's font choice leaves them.
MemberRow<PartsRecord> MultiLampStateFontsRow()
{
    return MultiLampStateRowsWith(
        "m_StateTexts fonts",
        [](LampStateRecord& state, uint32_t i)
        {
            LOGFONTA font = state.TextFont();
            lstrcpynA(font.lfFaceName, i == 0 ? "Courier New" : "Times New Roman", LF_FACESIZE);
            font.lfHeight = -20;
            font.lfWeight = FW_BOLD;
            state.SetTextFont(font);
            state.m_FontValue1 = 3 + i;
            state.m_FontValue2 = 5 + i;
        },
        [](const LampStateRecord& state)
        {
            const LOGFONTA font = state.TextFont();
            return RecordMemberRows::AsText(font.lfFaceName) + "/" + std::to_string(font.lfHeight) + "/" +
                   std::to_string(font.lfWeight) + "/" + std::to_string(state.m_FontValue1) + "/" +
                   std::to_string(state.m_FontValue2);
        });
}
// Each state in the library's design 2, whose layers take both colours and the pattern, with the colours
// and pattern the state dialog gives it.
MemberRow<PartsRecord> MultiLampDesignedStatesRow()
{
    return MultiLampStateRowsWith(
        "m_StateTexts designs",
        [](LampStateRecord& state, uint32_t i)
        {
            state.m_Colour1 = i == 0 ? 0x0000FFu : 0x00FF00u;
            state.m_Colour2 = i == 0 ? 0x00FFFFu : 0xFF0000u;
            state.m_Pattern = 4;
        },
        [](const LampStateRecord& state)
        {
            return RecordMemberRows::AsText(
                std::array<uint32_t, 4>{state.m_DesignNumber, state.m_Colour1, state.m_Colour2, state.m_Pattern});
        });
}
// A state in the library's design 3, the cell, whose layers take no colour: the state dialog offers only
// its text colour beside the design; the other in design 1 with both colours and the pattern.
MemberRow<PartsRecord> MultiLampCellStatesRow()
{
    return MultiLampStateRowsWith(
        "m_StateTexts cell design",
        [](LampStateRecord& state, uint32_t i)
        {
            state.m_DesignNumber = i == 0 ? 3 : 1;
            state.m_Colour3 = i == 0 ? 0x00FF00u : 0xFF0000u;
            if (i == 1)
            {
                state.m_Colour1 = 0x0000FFu;
                state.m_Colour2 = 0x00FFFFu;
                state.m_Pattern = 4;
            }
        },
        [](const LampStateRecord& state)
        {
            std::string shown = RecordMemberRows::AsText(std::array<uint32_t, 2>{state.m_DesignNumber, state.m_Colour3});
            if (state.m_DesignNumber != 3)
                shown += RecordMemberRows::AsText(std::array<uint32_t, 3>{state.m_Colour1, state.m_Colour2, state.m_Pattern});
            return shown;
        });
}
MemberRow<PartsRecord> MultiLampStateMessagesRow()
{
    return MultiLampStateRowsWith(
        "m_StateTexts message numbers", [](LampStateRecord& state, uint32_t i) { state.m_MessageNumber = 4 + i; },
        [](const LampStateRecord& state) { return std::to_string(state.m_MessageNumber); });
}
PartRows MultiLampDefaultStateRows()
{
    return {PART_ROW(MultiLampRecord, m_DefaultStateText.m_Text, CString("IDLE")),
            PART_ROW(MultiLampRecord, m_DefaultStateText.m_Colour3, 0x0000FFu),
            PART_ROW(MultiLampRecord, m_DefaultStateEdited, 1u)};
}
// The text parts' magnifications, which the Display page and the registered-text page set for a panel
// font not sized in points.
PartRows MagnificationRows()
{
    return {PART_ROW(PartsRecord, m_FontNumber, 1u), PART_ROW(PartsRecord, m_HorizontalMagnification, 2u),
            PART_ROW(PartsRecord, m_VerticalMagnification, 3u)};
}
// The registered-text page of the buttons and lamps with its texts from messages, the OFF state's set
// apart.
PartRows LabelMessageRows()
{
    return {PART_ROW(ButtonPartsRecord, m_TextSource, 1u),
            PART_ROW(ButtonPartsRecord, m_SeparateOffTextFlag, 1u),
            PART_ROW(ButtonPartsRecord, m_OnStateMessageNumber, 5u),
            PART_ROW(ButtonPartsRecord, m_OffStateMessageNumber, 6u)};
}
// The message display's fixed text with an embedded device value: its address and word count.
MemberRow<PartsRecord> EmbeddedValueRow()
{
    return KindRow<MessageDisplayRecord>(
        "m_FixedText and m_Variables",
        [](MessageDisplayRecord& display)
        {
            display.m_TextSource = 0;
            display.m_FixedText = "Level \\@ mm";
            display.m_Variables.RemoveAll();
            MessageItem item;
            item.m_AddressHandle = RecordMemberRows::RegisteredAddress("D00167");
            item.m_WordCount = 2;
            display.m_Variables.Add(item);
        },
        [](MessageDisplayRecord& display)
        {
            std::string shown = RecordMemberRows::AsText(display.m_FixedText);
            for (int i = 0; i < display.m_Variables.GetSize(); ++i)
                shown += " " + RecordMemberRows::AddressName(display.m_Variables[i].m_AddressHandle) + "/" +
                         std::to_string(display.m_Variables[i].m_WordCount);
            return shown;
        });
}
// The message switch's Message page with its texts from messages: each entry's number.
MemberRow<PartsRecord> MessageEntryNumbersRow()
{
    return KindRow<MessageSwitchRecord>(
        "m_Entries[].m_MessageNumber",
        [](MessageSwitchRecord& part)
        {
            part.m_TextSource = 1;
            part.m_Entries.RemoveAll();
            for (uint32_t i = 0; i < 2; ++i)
            {
                TextBlockRecord entry;
                entry.m_MessageNumber = 8 + i;
                part.m_Entries.Add(entry);
            }
        },
        [](MessageSwitchRecord& part)
        {
            std::string shown = std::to_string(part.m_TextSource) + ":";
            for (int i = 0; i < part.m_Entries.GetSize(); ++i)
                shown += " " + std::to_string(part.m_Entries[i].m_MessageNumber);
            return shown;
        });
}
} // namespace InstalledPartsRoundTripTests
