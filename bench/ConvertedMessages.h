// The converted project's message files against the format-4.10 ones: every text set file the
// generated folder holds, read back through the set-file reader, message by message and field by
// field, and "Message.dat" (the uses, which the open's rebuild rewrote into the working copy) key by
// key, but for the uses UsesRule names. A text drawn in its own Windows font keeps its font block and face name; its bitmap is no
// stored choice but the writer's rendering of the text in that font, made anew at every save, so its
// bits and the measures of its header are the one expected difference, named where it is allowed.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ConvertedMessages
{
struct Files
{
    std::map<std::string, std::string> generated; // the 4.10 folder's files, name -> bytes
    std::vector<std::string> setFiles;            // the text sets' file names, by set index
    std::string opened410Folder;                  // holds the working copy's "Message.dat"
    std::string convertedFolder;
    unsigned char windowsFontCode = 0;
    unsigned generatedFontBlockSize = 20; // the generated files' own-font block (2.60's is 16 bytes)
};

// A message a text set was generated with in another layout than the set file's (the one text-set file
// of format 2.30): its number, attribute colour code and text, drawn in no font of its own.
struct ExpectedMessage
{
    uint16_t number;
    uint8_t colourCode;
    std::string text;
};
// The converted set file of the name against the messages, in order, field by field; empty when equal.
std::vector<std::string> SetDifferences(const std::string& name, const std::vector<ExpectedMessage>& expected,
                                        const std::string& convertedFolder, unsigned char windowsFontCode);

// What the comparison of "Message.dat" leaves out, and why.
const char* UsesRule();
// The differences, each naming the file, the message and the field; empty when none.
std::vector<std::string> Differences(const Files& files);
} // namespace ConvertedMessages
