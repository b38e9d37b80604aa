/*
 * Prints the report of a lamp with several states: the rows common to the part, then one group per
 * state, then security and comment. Write opens the part and hands each state in turn to
 * PrintStateGroup, which ends with PrintStateFontDetails. The lamp record travels along because
 * its design kind, system font flag and panel font number decide which rows a state gets.
 */
#include "CMultiLampReportWriter.h"

#include <algorithm>

#include "Records/ScreenObjects/MultiLampRecord.h"

namespace
{
constexpr int kNoAddressText = 3167;
constexpr int kFontDetailsName = 3238;
// The General page's choice of how the address is read, and each state's flag, as their pages name them.
constexpr int kValueText = 3273;
constexpr int kBitText = 3190;
constexpr int kStateFlagLabel = 29131;
} // namespace

void CMultiLampReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 20000);
    MultiLampRecord& lamp = Record<MultiLampRecord>();
    PrintTextIdValue(1005, lamp.NameText(), 0);
    PrintTextIdValue(20010, PrintText(lamp.m_Selector != 0 ? kBitText : kValueText), 0);
    // An address of 0 counts as none and prints text 3167 in its place.
    PrintTextIdValue(
        3128, lamp.Address3128() == 0 ? PrintText(kNoAddressText) : AddressText(lamp.Address3128()), 0);
    PrintTextIdLine(3009, 0);
    CString text;
    DesignKindText(lamp.DesignKind(), text);
    PrintTextIdValue(20001, text, 0);
    PrintTextIdValue(3247, YesNoText(lamp.m_PartsOption1), 0);
    PrintPositionRows(lamp);
    PrintFontRows(lamp, PanelFontName(lamp.PanelFontNumber()), WITHOUT_LABEL_OPTION_ROWS);
    PrintTextIdValue(10004, YesNoText(lamp.MessageTextFlag()), 0);
    PrintTextIdLine(6814, 0);
    PrintTextIdValue(20002, FormatNumber(lamp.StateCount()), 0);
    // A count beyond the states the record holds prints the states there are.
    const int states = std::min(lamp.StateCount(), static_cast<int32_t>(lamp.m_StateTexts.GetSize()));
    // The smaller number governs: a count of 8 over 5 stored states prints groups 0 to 4, while
    // row 20002 above still shows 8.
    for (int i = 0; i < states; ++i)
        PrintStateGroup(lamp, lamp.m_StateTexts[i], i);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(lamp.m_FirstUserGroup, 12006);
    PrintCommentRow(lamp);
    EndTable();
}

// Heads the group with text 6814 and the zero-based index, so the first state is numbered 0. A
// design kind other than 0 or 1 gets no row 3069.
void CMultiLampReportWriter::PrintStateGroup(MultiLampRecord& lamp, LampStateRecord& state, int index)
{
    CString line;
    line.Format("%s %d", static_cast<LPCSTR>(PrintText(6814)), index);
    PrintTextLine(line, 0);
    // A design the state dialog chose carries its name as the dialog showed it.
    if (lamp.DesignKind() == 0)
        PrintTextIdValue(3069, state.m_Name.IsEmpty() ? DesignName(state.DesignNumber()) : state.m_Name, 1);
    else if (lamp.DesignKind() == 1)
        PrintTextIdValue(3069, PictureName(state.DesignNumber()), 1);
    if (lamp.SystemFontFlag() == 1)
    {
        // This is a local copy, so replacing the height with the report's own leaves the record as
        // it was.
        LOGFONTA font = state.TextFont();
        font.lfHeight = GetFontHeight();
        PrintTextIdValueInFont(3210, state.m_Text, font, 0);
    }
    else
        PrintTextIdValue(3210, state.m_Text, 1);
    PrintFillRows(state.Foreground(), state.Background(), state.Pattern());
    PrintColourRow(3130, state.Colour3130(), 1);
    PrintTextIdValue(kStateFlagLabel, PrintText(state.Flag3127() == 1 ? 6606 : 6607), 1);
    PrintStateFontDetails(lamp, state);
}

// Compares the panel font by its printed name, ignoring case, with text 3238; under any other
// panel font the state gets none of these rows.
void CMultiLampReportWriter::PrintStateFontDetails(MultiLampRecord& lamp, LampStateRecord& state)
{
    if (PanelFontName(lamp.PanelFontNumber()).CompareNoCase(PrintText(kFontDetailsName)) != 0)
        return;
    const LOGFONTA font = state.TextFont();
    PrintTextIdValue(10023, FaceName(font), 1);
    PrintTextIdValue(10024, CharsetText(font.lfCharSet), 1);
    PrintTextIdValue(3150, FormatNumber(static_cast<int32_t>(state.PointSize())), 1);
    PrintTextIdValue(3028, state.StyleText(), 1);
    PrintTextIdValue(10025, FormatNumber(static_cast<int32_t>(state.Value10025())), 1);
    PrintTextIdValue(10026, FormatNumber(static_cast<int32_t>(state.Value10026())), 1);
}
