// The message switch's general and text rows of the screen's object sheets.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/LampsAndSwitches/CMessageSwitchFileRecord.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace
{
constexpr int kSwitchAddressKind = 6;
// The colour names an empty colour field of a message stands for.
const char* const kEmptyFirstColour = "000";
// Looked up like a typed name, so both strings have to be among the known colour names, or every
// empty field would be refused.
const char* const kEmptySecondColour = "255";

// Notes the error at the current line and hands back FALSE, so that a caller can report and fail
// in one statement.
BOOL Refuse(CCsvFile& csv, int column, int errorId)
{
    csv.AddError(csv.GetLineIndex(), column, errorId);
    return FALSE;
}

// One colour field of a message: a name sets the message's own colours; an empty field stands for
// the given name and leaves the flag.
BOOL ReadMessageColour(CCsvFile& csv, int column, const char* emptyName, TextBlockRecord& item, uint32_t& colour)
{
    CString name;
    if (!csv.GetFieldText(column, name, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    if (name.IsEmpty())
        name = emptyName;
    else
        item.EntryFlag() = 1;
    // One named colour is enough to set the flag, the other field then standing for its default
    // name. The flag is set before the name is looked up; on a refusal the caller drops the whole
    // copy it was filling.
    const int number = FindAmbrelTextNumber(name);
    if (number == -1)
        return Refuse(csv, column, TXT_MSG_SER_COLOUR);
    colour = ColourValueOf(number, colour);
    return TRUE;
}
} // namespace

// The cells have to come in the order in which ImportCsvGeneral reads them; the chain stops at the
// first write that fails.
BOOL CMessageSwitchFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& messages = *static_cast<MessageSwitchRecord*>(editorRecord);
    return WriteCsvRowNumber(csv, row) && WriteCsvBlock1(messages, csv) &&
           WriteCsvBlock13(csv, messages.SwitchAddressHandle()) && EndCsvRow(csv);
}

BOOL CMessageSwitchFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& messages = *static_cast<MessageSwitchRecord*>(editorRecord);
    // The cells are read into a copy that replaces the part only after the end of the row has been
    // checked, so a bad cell anywhere leaves the part unchanged.
    MessageSwitchRecord read(messages);
    // Holds the last column taken: it is stepped before each read, and the end check asks for the
    // one after it.
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) ||
        !ReadCsvBlock13(read.SwitchAddressHandle(), csv, ++column, kSwitchAddressKind) ||
        !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    messages = read;
    return TRUE;
}

BOOL CMessageSwitchFileRecord::ExportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& messages = *static_cast<MessageSwitchRecord*>(editorRecord);
    // Decides what each message's first cell holds: a message number or the text itself.
    const bool fromMessages = MessagePartSteps::UseMessageNumber(messages) == 1;
    if (!WriteCsvRowNumber(csv, row) || !WriteCsvBlock1(messages, csv) || !WriteCsvBlock15(messages, csv) ||
        !csv.WriteTextIdField(TXT_UI_SER_LABEL_MESSAGES) || !csv.WriteInt(messages.m_Entries.GetSize()))
        return FALSE;
    // All messages share one font, so its code page is looked up once.
    const int16_t codePage =
        static_cast<int16_t>(MessagePartSteps::FontCodePage(NumericEditorFields::Font1(messages)));
    for (int i = 0; i < messages.m_Entries.GetSize(); ++i)
    {
        TextBlockRecord& item = messages.m_Entries[i];
        BOOL written = TRUE;
        if (fromMessages)
            written = csv.WriteULong(item.MessageNumber());
        else
        {
            // The text is written in its font's character set, or the file's own when the font has none.
            if (codePage > 0)
                csv.SetCodePage(codePage);
            // The result is tested only after the code page has been set back, so a failed write
            // does not leave the font's character set in force, and the colour names are written
            // in the system's.
            written = csv.WriteField(item.EntryText());
            csv.UseSystemCodePage();
        }
        // A message without its own colours gets two empty cells, which ImportCsvTexts reads back
        // as a cleared flag with the default colours.
        const bool own = item.EntryFlag() == 1;
        if (!written || !csv.WriteField(own ? GetAmbrelText(ColourNumberOf(item.FirstColour())) : CString()) ||
            !csv.WriteField(own ? GetAmbrelText(ColourNumberOf(item.SecondColour())) : CString()))
            return FALSE;
    }
    return WriteCsvColour20136(csv, ColourNumberOf(NumericEditorFields::TextColour(messages))) && EndCsvRow(csv);
}

// The row names as many messages as the part holds: another number is refused and changes nothing.
BOOL CMessageSwitchFileRecord::ImportCsvTexts(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    if (editorRecord == nullptr)
        return FALSE;
    auto& messages = *static_cast<MessageSwitchRecord*>(editorRecord);
    // As in ImportCsvGeneral, a copy takes the cells, so a message refused late in the row does
    // not leave the earlier ones changed.
    MessageSwitchRecord read(messages);
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(read, ++column, csv) || !ReadCsvBlock15(read, ++column, csv) ||
        !CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_MESSAGES))
        return FALSE;
    int32_t count = 0;
    if (!csv.GetFieldInt(++column, count, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    // The loop below indexes the copy's messages by this count, so it may only run once both
    // numbers agree.
    if (count != read.m_Entries.GetSize())
        return Refuse(csv, column, TXT_MSG_SER_MESSAGE_COUNT);
    // Asked of the copy after the text source cells have been read: the row's own choice, not the
    // part's earlier one, decides how the message cells are read.
    const bool fromMessages = MessagePartSteps::UseMessageNumber(read) == 1;
    for (int i = 0; i < count; ++i)
    {
        TextBlockRecord& item = read.m_Entries[i];
        if (fromMessages)
        {
            if (!ReadCsvNumber(csv, item.MessageNumber(), ++column))
                return FALSE;
        }
        else
        {
            CString text;
            if (!ReadCsvText(csv, text, ++column))
                return FALSE;
            // Carriage returns go first, so that a line break gives the same text whether the
            // sheet holds it with or without one.
            item.EntryText() = ExpandLineFeeds(RemoveCarriageReturns(text));
        }
        // ReadMessageColour only sets the flag. Without this reset, a message that had its own
        // colours would keep the flag when both fields are empty.
        item.EntryFlag() = 0;
        if (!ReadMessageColour(csv, ++column, kEmptyFirstColour, item, item.FirstColour()) ||
            !ReadMessageColour(csv, ++column, kEmptySecondColour, item, item.SecondColour()))
            return FALSE;
    }
    int colour = 0;
    if (!ReadCsvColour20136(csv, colour, ++column) || !EndCsvRowCheck(csv, column + 1, TRUE))
        return FALSE;
    // Goes into the copy as well, and only once the end of the row has been checked.
    NumericEditorFields::TextColour(read) = ColourValueOf(colour, NumericEditorFields::TextColour(read));
    messages = read;
    return TRUE;
}
