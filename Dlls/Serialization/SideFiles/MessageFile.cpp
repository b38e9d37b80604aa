/*
 * Saves and loads a project's messages: bank files hold the texts, one file a language, and
 * "Message.dat" holds the places that use each message. Saving takes a set of messages from the
 * message manager, builds each bank in memory, writes the banks and then the uses through one
 * ReplacementFileSet, and commits that set last. Loading goes the other way: the banks fill an
 * index by message number, the uses are attached to the messages in it, and the result is merged
 * into the caller's set as the final step. The differences between file formats come from
 * m_layout. Answers about colours and fonts are kept in the object, so texts with the same code
 * share one question.
 */
#include "SideFiles/MessageFile.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "CFile.h"
#include "CFileException.h"
#include "CIniFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/Serializer/TextBitmapFont.h"
#include "MessageBox.h"
#include "Records/Messages/LabelTable.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Service/CTextFileWorker.h"
#include "SideFiles/DataFileSaveError.h"
#include "SideFiles/HeldEntryNumbers.h"
#include "SideFiles/MessageBankFile.h"
#include "SideFiles/ReplacementFileSet.h"
#include "SideFiles/ScreensFile.h"
#include "SideFiles/TextSetFile.h"
#include "ShortText.h"
#include "SlotTable.h"
#include "TextBitmaps/CTextBitmapWnd.h"
#include "UiText.h"

namespace
{
constexpr int32_t kScrambled = 1;
constexpr const char* kListSection = "MSG";
constexpr int kLeftAligned = -1;
// Numbers are stored in 16 bits. A MessageIndex has one place more than this value, 65,536, so
// that a stored number can be used as its index unchecked.
constexpr uint32_t kLargestStoredNumber = 0xFFFF;
constexpr int kUseNumbers = 5; // the kind code and four words before the text

ShortText Number(int value)
{
    return ShortText::Decimal(value);
}

// Low byte first. A negative value passes through as its two's complement: a font height of -13
// becomes F3 FF FF FF, and WordOf gives -13 back.
void PutWord(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void PutHalf(uint8_t* at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

int32_t WordOf(const uint8_t* at)
{
    // The top byte is made unsigned before the shift, because a byte of 0x80 or more would
    // otherwise be shifted into the sign bit of an int.
    return static_cast<int32_t>(at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24));
}

int32_t HalfOf(const uint8_t* at)
{
    return at[0] | (at[1] << 8);
}

bool HasRoomFor(const CString& path, uint64_t size)
{
    CString pathText = path;
    uint32_t existing = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&pathText),
               reinterpret_cast<LPARAM>(&existing));
    // The file already at the path counts as room: with 100 bytes free and an old file of 50, a
    // size of 150 passes. The refusal is shown to the user here, so callers have nothing more to
    // report.
    if (MessageFile::s_freeSpace(path) + existing >= size)
        return true;
    AfxMessageBox(MessageBoxText(TXT_MSG_SER_DISK_FULL), MB_OK | MB_ICONERROR);
    return false;
}

uint8_t PanelFontCode(int32_t fontNumber)
{
    ScreenRecord font = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    // Without an answer of 1 the code is 0, and FontCodeOf remembers that 0 like any other code.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&font)) != 1)
        return 0;
    return PanelFontRequest::ReadFontType(font);
}

bool FileExists(const CString& path)
{
    const DWORD attributes = ::GetFileAttributesA(path);
    // A directory is no file, so a folder joined with an empty file name does not pass as one.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool ReadWholeFile(const CString& path, std::vector<uint8_t>& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;
    bytes.resize(file.GetLength());
    // An empty file is read as a success with no bytes, which leaves the verdict to the parser. A
    // read that stops short of the file's length makes the result false.
    const UINT read = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
    return read == bytes.size();
}

LabelTable* Entry(const ConditionListRecord& set, int i)
{
    return static_cast<LabelTable*>(set.m_Elements[i]);
}

