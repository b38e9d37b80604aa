/*
 * Prints the report rows of one picture display. Write opens the frame through BeginPart, prints
 * the values, addresses and pictures in a fixed order, and closes the table at the end. One text
 * buffer serves the code and mode rows, so it has to be refilled before each of them.
 */
#include "CPictureDisplayReportWriter.h"

#include "Records/ScreenObjects/PictureDisplayRecord.h"

namespace
{
constexpr int kNoAddressText = 3167;

// Text 151 for mode 1, 150 for mode 0; no row for any other mode.
bool ModeText(uint32_t mode, CString& text)
{
    // The text is left as it was here, so callers print it only after a true result.
    if (mode > 1)
        return false;
    text = CReportWriter::PrintText(mode == 1 ? 151 : 150);
    return true;
}
} // namespace

void CPictureDisplayReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 6201);
    PictureDisplayRecord& display = Record<PictureDisplayRecord>();
    PrintTextIdValue(1005, display.NameText(), 0);
    CString text;
    Code6604Text(static_cast<int32_t>(display.Value6203()), text);
    PrintTextIdValue(6203, text, 0);
    if (display.Flag3173() <= 1)
        PrintTextIdValue(3173, YesNoText(display.Flag3173()), 0);
    const uint32_t address = display.MainAddressHandle();
    // Handle 0 means no address and gets a text of its own instead of a lookup.
    PrintTextIdValue(3128, address == 0 ? PrintText(kNoAddressText) : AddressText(address), 0);
    if (ModeText(display.Mode6204(), text))
        PrintTextIdValue(6204, text, 0);
    // The two addresses belong to mode 1 alone; mode 0 prints just its own row.
    if (display.Mode6204() == 1)
    {
        PrintTextIdValue(6205, AddressText(display.Address6205()), 0);
        PrintTextIdValue(6206, AddressText(display.Address6206()), 0);
    }
    if (ModeText(display.Mode6207(), text))
        PrintTextIdValue(6207, text, 0);
    if (display.Mode6207() == 1)
    {
        PrintTextIdValue(6209, AddressText(display.Address6209()), 0);
        PrintTextIdValue(6208, AddressText(display.Address6208()), 0);
    }
    PrintTextIdLine(3009, 0);
    const CString pictureLabel = PrintText(3019);
    // Pictures are numbered from 0, so the first label ends in 0.
    for (int i = 0; i < display.m_PictureNumbers.GetSize(); ++i)
        PrintLabelValue(pictureLabel + " " + FormatNumber(i), PictureName(display.m_PictureNumbers[i]), 0);
    PrintPositionRows(display);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(display);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(display.m_FirstUserGroup, 12006);
    PrintCommentRow(display);
    EndTable();
}
