#include "TextSplitter.h"

#include <mbctype.h>

namespace
{
// Walks a text piece by piece as the C run time's multibyte tokenizer does, without its hidden
// state: leading delimiters are skipped, a piece ends at the next delimiter, which is consumed.
class Tokenizer
{
public:
    explicit Tokenizer(LPCSTR text) : m_text(text) {}

    bool Next(LPCSTR delimiters, CString& piece)
    {
        while (!AtEnd() && IsDelimiter(m_position, delimiters))
            m_position += CharacterBytes(m_position);
        if (AtEnd())
            return false;
        m_pieceStart = m_position;
        while (!AtEnd() && !IsDelimiter(m_position, delimiters))
            m_position += CharacterBytes(m_position);
        m_pieceEnd = m_position;
        piece = Text(m_pieceStart, m_pieceEnd);
        if (!AtEnd())
            m_position += CharacterBytes(m_position);
        return true;
    }

    // Whether the text goes on here with a character that is no delimiter.
    bool ContinuesDirectly(LPCSTR delimiters) const
    {
        return !AtEnd() && !IsDelimiter(m_position, delimiters);
    }

    // Byte offsets of the last piece, and the text between two offsets as it stands.
    int PieceStart() const { return m_pieceStart; }
    int PieceEnd() const { return m_pieceEnd; }
    char At(int position) const { return m_text[position]; }
    CString Text(int first, int end) const { return m_text.Mid(first, end - first); }

private:
    bool AtEnd() const { return m_position >= m_text.GetLength(); }

    int CharacterBytes(int position) const
    {
        return _ismbblead(static_cast<unsigned char>(m_text[position])) && m_text[position + 1] != '\0' ? 2
                                                                                                        : 1;
    }

    bool IsDelimiter(int position, LPCSTR delimiters) const
    {
        int bytes = CharacterBytes(position);
        for (int d = 0; delimiters[d] != '\0';)
        {
            bool lead = _ismbblead(static_cast<unsigned char>(delimiters[d])) && delimiters[d + 1] != '\0';
            int delimiterBytes = lead ? 2 : 1;
            if (delimiterBytes == bytes && Text(position, position + bytes) == CString(delimiters + d, bytes))
                return true;
            d += delimiterBytes;
        }
        return false;
    }

    CString m_text;
    int m_position = 0;
    int m_pieceStart = 0;
    int m_pieceEnd = 0;
};

int OpenBrackets(const CString& text)
{
    int open = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        open += text[i] == '[' ? 1 : text[i] == ']' ? -1 : 0;
    return open;
}

// A piece that a delimiter inside its brackets cut off: it opens a bracket after its first character
// and closes none.
bool OpensSplitBracket(const CString& piece)
{
    return piece.Find('[', 1) > 0 && piece.Find(']') < 0;
}

void Append(CString piece, BOOL trim, CStringArray& parts)
{
    if (trim)
        piece.Trim();
    parts.Add(piece);
}

// The last piece joined again with the text up to the "]" of each of its open brackets and with
// the text that follows a "]" directly (".Member", or a further bracket, which may be split too),
// taken from the source as it stands, delimiters included.
CString JoinBrackets(Tokenizer& tokens, LPCSTR delimiters)
{
    int start = tokens.PieceStart();
    CString joined = tokens.Text(start, tokens.PieceEnd());
    CString piece;
    for (;;)
    {
        for (int open = OpenBrackets(joined); open > 0; --open)
        {
            if (!tokens.Next("]", piece))
                return joined;
            int end = tokens.PieceEnd();
            joined = tokens.Text(start, tokens.At(end) == ']' ? end + 1 : end);
        }
        if (!tokens.ContinuesDirectly(delimiters) || !tokens.Next(delimiters, piece))
            return joined;
        joined = tokens.Text(start, tokens.PieceEnd());
        if (OpenBrackets(joined) <= 0)
            return joined;
    }
}
} // namespace

void TextSplitter::Split(LPCSTR text, LPCSTR delimiters, BOOL trim, BOOL keepBrackets, CStringArray& parts)
{
    Tokenizer tokens(text);
    CString piece;
    while (tokens.Next(delimiters, piece))
    {
        if (keepBrackets && OpensSplitBracket(piece))
            piece = JoinBrackets(tokens, delimiters);
        Append(piece, trim, parts);
    }
}

void TextSplitter::SplitLines(LPCSTR text, CStringArray& parts)
{
    CString all(text);
    int start = 0;
    for (int i = 0; i + 1 < all.GetLength(); ++i)
    {
        if (all[i] == '\r' && all[i + 1] == '\n')
        {
            parts.Add(all.Mid(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    parts.Add(all.Mid(start));
}