// The font a bitmap block describes: its LOGFONT from the font block and the face name, the bitmap's
// measures from its header.
MessageFont* FontOf(const BankMessage& message)
{
    auto* font = new MessageFont;
    // The offsets must match those RenderBitmap writes; a change to one side needs the same change
    // on the other.
    const uint8_t* block = message.fontBlock.data();
    font->m_LogFont.lfHeight = WordOf(block);
    font->m_LogFont.lfWidth = WordOf(block + 4);
    font->m_LogFont.lfWeight = WordOf(block + 8);
    font->m_LogFont.lfItalic = block[12];
    font->m_LogFont.lfPitchAndFamily = block[13];
    font->m_LogFont.lfCharSet = block[14];
    // With a 16-byte font block these two bytes were not in the file and are 0, so the font comes
    // back without spacing.
    font->m_CharacterSpacing = block[16];
    font->m_LineSpacing = block[17];
    // Copies at most 31 characters and always ends the name with a zero, so a longer name from the
    // file is cut and cannot run past lfFaceName.
    lstrcpynA(font->m_LogFont.lfFaceName, message.faceName, LF_FACESIZE);
    font->m_BitmapSize = WordOf(message.bitmapHeader.data());
    font->m_BitmapWidth = HalfOf(message.bitmapHeader.data() + 4);
    font->m_BitmapHeight = HalfOf(message.bitmapHeader.data() + 6);
    return font;
}

// Walks the first `most` sections of the folder's "Message.dat" (every one for a negative most): begin
// gets each section's "MID" text (empty without the key), then take gets each of its uses. A count
// reads no further than the highest section or use the file holds, and a use line the file lacks
// reads as an empty one: the uses are places of the messages, and one lost costs only itself. True
// with none for a missing file; false when it does not load.
template <class Begin, class Take> bool WalkUseSections(const CString& folder, int most, Begin begin, Take take)
{
    const CString path = folder + MessageFile::kUsesFileName;
    if (!FileExists(path))
        return true;
    CIniFile file(path, kScrambled);
    file.SetWholeFileMode(TRUE);
    // A section a message, and message numbers of 16 bits: the file fits in memory. The default limits
    // would move the first 5,000 sections out to a temporary file, only to read them back at once.
    constexpr int32_t kMostSections = static_cast<int32_t>(kLargestStoredNumber) + 2;
    file.SetMemoryLimits(kMostSections, kMostSections);
    if (!file.LoadWholeFile(FALSE))
        return false;
    const int count = std::min(file.GetInt("MC", 0, kListSection), HeldEntryNumbers::HighestSection(file, "M"));
    // A negative count in the file gives no sections, since the loop below then never starts. With
    // 9 sections and a most of 4, the first 4 are read.
    const int sections = most < 0 ? count : std::min(count, most);
    for (int i = 0; i < sections; ++i)
    {
        const ShortText section = ShortText::Numbered("M", i + 1);
        begin(file.ReadText("MID", section));
        const int stated = file.GetInt("OC", 0, section);
        const int uses = stated > 0 ? std::min(stated, HeldEntryNumbers::HighestKey(file, section)) : 0;
        for (int u = 1; u <= uses; ++u)
        {
            auto use = std::make_unique<LabelUsageEntry>();
            MessageFile::ReadUseLine(file.ReadText(Number(u), section), *use);
            take(std::move(use));
        }
    }
    return true;
}

// Moves every loaded message (in ascending number) into the set in ascending number; a message the set
// already holds takes the loaded texts and uses. One walk over both lists: taking messages from the
// front of the list or putting them in its middle one at a time would move the rest each time.
void MergeInto(ConditionListRecord& set, ConditionListRecord& loaded)
{
    std::vector<std::unique_ptr<LabelTable>> held, merged;
    for (int i = 0; i < set.m_Elements.GetSize(); ++i)
        held.push_back(set.m_Elements.ReleaseAt(i));
    // The messages are already in `held`, so this clears the emptied list before the merged
    // messages are added to it.
    set.m_Elements.DeleteAll();
    size_t position = 0;
    for (int i = 0; i < loaded.m_Elements.GetSize(); ++i)
    {
        std::unique_ptr<LabelTable> message = loaded.m_Elements.ReleaseAt(i);
        // Both lists must be in ascending order. With 1, 3, 5 held and 3, 4 loaded, 1 moves first,
        // 3 takes the loaded content, then 3 moves ahead of 4, and 5 follows after the loop.
        while (position < held.size() && held[position]->m_Number < message->m_Number)
            merged.push_back(std::move(held[position++]));
        if (position < held.size() && held[position]->m_Number == message->m_Number)
        {
            // The held message stays at `position` here and is moved later, by the while loop of a
            // following message or by the one after the for loop. Moving it here as well would put
            // it in the set twice.
            LabelTable* kept = held[position].get();
            for (POSITION at = message->m_TextFonts.GetStartPosition(); at != nullptr;)
            {
                int32_t bank = 0;
                TextFontRecord* text = nullptr;
                message->m_TextFonts.GetNextAssoc(at, bank, text);
                kept->SetItem(bank, *text);
            }
            // The loaded uses are added behind those the held message already has; equal uses are
            // not filtered out. Each is copied, because the loaded message is destroyed at the end
            // of this pass.
            for (int u = 0; u < message->m_Usage.GetSize(); ++u)
                kept->m_Usage.Add(std::make_unique<LabelUsageEntry>(*message->m_Usage[u]));
        }
        else
            merged.push_back(std::move(message));
    }
    loaded.m_Elements.DeleteAll();
    while (position < held.size())
        merged.push_back(std::move(held[position++]));
    for (std::unique_ptr<LabelTable>& message : merged)
        set.m_Elements.Add(std::move(message));
}
} // namespace

