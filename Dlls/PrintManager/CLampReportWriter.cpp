/*
 * Prints a lamp's report rows: its kind and address, the designs of its states, then position,
 * font, state texts, conditions, security and comment. Write keeps the order and calls
 * PrintStateDesignRows, where the design kind decides whether the two stored numbers name designs
 * or pictures. One option flag narrows that output to the second state.
 */
#include "CLampReportWriter.h"

#include "CodeTextTable.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace
{
// The General page's two choices name kinds 0 and 2; no page offers kind 1.
constexpr CodeTextEntry kLampKindEntries[] = {{1, 3014}, {2, 29132}};
constexpr CodeTextTable kLampKinds = MakeCodeTextTable(kLampKindEntries, 29133);
constexpr int32_t kDesignKindDesign = 0;
constexpr int32_t kDesignKindPictures = 1;
} // namespace

void CLampReportWriter::LampKindText(uint32_t kind, CString& text)
{
    text = PrintText(kLampKinds.TextIdOf(static_cast<int32_t>(kind)));
}

void CLampReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 5801);
    LampRecord& lamp = Record<LampRecord>();
    PrintTextIdValue(1005, lamp.NameText(), 0);
    CString text;
    LampKindText(lamp.LampKind(), text);
    PrintTextIdValue(3125, text, 0);
    // Kind 0 prints no address row; the other kinds show the main address.
    if (lamp.LampKind() != 0)
        PrintTextIdValue(5802, AddressText(lamp.MainAddressHandle()), 0);
    PrintTextIdLine(3009, 0);
    DesignKindText(lamp.DesignKind(), text);
    PrintTextIdValue(3010, text, 0);
    PrintStateDesignRows(lamp);
    PrintTextIdValue(3247, YesNoText(lamp.m_PartsOption1), 0);
    PrintPositionRows(lamp);
    // The name is looked up once and passed to both the font rows and the state rows, so the two
    // show the same font.
    const CString fontName = PanelFontName(lamp.PanelFontNumber());
    PrintFontRows(lamp, fontName);
    PrintStateRows(lamp, fontName);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(lamp);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(lamp.m_FirstUserGroup, 12006);
    PrintCommentRow(lamp);
    EndTable();
}

// With the 3248 flag set only the second design is shown, under its own label, and the first state's
// colours are left out.
void CLampReportWriter::PrintStateDesignRows(LampRecord& lamp)
{
    const bool secondOnly = lamp.m_PartsOption2 != 0;
    const int secondLabel = secondOnly ? 3248 : 3013;
    // With design kind 0 and the option clear, the name rows are 3012 and 3013, followed by the
    // fills of both states. With the option set, the single name row is 3248 and only the second
    // fill is printed. A design kind other than 0 and 1 prints nothing here.
    if (lamp.DesignKind() == kDesignKindDesign)
    {
        if (!secondOnly)
            PrintTextIdValue(3012, DesignName(lamp.FirstDesignNumber()), 0);
        PrintTextIdValue(secondLabel, DesignName(lamp.SecondDesignNumber()), 0);
        PrintTextIdLine(3014, 0);
        if (!secondOnly)
            PrintFillRows(lamp.FirstFillForeground(), lamp.FirstFillBackground(), lamp.FirstFillPattern());
        PrintTextIdLine(3018, 0);
        PrintFillRows(lamp.SecondFillForeground(), lamp.SecondFillBackground(), lamp.SecondFillPattern());
    }
    else if (lamp.DesignKind() == kDesignKindPictures)
    {
        // For pictures the same two number fields are read as picture numbers, and no fill rows
        // follow.
        if (!secondOnly)
            PrintTextIdValue(3012, PictureName(lamp.FirstDesignNumber()), 0);
        PrintTextIdValue(secondLabel, PictureName(lamp.SecondDesignNumber()), 0);
    }
}
