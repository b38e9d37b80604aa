/*
 * Turns RTF markup into plain text in a single pass, keeping a stack with one flag per open group
 * that tells whether its text is dropped. A control word either silences its group, as
 * IsSkippedDestination decides, or leaves the text TextOfWord gives it, which is empty for
 * formatting words.
 */
#include "RtfReader.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace
{
bool IsSkippedDestination(const std::string& word)
{
    return word == "fonttbl" || word == "colortbl" || word == "pict" || word == "fldinst";
}

std::string TextOfWord(const std::string& word)
{
    if (word == "par" || word == "row" || word == "line")
        return "\n";
    if (word == "cell")
        return "|";
    if (word == "tab")
        return "\t";
    if (word == "page")
        return "\f";
    return std::string();
}
} // namespace

std::string RtfPlainText(const std::string& rtf)
{
    std::string text;
    // The bottom flag stands for text outside any group and is not popped, so back() stays valid
    // after a surplus '}'. A new group copies its parent's flag, which keeps groups nested in a
    // skipped one silent.
    std::vector<bool> skipping{false};
    for (size_t at = 0; at < rtf.size(); ++at)
    {
        const char c = rtf[at];
        if (c == '{')
            skipping.push_back(skipping.back());
        else if (c == '}')
        {
            if (skipping.size() > 1)
                skipping.pop_back();
        }
        else if (c == '\\' && at + 1 < rtf.size())
        {
            const char next = rtf[++at];
            if (next == '\\' || next == '{' || next == '}')
            {
                if (!skipping.back())
                    text += next;
            }
            else if (next == '\'' && at + 2 < rtf.size())
            {
                const char hex[3] = {rtf[at + 1], rtf[at + 2], 0};
                at += 2;
                if (!skipping.back())
                    text += static_cast<char>(strtol(hex, nullptr, 16));
            }
            else if (next == '*')
                skipping.back() = true;
            else if (isalpha(static_cast<unsigned char>(next)))
            {
                std::string word;
                while (at < rtf.size() && isalpha(static_cast<unsigned char>(rtf[at])))
                    word += rtf[at++];
                while (at < rtf.size() && (isdigit(static_cast<unsigned char>(rtf[at])) || rtf[at] == '-'))
                    ++at;
                // One space after a control word belongs to it and is swallowed: "\b0 x" gives
                // "x". Any other character is stepped back over, because the loop's ++at would
                // lose it, such as the '{' in "\par{".
                if (at >= rtf.size() || rtf[at] != ' ')
                    --at;
                if (IsSkippedDestination(word))
                    skipping.back() = true;
                else if (!skipping.back())
                    text += TextOfWord(word);
            }
        }
        else if (c != '\r' && c != '\n' && !skipping.back())
            text += c;
    }
    return text;
}