// HasRoomFor asks through this pointer, so another function can answer for the free space without
// a change to the saving code.
MessageFile::FreeSpaceQuery MessageFile::s_freeSpace = &CTextFileWorker::FreeBytesAt;

CString MessageFile::UseLine(const LabelUsageEntry& use)
{
    std::string line;
    PutUseLine(use, line);
    return line.c_str();
}

// "%d,%d,%d,%d,%d,%s" of the kind code, the four words and the text, the numbers written as "%d" writes
// them: a file of ten thousand messages has as many lines.
void MessageFile::PutUseLine(const LabelUsageEntry& use, std::string& line)
{
    // WriteUses passes the same string for use after use, so what the last line left has to go
    // first.
    line.clear();
    // The order must match the one in ReadUseLine. m_Object is written as a signed number, so
    // 0xFFFFFFFF becomes "-1", which ReadUseLine casts back to the same bits. A whole line looks
    // like "3,10,7,0,2,Pump".
    const int32_t numbers[kUseNumbers] = {ScreensFile::StoredKindOf(use.m_LowWord), use.m_HighWord,
                                          static_cast<int32_t>(use.m_Object), use.m_field5, use.m_field6};
    for (int32_t number : numbers)
    {
        const ShortText decimal = ShortText::Decimal(number);
        line.append(decimal, static_cast<size_t>(decimal.GetLength()));
        line.push_back(',');
    }
    line.append(use.m_Name);
}

void MessageFile::ReadUseLine(LPCSTR text, LabelUsageEntry& use)
{
    const int length = static_cast<int>(strlen(text));
    int32_t numbers[kUseNumbers] = {};
    int start = 0;
    int read = 0;
    for (; read < kUseNumbers; ++read)
    {
        const char* comma = strchr(text + start, ',');
        if (comma == nullptr && start >= length)
            break;
        const int end = comma == nullptr ? length : static_cast<int>(comma - text);
        // A number ends at its comma; atoi stops there by itself.
        numbers[read] = atoi(text + start);
        start = end + 1;
    }
    // An empty line ends the loop at once with read at 0, and the entry keeps the values it came
    // with. That is how a use line missing from the file turns into a default entry.
    if (read > 0)
        use.m_LowWord = ScreensFile::ScreenKindOf(numbers[0]);
    if (read > 1)
        use.m_HighWord = numbers[1];
    if (read > 2)
        use.m_Object = static_cast<uint32_t>(numbers[2]);
    if (read > 3)
        use.m_field5 = numbers[3];
    if (read > 4)
        use.m_field6 = numbers[4];
    // The text is everything behind the fifth comma, its own commas included:
    // "3,10,7,0,2,Pump,left" gives "Pump,left". Without a fifth comma start is length + 1, and the
    // name stays as it was.
    if (read == kUseNumbers && start <= length)
        use.m_Name = text + start;
}

