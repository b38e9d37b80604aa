/*
 * Prints one message switch part as table rows. Write puts the name, kind and address first, lets
 * PrintEntries print a group of rows for each entry, then adds the base class's appearance rows,
 * security and comment. The part's single message text flag decides for all entries whether they
 * show a message number or their own text.
 */
#include "CMessageSwitchReportWriter.h"

#include "Records/ScreenObjects/MessageSwitchRecord.h"

void CMessageSwitchReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 6601);
    MessageSwitchRecord& messageSwitch = Record<MessageSwitchRecord>();
    PrintTextIdValue(1005, messageSwitch.NameText(), 0);
    CString text;
    Code6604Text(static_cast<int32_t>(messageSwitch.SwitchKind()), text);
    PrintTextIdValue(6603, text, 0);
    PrintTextIdValue(3128, AddressText(messageSwitch.SwitchAddressHandle()), 0);
    PrintTextIdValue(10004, YesNoText(messageSwitch.MessageTextFlag()), 0);
    PrintEntries(messageSwitch);
    PrintAppearanceRows(messageSwitch);
    PrintColourRow(3130, messageSwitch.SecondPartColour(), 0);
    PrintTextIdValue(3254, YesNoText(messageSwitch.Row3254Flag()), 0);
    if (messageSwitch.ExtendedOptionFlag() == 1)
        PrintRow3261(messageSwitch, 1);
    PrintTextIdLine(3133, 0);
    PrintSecurityRow(messageSwitch.m_FirstUserGroup, 12006);
    PrintCommentRow(messageSwitch);
    EndTable();
}

void CMessageSwitchReportWriter::PrintEntries(MessageSwitchRecord& messageSwitch)
{
    const CString label = PrintText(1505);
    const bool messageNumbers = messageSwitch.MessageTextFlag() == 1;
    for (int i = 0; i < messageSwitch.m_Entries.GetSize(); ++i)
    {
        TextBlockRecord& entry = messageSwitch.m_Entries[i];
        CString line;
        // Numbering starts at 0 here, so three entries are headed 0, 1 and 2 after the label.
        line.Format("%s %d", static_cast<LPCSTR>(label), i);
        PrintTextLine(line, 0);
        if (messageNumbers)
            PrintTextIdValue(3223, FormatNumber(static_cast<int32_t>(entry.MessageNumber())), 1);
        else
            PrintInPanelFace(messageSwitch, 1505, entry.EntryText(), 1);
        // Flag 1 prints yes and the entry's two colours, flag 0 prints no, and another value
        // leaves row 6605 out.
        if (entry.EntryFlag() == 1)
        {
            PrintTextIdValue(6605, PrintText(TEXT_YES), 1);
            PrintColourRow(3130, entry.FirstColour(), 1);
            PrintColourRow(3105, entry.SecondColour(), 1);
        }
        else if (entry.EntryFlag() == 0)
            PrintTextIdValue(6605, PrintText(TEXT_NO), 1);
    }
}
