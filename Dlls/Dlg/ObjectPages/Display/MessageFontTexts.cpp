/*
 * Turns font properties into user interface texts and back, for character sets and for style
 * names, and also names panel font kinds and prepares a blank LOGFONT. Both character set
 * directions walk the same table, and reading back compares a name with the texts UiText returns
 * at that moment. StyleText can answer from two sets of texts, whereas ApplyStyleText recognises
 * the file's set.
 */
#include "ObjectPages/Display/MessageFontTexts.h"

#include <mbstring.h>

#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"

namespace
{
struct CharSetName
{
    int charSet;
    int text;
};

// in the order the names are compared when read back
constexpr CharSetName kCharSets[] = {
    {ANSI_CHARSET, TXT_UI_REGTEXT_SCRIPT_WESTERN},
    {SHIFTJIS_CHARSET, TXT_UI_REGTEXT_SCRIPT_JAPANESE},
    {HANGEUL_CHARSET, TXT_UI_REGTEXT_SCRIPT_HANGUL},
    {JOHAB_CHARSET, TXT_UI_REGTEXT_SCRIPT_JOHAB},
    {GB2312_CHARSET, TXT_UI_REGTEXT_SCRIPT_CHINESE_SIMPLIFIED},
    {CHINESEBIG5_CHARSET, TXT_UI_REGTEXT_SCRIPT_CHINESE_TRADITIONAL},
    {GREEK_CHARSET, TXT_UI_REGTEXT_SCRIPT_GREEK},
    {TURKISH_CHARSET, TXT_UI_REGTEXT_SCRIPT_TURKISH},
    {VIETNAMESE_CHARSET, TXT_UI_REGTEXT_SCRIPT_VIETNAMESE},
    {HEBREW_CHARSET, TXT_UI_REGTEXT_SCRIPT_HEBREW},
    {ARABIC_CHARSET, TXT_UI_REGTEXT_SCRIPT_ARABIC},
    {BALTIC_CHARSET, TXT_UI_REGTEXT_SCRIPT_BALTIC},
    {RUSSIAN_CHARSET, TXT_UI_REGTEXT_SCRIPT_CYRILLIC},
    {THAI_CHARSET, TXT_UI_REGTEXT_SCRIPT_THAI},
    {EASTEUROPE_CHARSET, TXT_UI_REGTEXT_SCRIPT_CENTRAL_EUROPEAN},
};

constexpr int kFontKindTexts[] = {TXT_UI_FONT_KIND_1, TXT_UI_FONT_KIND_2, TXT_UI_FONT_KIND_3,
                                  TXT_UI_FONT_KIND_4, TXT_UI_FONT_KIND_5, TXT_UI_FONT_KIND_6,
                                  TXT_UI_FONT_KIND_7, TXT_UI_FONT_KIND_8};

// _mbsicmp compares whole multibyte characters, so the second byte of a double-byte character is
// not folded as if it were a letter.
bool EqualNoCase(const CString& a, const CString& b)
{
    return _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(a)),
                    reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(b))) == 0;
}

// Exact weights, not a threshold: an upright font of weight 800 is neither bold nor regular, and
// StyleText returns an empty text for it.
bool IsBold(LONG weight)
{
    return weight == FW_BOLD || weight == FW_SEMIBOLD;
}
} // namespace

namespace MessageFontTexts
{
int CharSetTextId(int charSet)
{
    for (const CharSetName& entry : kCharSets)
        if (entry.charSet == charSet)
            return entry.text;
    return TXT_UI_REGTEXT_SCRIPT_WESTERN;
}

CString CharSetText(int charSet)
{
    return UiText(CharSetTextId(charSet));
}

// A set missing from the table does not survive a round trip: SYMBOL_CHARSET is written as the
// western name, which reads back as ANSI_CHARSET.
BYTE CharSetFromText(const CString& text)
{
    for (const CharSetName& entry : kCharSets)
        if (EqualNoCase(text, UiText(entry.text)))
            return static_cast<BYTE>(entry.charSet);
    return ANSI_CHARSET;
}

CString StyleText(const LOGFONTA& font, StyleSet set)
{
    const bool file = set == StyleSet::File;
    int text = 0;
    if (font.lfItalic != 0 && IsBold(font.lfWeight))
        text = file ? TXT_UI_FONT_STYLE_BOLD_ITALIC : TXT_UI_STATE_STYLE_BOLD_ITALIC;
    else if (font.lfItalic != 0)
        text = file ? TXT_UI_FONT_STYLE_ITALIC : TXT_UI_STATE_STYLE_ITALIC;
    else if (IsBold(font.lfWeight))
        text = file ? TXT_UI_FONT_STYLE_BOLD : TXT_UI_STATE_STYLE_BOLD;
    else if (font.lfWeight == FW_NORMAL || font.lfWeight == FW_LIGHT || font.lfWeight == 0)
        text = file ? TXT_UI_FONT_STYLE_REGULAR : TXT_UI_STATE_STYLE_REGULAR;
    return text != 0 ? UiText(text) : CString();
}

// Sets just the fields the text speaks of: italic leaves the weight alone and bold leaves the
// italic flag, so the outcome depends on what font held before. Regular stores weight 0, which
// StyleText also reads as regular.
void ApplyStyleText(LOGFONTA& font, const CString& text)
{
    if (EqualNoCase(text, UiText(TXT_UI_FONT_STYLE_BOLD_ITALIC)))
    {
        font.lfItalic = 1;
        font.lfWeight = FW_BOLD;
    }
    else if (EqualNoCase(text, UiText(TXT_UI_FONT_STYLE_ITALIC)))
        font.lfItalic = 1;
    else if (EqualNoCase(text, UiText(TXT_UI_FONT_STYLE_BOLD)))
        font.lfWeight = FW_BOLD;
    else if (EqualNoCase(text, UiText(TXT_UI_FONT_STYLE_REGULAR)))
        font.lfWeight = 0;
}

int FontKindTextId(int kind)
{
    // Kind 1 is index 0 and kind 8 index 7; 0 and 9 fail the range test before the array is read.
    return kind >= 1 && kind <= 8 ? kFontKindTexts[kind - 1] : TXT_UI_FONT_KIND_UNKNOWN;
}

void ResetLogFont(LOGFONTA& font)
{
    font = LOGFONTA{};
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = FIXED_PITCH;
}
} // namespace MessageFontTexts