// Returns 1 once the files are committed and 0 when the save fails or no bank has a file name.
// With no languages at all it writes nothing and returns the message manager's answer. Every
// return before Commit leaves the file set uncommitted.
LRESULT MessageFile::Save(const CString& usesFolder, const CString& bankFolder)
{
    m_FirstText = usesFolder;
    m_SecondText = bankFolder;
    m_SizeCounter = 0;
    ConditionListRecord set;
    const LRESULT listed =
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EXPORT_MESSAGES, 0, reinterpret_cast<LPARAM>(&set));
    if (listed == 0)
        return 0;
    int banks = 0;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_COUNT, reinterpret_cast<WPARAM>(&banks), 0);
    if (banks <= 0)
        return listed;
    // Checked before a file is opened, so one number that does not fit refuses the whole save. Cut
    // to 16 bits, 65536 would be stored as 0 and mix with message 0. The unsigned cast refuses
    // negative numbers too.
    for (int i = 0; i < set.m_Elements.GetSize(); ++i)
        if (static_cast<uint32_t>(Entry(set, i)->m_Number) > kLargestStoredNumber)
            return 0;
    // One renderer serves all banks. Its window is not created here but by ToBankMessage, at the
    // first text that needs a bitmap.
    CTextBitmapWnd renderer;
    renderer.SetLinesAtOwnHeight(m_layout.linesAtOwnHeight);
    renderer.SetReturnBeforeEveryLineFeed(m_layout.returnBeforeEveryLineFeed);
    ReplacementFileSet files;
    bool written = false;
    try
    {
        for (int32_t bank = 0; bank < banks && bank < MessageBankFile::kBankCount; ++bank)
        {
            CString fileName;
            // A bank without a file name is passed over and the later ones still get their turn,
            // so gaps between the banks are allowed.
            if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, static_cast<WPARAM>(bank),
                           reinterpret_cast<LPARAM>(&fileName)) != 1)
                continue;
            if (!WriteBank(files, bank, fileName, set, renderer))
                return 0;
            written = true;
        }
        if (!written)
            return 0;
        // Comes after the banks, which have moved the texts out of the set by now; the numbers and
        // uses written here are still in place.
        WriteUses(files.Add(usesFolder + kUsesFileName), set);
    }
    catch (CFileException* error)
    {
        ReportDataFileSaveError(error);
        return 0;
    }
    return files.Commit() ? 1 : 0;
}

// The set is the request's own copy: each bank's texts move into the bank's blocks, which no later bank
// or "Message.dat" reads again.
bool MessageFile::WriteBank(ReplacementFileSet& files, int32_t bank, const CString& fileName,
                            ConditionListRecord& set, CTextBitmapWnd& renderer)
{
    char name[MESSAGE_LANGUAGE_NAME_MAX] = {};
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_NAME, static_cast<WPARAM>(bank),
               reinterpret_cast<LPARAM>(name));
    // Ends the name even when the answer fills the whole buffer.
    name[MESSAGE_LANGUAGE_NAME_MAX - 1] = '\0';
    std::vector<BankMessage> messages;
    messages.reserve(static_cast<size_t>(set.m_Elements.GetSize()));
    for (int i = 0; i < set.m_Elements.GetSize(); ++i)
    {
        // A message without a text in this bank gets no entry, so a bank file can hold fewer
        // messages than "Message.dat", which lists the whole set.
        TextFontRecord* text = Entry(set, i)->Item(bank);
        if (text == nullptr)
            continue;
        messages.emplace_back();
        if (!ToBankMessage(Entry(set, i)->m_Number, *text, renderer, messages.back()))
            return false;
    }
    const std::vector<uint8_t> bytes = MessageBankFile::Build(bank, name, messages, m_layout.FontBlockSize());
    m_OutputPath = m_SecondText + fileName;
    // Counted before the check for room, so the total includes a bank that is then refused.
    m_SizeCounter += static_cast<uint32_t>(bytes.size());
    if (!HasRoomFor(m_OutputPath, bytes.size()))
        return false;
    // The bytes go to the path Add returns, while m_OutputPath keeps the name of the target.
    // Opening m_OutputPath here would bypass the file set and its commit.
    CFile file(files.Add(m_OutputPath), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
    return true;
}

