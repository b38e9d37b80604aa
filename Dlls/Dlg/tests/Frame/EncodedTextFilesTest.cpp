// Text files in the four encodings: what the writer puts into the file byte by byte, and the reader
// finding the encoding by the byte-order mark and giving the lines back without their ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Frame/CEncodedTextReader.h"
#include "Frame/CEncodedTextWriter.h"
#include "TempFolder.h"

TEST(EncodedTextWriter, EachEncodingWritesItsMarkAndItsUnits)
{
    TempFolder folder;
    const struct
    {
        // The UTF-16 LE and UTF-8 literals are split after the mark because A is a hex digit:
        // written in one piece it would be read as part of the escape before it.
        TextEncoding encoding;
        // The UTF-16 texts contain zero bytes, so their length is given; without it the string
        // would end at the first zero. 12 is the mark's 2 bytes plus five units of 2 bytes.
        std::string expected;
    } cases[] = {
        {EncodingAnsi, std::string("A\xE9\r\n")},
        {EncodingUtf16Le, std::string("\xFF\xFE"
                                      "A\0\xE9\0\xAC\x20\r\0\n\0",
                                      12)},
        {EncodingUtf16Be, std::string("\xFE\xFF\0A\0\xE9\x20\xAC\0\r\0\n", 12)},
        {EncodingUtf8, std::string("\xEF\xBB\xBF"
                                   "A\xC3\xA9\xE2\x82\xAC\r\n")},
    };
    for (const auto& c : cases)
    {
        const std::string path = folder.File("text.txt");
        {
            // The inner block ends the writer before the file is read. Close is not called, so the
            // destructor has to bring the text to disk.
            CEncodedTextWriter writer(path.c_str(), c.encoding);
            ASSERT_TRUE(writer.IsOpen());
            // The ANSI case leaves out the euro sign, so four bytes without a mark are expected:
            // A, E9, CR, LF.
            writer.WriteText(c.encoding == EncodingAnsi ? L"A\u00e9" : L"A\u00e9\u20ac");
            writer.WriteEndLine();
        }
        EXPECT_EQ(c.expected, TempFolder::Read(path)) << "encoding " << c.encoding;
    }
}

TEST(EncodedTextWriter, TextLongerThanTheBufferIsWrittenWhole)
{
    TempFolder folder;
    const std::string path = folder.File("long.txt");
    const std::string text(3000, 'x');
    {
        CEncodedTextWriter writer(path.c_str(), EncodingUtf16Le);
        writer.WriteText(text.c_str());
    }
    const std::string written = TempFolder::Read(path);
    ASSERT_EQ(2u + 6000u, written.size());
    // The last of the 3000 characters starts at 2 + 2 * 2999 = 6000, with its high byte at 6001.
    EXPECT_EQ('x', written[6000]) << "the last character's low byte";
    EXPECT_EQ('\0', written[6001]);
}

TEST(EncodedTextWriter, AFolderThatIsNotThereOpensNothing)
{
    CEncodedTextWriter writer("C:\\no such folder\\log.txt", EncodingUtf16Le);
    EXPECT_FALSE(writer.IsOpen());
    // These two calls have no check of their own; they just have to return when no file is open.
    writer.WriteText("text");
    writer.Close();
}

TEST(EncodedTextReader, TheMarkTellsTheEncodingAndEveryLineEndEndsALine)
{
    TempFolder folder;
    const struct
    {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        // CR, LF and the pair CR LF each count as one end, so "two\n\nfour" holds an empty line. A
        // last line without an end still counts, while an end at the close of the file adds no
        // empty line.
        std::vector<std::wstring> lines;
    } cases[] = {
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\xE9\0\r\0\n\0"
                     "b\0",
                     12),
         EncodingUtf16Le,
         {L"a\u00e9", L"b"}},
        {"UTF-16 BE", std::string("\xFE\xFF\0a\x20\xAC\0\n\0b", 10), EncodingUtf16Be, {L"a\u20ac", L"b"}},
        {"UTF-8",
         "\xEF\xBB\xBF"
         "a\xC3\xA9\rb\xE2\x82\xAC\r\n",
         EncodingUtf8,
         {L"a\u00e9", L"b\u20ac"}},
        {"UTF-8 with a byte no character starts with",
         "\xEF\xBB\xBF"
         "\x80z",
         EncodingUtf8,
         {L"\ufffdz"}},
        {"no mark", "one\r\ntwo\n\nfour", EncodingAnsi, {L"one", L"two", std::wstring(), L"four"}},
        {"a mark's first two bytes only", "\xEF\xBBx\r\n", EncodingAnsi, {L"\u00ef\u00bbx"}},
        {"an empty line between two ends", "a\r\rb", EncodingAnsi, {L"a", std::wstring(), L"b"}},
        {"nothing but the mark", "\xFF\xFE", EncodingUtf16Le, {}},
    };
    for (const auto& c : cases)
    {
        const std::string path = folder.Write("text.txt", c.bytes);
        CEncodedTextReader reader(path.c_str());
        // Fixes the code page for files without a mark, so the result does not depend on the
        // machine: EF BB followed by x is no full UTF-8 mark and reads as two accented or special
        // characters.
        reader.SetCodePage(1252);
        EXPECT_EQ(c.encoding, reader.GetEncoding()) << c.what;
        std::vector<std::wstring> lines;
        for (std::wstring line; reader.ReadLine(line);)
            lines.push_back(line);
        EXPECT_EQ(c.lines, lines) << c.what;
        EXPECT_TRUE(reader.IsEof()) << c.what;
    }
}

TEST(EncodedTextReader, WhatTheWriterWroteReadsBackWholeWithTheSeparator)
{
    TempFolder folder;
    const std::string path = folder.File("log.txt");
    const std::string longLine(1500, 'y');
    {
        CEncodedTextWriter writer(path.c_str(), EncodingUtf16Le);
        writer.WriteText("first");
        writer.WriteEndLine();
        writer.WriteText(longLine.c_str());
        writer.WriteEndLine();
    }
    CEncodedTextReader reader(path.c_str());
    CString all;
    ASSERT_TRUE(reader.ReadAll(all, "|"));
    // The separator stands between lines: none follows the long line, although the file ends with
    // a line end.
    EXPECT_STREQ(("first|" + longLine).c_str(), all);

    CEncodedTextReader missing((folder.Path() + "none.txt").c_str());
    // A file that could not be opened is at its end from the start, so a read loop on it would not
    // run.
    EXPECT_TRUE(missing.IsEof());
    std::string nothing;
    EXPECT_FALSE(missing.ReadAll(nothing, ","));
}
