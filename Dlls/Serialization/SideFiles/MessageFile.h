// The worker of the message file "Message.dat" and the message bank files beside it, made for one
// request. Its fresh state: empty texts, a zero size counter, the data header with its kind byte 2
// and an all-zero data block; it owns nothing beyond its members.
//
// The save asks the message manager for every message and writes one bank file per bank the project
// database names, the texts of Windows fonts rendered as bitmaps, then "Message.dat" with every
// message's uses; all files are written beside the old ones and replace them together once complete.
// The load reads every bank the database names and the uses, matched to their messages by number (a
// section whose number is lost by its place); a damaged bank answers 0 and leaves the caller's set and
// the manager's banks as they were, while "Message.dat" gives the uses it holds (a lost section or use
// line costs only itself).
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "CString.h"
#include "SideFiles/MessageFilesLayout.h"

class ConditionListRecord;
class CTextBitmapWnd;
class LabelTable;
class ReplacementFileSet;
class TextFontRecord;
struct BankMessage;
struct LabelUsageEntry;

class MessageFile
{
public:
    static constexpr const char* kUsesFileName = "Message.dat";
    // Held sections are written out after this many messages.
    static constexpr int kMessagesPerWriteOut = 100;
    // The free bytes of the volume that holds a path; a test gives a volume of its own.
    using FreeSpaceQuery = uint64_t (*)(const CString& path);
    static FreeSpaceQuery s_freeSpace;

    // construction
    explicit MessageFile(const MessageFilesLayout& layout = kCurrentMessageFiles) : m_layout(layout) {}
    MessageFile(const MessageFile&) = delete;
    MessageFile& operator=(const MessageFile&) = delete;
    virtual ~MessageFile() = default;

    // operations
    // 1 when every bank and "Message.dat" are written; 0 when the manager gave no messages, a message
    // number does not fit a bank's table, no bank file is named, or a file could not be written (a
    // full disk shows message 264), the old files then as they were.
    LRESULT Save(const CString& usesFolder, const CString& bankFolder);
    // 1 when every bank file that the project database names and finds in the folder is read whole;
    // the messages are added to the set in ascending number and the banks handed to the manager. The
    // uses of "Message.dat" go to the messages by "MID", or, where the layout reads them by place, the
    // n-th section's to the n-th message first read from the banks.
    LRESULT Load(const CString& folder, ConditionListRecord& set);
    // Format 2.30's one text set: the file the project database names first (TextSetFile), then the
    // uses of "Message.dat", the n-th section's to the n-th message of the file whatever its "MID"
    // says, the messages added to the set in ascending number. 1 when read; without a named file in
    // the folder, the name request's answer and no message; 0 for a damaged text set or
    // "Message.dat", the set then as it was.
    LRESULT LoadTextSet(const CString& folder, ConditionListRecord& set);
    // Only "Message.dat" from the set, the bank files left as they are: the project rebuild's, whose
    // messages come from the folder rather than the manager. 1 when written; 0 when it could not be
    // (a full disk shows message 264), the old file then as it was.
    static LRESULT RewriteUses(const CString& folder, const ConditionListRecord& set);
    // RewriteUses after a Load into the set: where the layout reads the uses by place, the sections in
    // the order the banks first gave the messages, so that the next load gives each message its own.
    LRESULT RewriteUsesAsLoaded(const CString& folder, ConditionListRecord& set) const;

    // The text of a use line: the kind code, the screen number, the object and two further words, then
    // the use's text, which takes everything after the fifth comma.
    static CString UseLine(const LabelUsageEntry& use);
    static void PutUseLine(const LabelUsageEntry& use, std::string& line);
    static void ReadUseLine(LPCSTR line, LabelUsageEntry& use);
    // A stored text as the editor keeps it in a bank: its font number and colour through the font
    // manager and the project database, each code asked once a worker. A bank's stored line feeds are
    // read back as line breaks; a text set's text is taken as it stands.
    std::unique_ptr<TextFontRecord> TextOf(int32_t bank, const BankMessage& message, bool readsBack = true);