bool MessageFile::ToBankMessage(uint32_t number, TextFontRecord& text, CTextBitmapWnd& renderer,
                                BankMessage& message)
{
    message.number = static_cast<uint16_t>(number);
    message.colourCode = ColourCodeOf(text.m_TextColour);
    // Both the flag and the font are needed. A text with the flag but no font is stored as an
    // ordinary text under its font number.
    message.bitmap = text.m_OwnFontFlag == 1 && text.m_OwnFont != nullptr;
    if (!message.bitmap)
        message.fontCode = FontCodeOf(text.m_FontNumber);
    else
    {
        // The reader knows a bitmap block by the Windows-font code alone, so such a text is stored under it.
        message.fontCode = RecordLabelSteps::SystemFontKind();
        // The window is created once, at the first bitmap text, so a save without such texts never
        // creates one. A failure here ends the whole save.
        if (renderer.GetSafeHwnd() == nullptr && !renderer.CreateHidden())
            return false;
        RenderBitmap(text, renderer, message);
    }
    // Must follow RenderBitmap, which draws from text.m_Text and needs it intact, carriage returns
    // included. The returns are dropped afterwards, from the stored text alone.
    message.text = std::move(text.m_Text);
    MessageBankFile::DropReturns(message.text);
    return true;
}

void MessageFile::RenderBitmap(const TextFontRecord& text, CTextBitmapWnd& renderer, BankMessage& message)
{
    const MessageFont& own = *text.m_OwnFont;
    TextBitmapFont font;
    font.m_Font = own.m_LogFont;
    // A format that keeps no spacing draws its texts without it.
    font.m_CharacterSpacing = m_layout.keepsSpacing ? own.m_CharacterSpacing : 0;
    font.m_LineSpacing = m_layout.keepsSpacing ? own.m_LineSpacing : 0;
    font.m_CodePage = own.m_CodePage;
    // Has to run before the header is filled: the width and height are read from `font` after the
    // drawing, not from the message's own font.
    message.bits = renderer.Render(font, text.m_Text, kLeftAligned, FALSE);
    // Starts from the header of a fresh MessageFile, so the bytes 8 to 11, which are not set
    // below, have their initial values and nothing of the message before.
    m_DataHeader = MessageFile().m_DataHeader;
    PutWord(m_DataHeader.data(), static_cast<uint32_t>(message.bits.size()));
    PutHalf(m_DataHeader.data() + 4, static_cast<uint32_t>(font.m_BitmapWidth));
    PutHalf(m_DataHeader.data() + 6, static_cast<uint32_t>(font.m_BitmapHeight));
    // Cleared for each message, so the bytes 15, 18 and 19, which nothing below sets, are 0. The
    // spacings at 16 and 17 lie beyond the end of a 16-byte block.
    m_DataBlock = {};
    PutWord(m_DataBlock.data(), static_cast<uint32_t>(own.m_LogFont.lfHeight));
    PutWord(m_DataBlock.data() + 4, static_cast<uint32_t>(own.m_LogFont.lfWidth));
    PutWord(m_DataBlock.data() + 8, static_cast<uint32_t>(own.m_LogFont.lfWeight));
    m_DataBlock[12] = own.m_LogFont.lfItalic;
    m_DataBlock[13] = own.m_LogFont.lfPitchAndFamily;
    m_DataBlock[14] = own.m_LogFont.lfCharSet;
    m_DataBlock[16] = static_cast<uint8_t>(own.m_CharacterSpacing);
    m_DataBlock[17] = static_cast<uint8_t>(own.m_LineSpacing);
    message.bitmapHeader = m_DataHeader;
    message.fontBlock = m_DataBlock;
    // A face name may fill all 32 characters without a closing zero; strnlen stops at the end of
    // the array.
    message.faceName =
        CString(own.m_LogFont.lfFaceName, static_cast<int>(strnlen(own.m_LogFont.lfFaceName, LF_FACESIZE)));
}

// Replaces "Message.dat" alone and leaves the bank files as they are. Returns 0 after reporting a
// file error or when the commit fails.
LRESULT MessageFile::RewriteUses(const CString& folder, const ConditionListRecord& set)
{
    ReplacementFileSet files;
    try
    {
        WriteUses(files.Add(folder + kUsesFileName), set);
    }
    catch (CFileException* error)
    {
        ReportDataFileSaveError(error);
        return 0;
    }
    return files.Commit() ? 1 : 0;
}

