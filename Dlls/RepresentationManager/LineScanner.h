// Reads numbers and tokens from a design-file text the way a C scan with "%d" and "%s" does: blanks
// before each item are skipped, a literal must be the very next character, and the first item that
// does not scan stops the rest (their outputs keep the values the caller gave them). Unlike a plain
// scan into a fixed buffer, a token longer than kTokenLength is cut, never written past.
#pragma once
#include <cstdint>

#include "CString.h"

class LineScanner
{
public:
    static constexpr int kTokenLength = 11;

    // It reads the text in place: the text outlives the scanner.
    explicit LineScanner(LPCSTR text) : m_at(text != nullptr ? text : "") {}

    // Each answers false, and leaves the output alone, once the scan has stopped.
    LineScanner& Int(int32_t& value);
    LineScanner& Token(CString& token);
    LineScanner& Literal(char expected);
    LineScanner& Blanks();
    bool Ok() const { return m_ok; }

private:
    void SkipBlanks();

    LPCSTR m_at;
    bool m_ok = true;
};

// Every "(", ")" and "," replaced by a blank, and ":" too when asked.
CString Blanked(CString text, bool colons = false);
// The same for the given characters only.
CString BlankedOf(CString text, LPCSTR characters);
