/*
 * Prints one message display part as a run of table rows. Write fixes the row order: it opens the
 * part, prints the name and the message number or text, hands the variables to
 * PrintAddressEntries, takes the shared appearance rows from the base class, and leaves the two
 * closing addresses to PrintClosingAddressRows. The record's flags decide which optional rows
 * appear.
 */
#include "CMessageDisplayReportWriter.h"

#include "Records/ScreenObjects/MessageDisplayRecord.h"

void CMessageDisplayReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 6401);
    MessageDisplayRecord& display = Record<MessageDisplayRecord>();
    PrintTextIdValue(1005, display.NameText(), 0);
    PrintTextIdValue(10004, YesNoText(display.MessageTextFlag()), 0);
    // Only flag 1 selects the message number; any other value prints the part's own text in its
    // panel face.
    if (display.MessageTextFlag() == 1)
        PrintTextIdValue(3223, FormatNumber(static_cast<int32_t>(display.MessageNumber())), 0);
    else
        PrintInPanelFace(display, 1505, display.DisplayText(), 0);
    PrintAddressEntries(display);
    PrintAppearanceRows(display);
    const bool extended = display.ExtendedOptionFlag() == 1;
    if (extended)
        PrintTextIdValue(20078, YesNoText(display.Flag20078()), 0);
    PrintColourRow(3130, display.SecondPartColour(), 0);
    PrintTextIdValue(3254, YesNoText(display.Row3254Flag()), 0);
    if (extended)
        PrintRow3261(display, 0);
    PrintTextIdLine(3149, 0);
    PrintOperationConditionRows(display);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(display.m_FirstUserGroup, 12006);
    PrintClosingAddressRows(display);
    PrintCommentRow(display);
    EndTable();
}

void CMessageDisplayReportWriter::PrintAddressEntries(MessageDisplayRecord& display)
{
    const CString label = PrintText(3129);
    for (int i = 0; i < display.m_Variables.GetSize(); ++i)
    {
        MessageItem& item = display.m_Variables[i];
        CString line;
        // Entries are numbered from 1 on paper, so index 0 prints as "1" after the label.
        line.Format("%s %d", static_cast<LPCSTR>(label), i + 1);
        PrintTextLine(line, 0);
        PrintTextIdValue(3177, AddressText(item.AddressHandle()), 1);
        PrintTextIdValue(6403, FormatNumber(item.Number()), 1);
    }
}

void CMessageDisplayReportWriter::PrintClosingAddressRows(MessageDisplayRecord& display)
{
    const auto addressOrNotSet = [](uint32_t flag, uint32_t handle)
    { return flag == 1 ? AddressText(handle) : PrintText(TEXT_NOT_SET); };
    PrintTextIdValue(6404, addressOrNotSet(display.FirstAddressFlag(), display.FirstAddressHandle()), 0);
    PrintTextIdValue(3127, addressOrNotSet(display.SecondAddressFlag(), display.SecondAddressHandle()), 0);
    // The two colours print only when the first address is off and the second is on; with both on,
    // the addresses stand alone.
    if (display.FirstAddressFlag() == 0 && display.SecondAddressFlag() == 1)
    {
        PrintColourRow(3130, display.FirstColour(), 0);
        PrintColourRow(3105, display.SecondColour(), 0);
    }
}