LRESULT MessageFile::RewriteUsesAsLoaded(const CString& folder, ConditionListRecord& set) const
{
    // Where uses belong to messages by place, AddUsesByPlace gives the i-th section to the i-th
    // message the banks gave. The sections must therefore be written in the order of the last
    // Load, which m_loadOrder holds. The caller's set stays in that order afterwards.
    if (m_layout.usesByPlace)
    {
        std::vector<std::unique_ptr<LabelTable>> messages;
        for (int i = 0; i < set.m_Elements.GetSize(); ++i)
            messages.push_back(set.m_Elements.ReleaseAt(i));
        set.m_Elements.DeleteAll();
        const auto place = [this](const std::unique_ptr<LabelTable>& message)
        { return std::find(m_loadOrder.begin(), m_loadOrder.end(), message->m_Number) - m_loadOrder.begin(); };
        // A number that was not loaded gets the end as its place, and the stable sort keeps such
        // messages in their old order. With a load order of 7, 3, 5, the set 3, 5, 7, 9 becomes 7,
        // 3, 5, 9.
        std::stable_sort(messages.begin(), messages.end(),
                         [&place](const auto& a, const auto& b) { return place(a) < place(b); });
        for (std::unique_ptr<LabelTable>& message : messages)
            set.m_Elements.Add(std::move(message));
    }
    return RewriteUses(folder, set);
}

void MessageFile::WriteUses(const CString& path, const ConditionListRecord& set)
{
    // Creates the file empty, or empties it, so that the load below starts without old sections.
    CFile empty(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    empty.Close();
    CIniFile file(path, kScrambled);
    file.SetWholeFileMode(TRUE);
    if (!file.LoadWholeFile(TRUE))
        AfxThrowFileException(CFileException::genericException, -1, path);
    file.WriteString("MC", Number(set.m_Elements.GetSize()), kListSection);
    std::string line;
    int completed = 0;
    for (int i = 0; i < set.m_Elements.GetSize(); ++i)
    {
        const LabelTable& message = *Entry(set, i);
        // Sections are numbered by place from 1, not by message number, which is why "MID" has to
        // carry the number. A set of the messages 4 and 9 gives the sections "M1" and "M2".
        const ShortText section = ShortText::Numbered("M", i + 1);
        file.WriteString("MID", Number(static_cast<int32_t>(message.m_Number)), section);
        file.WriteString("OC", Number(message.m_Usage.GetSize()), section);
        // With a limit of n, the file is saved after n finished messages, when the next one
        // already has its "MID" and "OC" but none of its uses. The save behind the loop takes what
        // has come since.
        if (completed == kMessagesPerWriteOut)
        {
            file.SaveWholeFile();
            completed = 0;
        }
        for (int u = 0; u < message.m_Usage.GetSize(); ++u)
        {
            PutUseLine(*static_cast<const LabelUsageEntry*>(message.m_Usage[u]), line);
            file.WriteString(Number(u + 1), line.c_str(), section);
        }
        ++completed;
    }
    file.SaveWholeFile();
}

// Returns 1 even if no bank file exists, since a bank without a name or file is passed over. The
// caller's set is not touched until all banks and the uses have been read, so a failure leaves it
// as it was.
LRESULT MessageFile::Load(const CString& folder, ConditionListRecord& set)
{
    const uint8_t windowsFontCode = RecordLabelSteps::SystemFontKind();
    MessageIndex index;
    std::vector<LabelTable*> firstRead;
    CMessageTextList banks;
    for (int32_t i = 0; i < MessageBankFile::kBankCount; ++i)
    {
        CString fileName;
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, static_cast<WPARAM>(i),
                       reinterpret_cast<LPARAM>(&fileName)) != 1 ||
            !FileExists(folder + fileName))
            continue;
        int32_t bank = 0;
        CString name;
        if (!ReadBank(folder + fileName, windowsFontCode, index, firstRead, bank, name))
        {
            // Until MergeWithUses takes the messages over, the index holds them as plain pointers,
            // and this is the one place that frees them. Deleting its empty places does nothing.
            for (LabelTable* message : index)
                delete message;
            return 0;
        }
        // Bank index and name come from inside the file, not from the loop's i, which just picks
        // the file name.
        banks.SetLanguage(bank, name);
    }
    // The numbers are noted before the merge, which destroys each loaded message whose number the
    // set already holds and so leaves pointers in firstRead dangling.
    m_loadOrder.clear();
    for (const LabelTable* message : firstRead)
        m_loadOrder.push_back(message->m_Number);
    if (!MergeWithUses(folder, index, set, m_layout.usesByPlace ? &firstRead : nullptr))
        return 0;
    // Sent after everything has succeeded, so a failed load does not change the message manager's
    // languages.
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&banks), 0);
    return 1;
}

