/*
 * Compares a project's message text sets and its "Message.dat" with those of the converted folder.
 * Differences parses each generated set and its converted counterpart into messages and compares
 * them field by field, then reads the uses from both folders, drops the accepted extra ones and
 * compares the rest as key lines. SetDifferences runs the same message comparison against a list
 * given by the caller. In the reported pairs the expected value stands before the slash and the
 * converted one after it.
 */
#include "ConvertedMessages.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "CIniFile.h"
#include "SideFiles/MessageBankFile.h"

namespace
{
constexpr int32_t kScrambled = 1;

std::vector<uint8_t> Read(const std::string& path)
{
    // A file that cannot be opened gives an empty vector, which the callers pass on to the parser
    // like other contents.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The bytes 1, 2 and 255 give "1,2,255"; a count of 0 gives an empty text.
std::string Bytes(const uint8_t* at, size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += std::to_string(at[i]) + (i + 1 < count ? "," : "");
    return text;
}

// Each getter turns its value into text, so one loop can both compare and report it. The getters
// are plain function pointers, so the lambdas in the table cannot capture anything.
struct Field
{
    const char* name;
    std::string (*value)(const BankMessage&);
};

// Bytes 0 to 7 of a bitmap's header are its byte size and measures, set by the rendering; the rest
// is the format's.
constexpr size_t kRenderedHeaderBytes = 8;

// A message without a bitmap gives empty texts for header and font block, so two such messages
// agree on them without their arrays being read.
const Field kFields[] = {
    {"colour code", [](const BankMessage& m) { return std::to_string(m.colourCode); }},
    {"font code", [](const BankMessage& m) { return std::to_string(m.fontCode); }},
    {"text", [](const BankMessage& m) { return std::string(static_cast<LPCSTR>(m.text)); }},
    {"own font", [](const BankMessage& m) { return std::string(m.bitmap ? "1" : "0"); }},
    {"bitmap header",
     [](const BankMessage& m)
     {
         return m.bitmap ? Bytes(m.bitmapHeader.data() + kRenderedHeaderBytes,
                                 m.bitmapHeader.size() - kRenderedHeaderBytes)
                         : std::string();
     }},
    {"font block",
     [](const BankMessage& m) { return m.bitmap ? Bytes(m.fontBlock.data(), m.fontBlock.size()) : ""; }},
    {"face name", [](const BankMessage& m) { return std::string(static_cast<LPCSTR>(m.faceName)); }},
};

// The messages of a set, in order, field by field.
void CompareMessages(const std::string& name, const std::vector<BankMessage>& a, const std::vector<BankMessage>& b,
                     std::vector<std::string>& found)
{
    // Messages are paired by position. With different counts one missing message would shift all
    // that follow, so only the counts are reported.
    if (a.size() != b.size())
    {
        found.push_back(name + ": messages " + std::to_string(a.size()) + " / " + std::to_string(b.size()));
        return;
    }
    for (size_t i = 0; i < a.size(); ++i)
    {
        const std::string place = name + ": message " + std::to_string(a[i].number) + " ";
        // The place already names the expected number, so message 5 against 6 reads "message 5
        // number / 6". The fields are still compared after that.
        if (a[i].number != b[i].number)
            found.push_back(place + "number / " + std::to_string(b[i].number));
        for (const Field& field : kFields)
            if (field.value(a[i]) != field.value(b[i]))
                found.push_back(place + field.name + " \"" + field.value(a[i]) + "\" / \"" +
                                field.value(b[i]) + "\"");
        // A rendering of no size draws nothing.
        if (a[i].bitmap && b[i].bits.empty())
            found.push_back(place + "no bitmap");
    }
}

// Parses both versions of one set file and compares set number, set name and messages. If either
// does not parse, that is the only difference reported for the set.
void CompareSet(const std::string& name, const std::vector<uint8_t>& generated,
                const std::vector<uint8_t>& converted, uint8_t windowsFontCode, uint32_t generatedFontBlockSize,
                std::vector<std::string>& found)
{
    int32_t setA = -1;
    int32_t setB = -1;
    CString nameA;
    CString nameB;
    std::vector<BankMessage> a;
    std::vector<BankMessage> b;
    // The generated file is parsed with its own font block size, while the converted one below
    // uses the parser's default.
    if (!MessageBankFile::Parse(generated, windowsFontCode, setA, nameA, a, generatedFontBlockSize))
    {
        found.push_back(name + ": the generated file does not read");
        return;
    }
    if (!MessageBankFile::Parse(converted, windowsFontCode, setB, nameB, b))
    {
        found.push_back(name + ": the converted file does not read (" + std::to_string(converted.size()) +
                        " bytes)");
        return;
    }
    if (setA != setB || nameA != nameB)
        found.push_back(name + ": set " + std::to_string(setA) + " \"" + static_cast<LPCSTR>(nameA) +
                        "\" / " + std::to_string(setB) + " \"" + static_cast<LPCSTR>(nameB) + "\"");
    CompareMessages(name, a, b, found);
}

// "Message.dat"'s uses, by message number, in the file's order; false when it does not read.
using Uses = std::vector<std::pair<std::string, std::vector<std::string>>>;
// Uses are appended in file order, so callers pass an empty list. The pair holds the message's MID
// text and its use lines.
bool ReadUses(const std::string& folder, Uses& uses)
{
    CIniFile file((folder + "Message.dat").c_str(), kScrambled);
    file.SetWholeFileMode(TRUE);
    if (!file.LoadWholeFile(FALSE))
        return false;
    // Sections and use keys are numbered from 1. A missing count reads as -1, so the loop does not
    // run and the result is an empty list, not a failure.
    const int count = file.GetInt("MC", -1, "MSG");
    for (int i = 1; i <= count; ++i)
    {
        const std::string section = "M" + std::to_string(i);
        uses.push_back({static_cast<LPCSTR>(file.GetString("MID", "", section.c_str())), {}});
        // A missing OC also reads as -1 and leaves the message without uses.
        const int listed = file.GetInt("OC", -1, section.c_str());
        for (int u = 1; u <= listed; ++u)
            uses.back().second.push_back(
                static_cast<LPCSTR>(file.GetString(std::to_string(u).c_str(), "", section.c_str())));
    }
    return true;
}

// A use on a screen: its stored screen kind, the line's first number, is not 0.
bool IsScreenUse(const std::string& line)
{
    // "0,12" is not a screen use, while "1,7" and "10,7" are, because the comparison includes the
    // comma. An empty line is no screen use either, so it is kept and compared.
    return !line.empty() && line.compare(0, 2, "0,") != 0;
}

// The converted uses less the screen uses that the 4.10 file lacks (UsesRule).
void TakeAwayObjectUses(const Uses& by410, Uses& converted)
{
    // Messages are paired by position, and converted ones beyond the 4.10 list keep all their
    // lines. Only the converted side is cut, so a use that just the 4.10 file has still shows as a
    // difference.
    for (size_t i = 0; i < converted.size() && i < by410.size(); ++i)
    {
        // If the 4.10 message has "0,4" and the converted one "0,4" and "1,7", the line "1,7" goes
        // and one use is left on each side.
        const std::vector<std::string>& kept = by410[i].second;
        std::vector<std::string>& lines = converted[i].second;
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& line)
                                   { return IsScreenUse(line) && std::find(kept.begin(), kept.end(), line) == kept.end(); }),
                    lines.end());
    }
}