    // One section of "Message.dat": the message number its "MID" names (empty without the key) and its uses.
    struct UseSection
    {
        CString number;
        std::vector<std::unique_ptr<LabelUsageEntry>> uses;
    };
    // The first `most` sections of the folder's "Message.dat" (every one for a negative most), no more
    // than it holds, a use line it lacks read as an empty one; true with none for a missing file; false
    // when it does not load.
    static bool ReadUseSections(const CString& folder, int most, std::vector<UseSection>& sections);
    // The uses of the folder's "Message.dat" added to the messages, the n-th section's to the n-th
    // message, every section read before any use is added; false, adding none, when it does not load.
    static bool AddUsesByPlace(const CString& folder, const std::vector<LabelTable*>& messages);

    // attributes
    CString m_FirstText;        // the folder of "Message.dat"
    uint32_t m_SizeCounter = 0; // the writer adds the size of the binary message data here
    CString m_OutputPath;       // the bank file being written
    std::array<uint8_t, 12> m_DataHeader = {0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}; // a bitmap's header
    CString m_SecondText;                     // the folder of the bank files
    std::array<uint8_t, 20> m_DataBlock = {}; // a bitmap's font block

private:
    // The messages read, by number: a slot for each of the 16-bit numbers, empty while none is read.
    using MessageIndex = std::vector<LabelTable*>;


    bool WriteBank(ReplacementFileSet& files, int32_t bank, const CString& fileName, ConditionListRecord& set,
                   CTextBitmapWnd& renderer);
    // The text moves into the message.
    bool ToBankMessage(uint32_t number, TextFontRecord& text, CTextBitmapWnd& renderer, BankMessage& message);
    void RenderBitmap(const TextFontRecord& text, CTextBitmapWnd& renderer, BankMessage& message);
    static void WriteUses(const CString& path, const ConditionListRecord& set);
    // The bank's messages into the index, each message the banks had not yet given appended to firstRead.
    bool ReadBank(const CString& path, uint8_t windowsFontCode, MessageIndex& loaded,
                  std::vector<LabelTable*>& firstRead, int32_t& bank, CString& name);
    // The message's text moves into the message's record of the bank; the message it went to.
    LabelTable* AddText(MessageIndex& loaded, int32_t bank, BankMessage& message);
    // A bank's record of the message without its text.
    std::unique_ptr<TextFontRecord> TextRecordOf(int32_t bank, const BankMessage& message);
    // The messages of the index into the set, the uses of "Message.dat" first, by number, or by place
    // among the messages in the order read; false when they do not read.
    static bool MergeWithUses(const CString& folder, MessageIndex& index, ConditionListRecord& set,
                              const std::vector<LabelTable*>* readOrder = nullptr);
    struct FontAnswer
    {
        bool asked = false;
        bool answered = false;
        int32_t number = 0;
    };
    struct ColourAnswer
    {
        bool asked = false;
        COLORREF value = 0;
    };
    uint8_t ColourCodeOf(uint32_t colourValue);
    uint8_t FontCodeOf(int32_t fontNumber);
    COLORREF ColourValueOf(uint8_t colourCode);
    const FontAnswer& FontNumberOf(uint8_t fontCode);
    static bool ReadUses(const CString& folder, MessageIndex& loaded);
    // The answers already given within this request (see ColourCodeOf); those for a stored one-byte
    // code by the code, looked up for every text read.
    std::map<uint32_t, uint8_t> m_colourCodes;
    std::map<int32_t, uint8_t> m_fontCodes;
    std::array<ColourAnswer, 256> m_colourValues = {};
    std::array<FontAnswer, 256> m_fontNumbers = {};
    MessageFilesLayout m_layout;
    std::vector<int64_t> m_loadOrder; // the numbers of the messages as the banks first gave them
};