bool MessageFile::MergeWithUses(const CString& folder, MessageIndex& index, ConditionListRecord& set,
                                const std::vector<LabelTable*>* readOrder)
{
    // Takes over the index's messages, also when the method then fails, so callers must not delete
    // them afterwards. Walking the index by number gives the ascending order MergeInto relies on.
    ConditionListRecord loaded;
    for (LabelTable* message : index)
        if (message != nullptr)
            loaded.m_Elements.Add(TakeOwnership(message));
    // The uses must be attached before the merge: the index and readOrder still point at the
    // messages, and MergeInto moves or destroys those.
    if (!(readOrder != nullptr ? AddUsesByPlace(folder, *readOrder) : ReadUses(folder, index)))
        return false;
    MergeInto(set, loaded);
    return true;
}

LRESULT MessageFile::LoadTextSet(const CString& folder, ConditionListRecord& set)
{
    CString fileName;
    const LRESULT named =
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, 0, reinterpret_cast<LPARAM>(&fileName));
    // A name whose file is missing returns the answer 1, so a project without the file loads as a
    // success with nothing added.
    if (named != 1 || !FileExists(folder + fileName))
        return named;
    std::vector<uint8_t> bytes;
    std::vector<BankMessage> messages;
    if (!ReadWholeFile(folder + fileName, bytes) || !TextSetFile::Parse(bytes, messages))
        return 0;
    MessageIndex index;
    std::vector<LabelTable*> readOrder;
    for (BankMessage& message : messages)
        readOrder.push_back(AddText(index, 0, message));
    return MergeWithUses(folder, index, set, &readOrder) ? 1 : 0;
}

bool MessageFile::ReadBank(const CString& path, uint8_t windowsFontCode, MessageIndex& loaded,
                           std::vector<LabelTable*>& firstRead, int32_t& bank, CString& name)
{
    std::vector<uint8_t> bytes;
    std::vector<BankMessage> messages;
    if (!ReadWholeFile(path, bytes) || !MessageBankFile::Parse(bytes, windowsFontCode, bank, name, messages,
                                                                    m_layout.FontBlockSize(), true))
        return false;
    for (BankMessage& message : messages)
    {
        // Asked before AddText, which fills the place. A message known from an earlier bank is not
        // noted again: 4, 2 in the first bank and 2, 9 in the second give the order 4, 2, 9.
        const bool unread = loaded.empty() || loaded[message.number] == nullptr;
        LabelTable* entry = AddText(loaded, bank, message);
        if (unread)
            firstRead.push_back(entry);
    }
    return true;
}

// The project database's and the font manager's answers stay as they are within one request: each
// colour and font is asked for once, not once a text.
uint8_t MessageFile::ColourCodeOf(uint32_t colourValue)
{
    const auto known = m_colourCodes.find(colourValue);
    if (known != m_colourCodes.end())
        return known->second;
    uint32_t colour = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_RGB_TO_COLOUR, colourValue, reinterpret_cast<LPARAM>(&colour));
    return m_colourCodes[colourValue] = static_cast<uint8_t>(colour);
}

uint8_t MessageFile::FontCodeOf(int32_t fontNumber)
{
    const auto known = m_fontCodes.find(fontNumber);
    return known != m_fontCodes.end() ? known->second : (m_fontCodes[fontNumber] = PanelFontCode(fontNumber));
}

COLORREF MessageFile::ColourValueOf(uint8_t colourCode)
{
    ColourAnswer& known = m_colourValues[colourCode];
    // A separate flag marks what has been asked, because the value 0 is black and cannot stand for
    // "unknown".
    if (!known.asked)
    {
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, colourCode, reinterpret_cast<LPARAM>(&known.value));
        known.asked = true;
    }
    return known.value;
}

const MessageFile::FontAnswer& MessageFile::FontNumberOf(uint8_t fontCode)
{
    FontAnswer& font = m_fontNumbers[fontCode];
    if (!font.asked)
    {
        // A refusal is remembered too: `asked` stops a second question, while `answered` tells
        // TextRecordOf whether the number may be used.
        font.answered = SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, fontCode,
                                   reinterpret_cast<LPARAM>(&font.number)) == 1;
        font.asked = true;
    }
    return font;
}