// Every key as "section/key=value" lines.
std::vector<std::string> UseKeys(const Uses& uses)
{
    // Counts and use numbers come from the lists as they stand now, not from the file. After lines
    // were taken away, the rest is numbered again from 1, so a removed use leaves no gap that
    // would count as a difference.
    std::vector<std::string> keys = {"MSG/MC=" + std::to_string(uses.size())};
    for (size_t i = 0; i < uses.size(); ++i)
    {
        const std::string section = "M" + std::to_string(i + 1);
        keys.push_back(section + "/MID=" + uses[i].first);
        keys.push_back(section + "/OC=" + std::to_string(uses[i].second.size()));
        for (size_t u = 0; u < uses[i].second.size(); ++u)
            keys.push_back(section + "/" + std::to_string(u + 1) + "=" + uses[i].second[u]);
    }
    return keys;
}
} // namespace

namespace ConvertedMessages
{
const char* UsesRule()
{
    return "a use on a screen that the 4.10 file lacks is left out: the screen-object library registers "
           "each message a part shows by its number (the message switch's, named by its kind) with the "
           "message manager, whose uses the converted project writes, while the open's rebuild writes "
           "Message.dat back as it read it, its records forwarding no message use of a screen part";
}

// Compares a converted set with messages given by the caller instead of a generated file. The
// set's number and name are read but not compared.
std::vector<std::string> SetDifferences(const std::string& name, const std::vector<ExpectedMessage>& expected,
                                        const std::string& convertedFolder, unsigned char windowsFontCode)
{
    std::vector<BankMessage> messages;
    for (const ExpectedMessage& message : expected)
    {
        // Fields not filled here keep the values of a new BankMessage and are compared as well, so
        // the converted message must agree with those too.
        BankMessage bank;
        bank.number = message.number;
        bank.colourCode = message.colourCode;
        bank.text = message.text.c_str();
        messages.push_back(bank);
    }
    std::vector<std::string> found;
    int32_t set = -1;
    CString setName;
    std::vector<BankMessage> converted;
    if (!MessageBankFile::Parse(Read(convertedFolder + name), windowsFontCode, set, setName, converted))
        return {name + ": the converted file does not read"};
    CompareMessages(name, messages, converted, found);
    return found;
}

std::vector<std::string> Differences(const Files& files)
{
    std::vector<std::string> found;
    int sets = 0;
    for (const std::string& name : files.setFiles)
    {
        // A listed set file that was not generated has nothing to be compared with and is skipped.
        const auto generated = files.generated.find(name);
        if (generated == files.generated.end())
            continue;
        ++sets;
        CompareSet(name, std::vector<uint8_t>(generated->second.begin(), generated->second.end()),
                   Read(files.convertedFolder + name), files.windowsFontCode, files.generatedFontBlockSize,
                   found);
    }
    // Without this line a run in which no listed name matched would pass with no set compared.
    if (sets == 0)
        found.push_back("messages: no text set file generated");
    Uses by410;
    Uses converted;
    const bool read410 = ReadUses(files.opened410Folder, by410);
    // Both folders are read here in either case. If only one can be read, the message names the
    // other, and the comparison of uses ends.
    if (read410 != ReadUses(files.convertedFolder, converted))
    {
        found.push_back(std::string("Message.dat: unreadable in the ") + (read410 ? "converted" : "4.10") + " folder");
        return found;
    }
    // The extra uses must go before the keys are built, because the OC lines and use numbers are
    // taken from what is left.
    TakeAwayObjectUses(by410, converted);
    const std::vector<std::string> uses410 = UseKeys(by410);
    const std::vector<std::string> usesConverted = UseKeys(converted);
    if (uses410 != usesConverted)
    {
        // Only the first differing key is reported, since one added or missing line shifts those
        // after it. If one list ends first, its side is shown as an empty text.
        size_t at = 0;
        while (at < uses410.size() && at < usesConverted.size() && uses410[at] == usesConverted[at])
            ++at;
        found.push_back("Message.dat: \"" + (at < uses410.size() ? uses410[at] : std::string()) + "\" / \"" +
                        (at < usesConverted.size() ? usesConverted[at] : std::string()) + "\"");
    }
    return found;
}
} // namespace ConvertedMessages