LabelTable* MessageFile::AddText(MessageIndex& loaded, int32_t bank, BankMessage& message)
{
    // Sized at the first text for every 16-bit number, so the access below is always in range.
    // Until then the index is empty, which ReadBank has to test before it looks up a number.
    if (loaded.empty())
        loaded.resize(kLargestStoredNumber + 1);
    // A reference to the place itself, so the new message assigned below is in the index at once.
    LabelTable*& entry = loaded[message.number];
    if (entry == nullptr)
    {
        entry = new LabelTable;
        // Sign extension changes the message's number but not its place: 40000 (0x9C40) becomes
        // 0xFFFF9C40 and stays at index 40000.
        entry->m_Number = m_layout.numbersSignExtended ? static_cast<int16_t>(message.number) : message.number;
    }
    std::unique_ptr<TextFontRecord> text = TextRecordOf(bank, message);
    // Moves the text out of the bank message, which must not be used for its text again. TextOf is
    // the variant that leaves it in place.
    text->m_Text = std::move(message.text);
    entry->SetItem(bank, std::move(text));
    return entry;
}

std::unique_ptr<TextFontRecord> MessageFile::TextOf(int32_t bank, const BankMessage& message, bool readsBack)
{
    std::unique_ptr<TextFontRecord> text = TextRecordOf(bank, message);
    text->m_Text = readsBack ? MessageBankFile::ReadBackText(message.text) : message.text;
    return text;
}

// Fills everything but the text, which AddText and TextOf each set in their own way. A font code
// the font manager does not know leaves the record's initial font number.
std::unique_ptr<TextFontRecord> MessageFile::TextRecordOf(int32_t bank, const BankMessage& message)
{
    auto text = std::make_unique<TextFontRecord>();
    const FontAnswer& font = FontNumberOf(message.fontCode);
    if (font.answered)
        text->m_FontNumber = font.number;
    text->m_TextColour = ColourValueOf(message.colourCode);
    text->m_BankIndex = bank;
    text->m_OwnFontFlag = message.bitmap ? 1 : 0;
    if (message.bitmap)
        text->m_OwnFont = FontOf(message);
    return text;
}

bool MessageFile::ReadUseSections(const CString& folder, int most, std::vector<UseSection>& sections)
{
    sections.clear();
    return WalkUseSections(
        folder, most,
        [&sections](LPCSTR number)
        {
            sections.emplace_back();
            // WalkUseSections calls this before it hands over the section's uses, so back() in the
            // second function always has a section to add to.
            sections.back().number = number;
        },
        [&sections](std::unique_ptr<LabelUsageEntry> use) { sections.back().uses.push_back(std::move(use)); });
}

bool MessageFile::AddUsesByPlace(const CString& folder, const std::vector<LabelTable*>& messages)
{
    std::vector<UseSection> sections;
    // The number of messages is the limit for the sections, which keeps messages[i] below in
    // range. With fewer sections than messages, the remaining messages get no uses.
    if (!ReadUseSections(folder, static_cast<int>(messages.size()), sections))
        return false;
    for (size_t i = 0; i < sections.size(); ++i)
        for (std::unique_ptr<LabelUsageEntry>& use : sections[i].uses)
            messages[i]->m_Usage.Add(std::move(use));
    return true;
}

// Each section's uses go to the message its number names, as they are read; a section without a number
// (its key lost) goes to the message in its place, the i-th the banks gave, so that a lost number costs
// no message its uses.
bool MessageFile::ReadUses(const CString& folder, MessageIndex& loaded)
{
    std::vector<LabelTable*> inPlace;
    for (LabelTable* message : loaded)
        if (message != nullptr)
            inPlace.push_back(message);
    size_t position = 0;
    LabelTable* target = nullptr;
    return WalkUseSections(
        folder, -1,
        [&](LPCSTR numberText)
        {
            // Counts every section, numbered or not. For the messages 2, 5, 9 and the sections
            // "2", "" and "9", the second section has place 1 and goes to message 5.
            const size_t place = position++;
            if (*numberText == '\0')
            {
                target = place < inPlace.size() ? inPlace[place] : nullptr;
                return;
            }
            const int number = atoi(numberText);
            // A number outside the index, or one no bank gave a text, leaves no target, and the
            // section's uses are dropped. If no text was read at all the index is empty, and this
            // holds for every number.
            target = number < 0 || static_cast<size_t>(number) >= loaded.size() ? nullptr : loaded[number];
        },
        [&target](std::unique_ptr<LabelUsageEntry> use)
        {
            if (target != nullptr)
                target->m_Usage.Add(std::move(use));
        });
}
