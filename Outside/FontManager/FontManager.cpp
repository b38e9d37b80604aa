/*
 * Answers font questions from a fixed table of panel fonts, overlaid with the faces the user chose
 * in the editor. A request is resolved to a table row by font number, type and code, character set
 * or face, and the row's values are written back into the caller's object. The overlay
 * m_editorFonts is filled from the settings file or from an edited font list and is consulted
 * where a font is described for drawing or listed; lookups by face, such as NumberOfValues and
 * GetSize, use the table's faces only. The last file loaded is remembered for reloads and for
 * writing edited fonts back.
 */
#include "FontManager.h"

#include <cstdio>

#include "CIniFile.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "CStringArray.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Records/Fonts/CFontEntryList.h"

namespace
{
// Pairs a Windows character set with its code page; GetCodePage scans the rows in order.
struct CodePageRow
{
    uint8_t characterSet;
    int32_t codePage;
};

// Character sets without a row, such as SYMBOL_CHARSET and DEFAULT_CHARSET, have no answer in
// GetCodePage.
constexpr CodePageRow kCodePages[] = {
    {ANSI_CHARSET, 1252},   {SHIFTJIS_CHARSET, 932},    {HANGUL_CHARSET, 949},
    {GB2312_CHARSET, 936},  {CHINESEBIG5_CHARSET, 950}, {JOHAB_CHARSET, 1361},
    {GREEK_CHARSET, 1253},  {TURKISH_CHARSET, 1254},    {HEBREW_CHARSET, 1255},
    {ARABIC_CHARSET, 1256}, {BALTIC_CHARSET, 1257},     {RUSSIAN_CHARSET, 1251},
    {THAI_CHARSET, 874},    {EASTEUROPE_CHARSET, 1250}, {VIETNAMESE_CHARSET, 1258},
};

bool FileExists(const CString& path)
{
    DWORD attributes = GetFileAttributesA(path);
    // INVALID_FILE_ATTRIBUTES has all bits set, so it is compared as a whole; the second test
    // turns away a directory of that name.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Runs only when the enumeration has a matching font, so being called at all is the answer.
// Returning 0 ends the enumeration after the first match.
int CALLBACK CountFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}
// "height,width,weight,character set,italic,face": the face last, so that it may hold commas.
CString EditorFontKey(int32_t number)
{
    // Font number 3 gives the key "EditorFont3". ReadEditorFonts and TakeFontList both build their
    // keys here, which keeps reading and writing in step.
    CString key;
    key.Format("%s%d", FontManager::kEditorFontKey, number);
    return key;
}

// Must keep the field order that ReadEditorFont parses. Height 16, width 8, weight 400, character
// set 0, no italic and face Arial give "16,8,400,0,0,Arial".
CString EditorFontText(const LOGFONTA& font)
{
    CString text;
    text.Format("%ld,%ld,%ld,%u,%u,%s", font.lfHeight, font.lfWidth, font.lfWeight, font.lfCharSet, font.lfItalic,
                font.lfFaceName);
    return text;
}

// A damaged value leaves the font as the table has it.
bool ReadEditorFont(const CString& text, LOGFONTA& font)
{
    long height = 0, width = 0, weight = 0;
    unsigned characterSet = 0, italic = 0;
    int used = 0;
    // %n stores how many characters were consumed and does not count as a conversion, hence the 5.
    // For "16,8,400,0,0,Arial" used becomes 13, the index of the "A". If the last comma is
    // missing, %n is not reached and used stays 0; a text that ends at the comma has no face. Both
    // are rejected.
    if (std::sscanf(text, "%ld,%ld,%ld,%u,%u,%n", &height, &width, &weight, &characterSet, &italic, &used) != 5 ||
        used <= 0 || text[used] == '\0' || characterSet > 255 || italic > 1 || weight < 0 || weight > 1000)
        return false;
    // The font is written only after every check has passed, so a rejected text cannot leave it
    // half changed.
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfWeight = weight;
    font.lfCharSet = static_cast<BYTE>(characterSet);
    font.lfItalic = static_cast<BYTE>(italic);
    // Copies at most 31 characters and the terminating null; a longer face is cut.
    lstrcpynA(font.lfFaceName, static_cast<LPCSTR>(text) + used, LF_FACESIZE);
    return true;
}
} // namespace

// --- settings

LRESULT FontManager::LoadSettings(const CString* settingsFile)
{
    // Nothing is changed before this test, so a missing file leaves the earlier path, face and
    // editor fonts in place.
    if (settingsFile == nullptr || !FileExists(*settingsFile))
        return 0;
    m_settingsFile = *settingsFile;
    CIniFile file(m_settingsFile, 0);
    m_miscFace = file.GetString(kMiscFontKey, kDefaultMiscFace, kSettingsSection);
    // An empty value would make every label face empty: keep the default then.
    if (m_miscFace.IsEmpty())
        m_miscFace = kDefaultMiscFace;
    ReadEditorFonts(file);
    return 1;
}

// Leaves m_miscFace alone but replaces m_settingsFile, so ReloadSettings and TakeFontList work on
// this file afterwards.
LRESULT FontManager::LoadEditorFonts(const CString* settingsFile)
{
    if (settingsFile == nullptr || !FileExists(*settingsFile))
        return 0;
    m_settingsFile = *settingsFile;
    CIniFile file(m_settingsFile, 0);
    ReadEditorFonts(file);
    return 1;
}

void FontManager::ReadEditorFonts(CIniFile& file)
{
    // Starting empty makes a font whose value is gone or damaged fall back to the table's face on
    // a reload.
    m_editorFonts.clear();
    for (int i = 0; i < m_table.Count(); ++i)
    {
        const PanelFontEntry& font = m_table.At(i);
        // Precision, quality and pitch are not part of the stored text, so the edited font starts
        // from the table's values and only the parsed fields are replaced.
        LOGFONTA edited = LogFontOf(font);
        if (ReadEditorFont(file.GetString(EditorFontKey(font.number), "", kSettingsSection), edited))
            m_editorFonts[font.number] = edited;
    }
}

LRESULT FontManager::ReloadSettings()
{
    if (m_settingsFile.IsEmpty())
        return 0;
    // LoadSettings assigns its argument to m_settingsFile, so it gets a copy rather than the
    // member itself.
    CString file = m_settingsFile;
    return LoadSettings(&file);
}

// --- panel fonts

LRESULT FontManager::DescribePanelFont(ScreenRecord* request) const
{
    if (request == nullptr)
        return 0;
    const PanelFontEntry* entry = m_table.Find(PanelFontRequest::FontNumber(*request));
    if (entry == nullptr)
        return 0;
    PanelFontDescription description;
    description.code = entry->code;
    description.cell = entry->cell;
    description.width = entry->width;
    description.height = entry->height;
    // The weight is reduced to a yes or no: 700 (FW_BOLD) and above give kBoldWord, 600 gives 0.
    description.boldWord = entry->weight >= FW_BOLD ? PanelFontRequest::kBoldWord : 0;
    description.characterSet = entry->characterSet;
    description.face = DrawingFace(*entry);
    description.codePage = entry->codePage;
    PanelFontRequest::WriteDescription(*request, description);
    return 1;
}

// Only the face of the user's choice is used; height, width and weight of the edited LOGFONT do
// not reach the panel descriptions.
CString FontManager::DrawingFace(const PanelFontEntry& entry) const
{
    const auto edited = m_editorFonts.find(entry.number);
    return edited != m_editorFonts.end() ? CString(edited->second.lfFaceName) : CString(entry.face);
}

LOGFONTA FontManager::LogFontOf(const PanelFontEntry& entry)
{
    // Zeroing first leaves italic, underline, strikeout and the angles off.
    LOGFONTA font = {};
    font.lfHeight = entry.height;
    font.lfWidth = entry.width;
    font.lfWeight = entry.weight;
    font.lfCharSet = entry.characterSet;
    font.lfOutPrecision = OUT_CHARACTER_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = FIXED_PITCH;
    lstrcpynA(font.lfFaceName, entry.face, LF_FACESIZE);
    return font;
}

LRESULT FontManager::FillLogFont(ScreenRecord* request) const
{
    if (request == nullptr)
        return 0;
    const PanelFontEntry* entry = m_table.Find(PanelFontRequest::FontNumber(*request));
    if (entry == nullptr)
        return 0;
    LOGFONTA font = LogFontOf(*entry);
    // Replaces the table's face with the one the user chose; the rest of the LOGFONT stays the
    // table's.
    lstrcpynA(font.lfFaceName, DrawingFace(*entry), LF_FACESIZE);
    PanelFontRequest::WriteLogFont(*request, font);
    PanelFontRequest::WriteCharacterSet(*request, font.lfCharSet);
    // For a row of type 0 the type already in the request is left as it was.
    if (entry->type != 0)
        PanelFontRequest::WriteFontType(*request, entry->type);
    return 1;
}

LRESULT FontManager::FillUserInterfaceFont(ScreenRecord* request)
{
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (request == nullptr || !::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return 0;
    PanelFontRequest::WriteLogFont(*request, metrics.lfMessageFont);
    PanelFontRequest::WriteCharacterSet(*request, metrics.lfMessageFont.lfCharSet);
    return 1;
}

// Works in two steps: DescribeFontKind writes the table's type into the request, then that byte is
// read back and replaced by its stored form. The order matters, since StoredOf is given what the
// first step wrote. The unchecked Find relies on the first step having found the same font number.
LRESULT FontManager::DescribeFontType(ScreenRecord* request) const
{
    if (DescribeFontKind(request) == 0)
        return 0;
    // The records keep a text in the Windows font as a rendered label, under the system font's kind,
    // which a load turns back into the Windows font.
    const bool windows = m_table.Find(PanelFontRequest::FontNumber(*request))->windowsFont;
    PanelFontRequest::WriteFontType(
        *request,
        windows ? kSystemFontKind : m_storedKinds.StoredOf(PanelFontRequest::ReadFontType(*request)));
    return 1;
}

LRESULT FontManager::DescribeFontKind(ScreenRecord* request) const
{
    if (DescribePanelFont(request) == 0)
        return 0;
    // DescribePanelFont answered 1, so the table has this number and the result of Find can be
    // used without a test.
    PanelFontRequest::WriteFontType(*request, m_table.Find(PanelFontRequest::FontNumber(*request))->type);
    return 1;
}

LRESULT FontManager::GetFontCodePage(int32_t number, int32_t* codePage) const
{
    const PanelFontEntry* entry = m_table.Find(number);
    if (codePage == nullptr || entry == nullptr)
        return 0;
    *codePage = entry->codePage;
    return 1;
}

// Tries the most exact match first: type and code together, then a code that a single font has,
// then the type alone. Code 0 means that no code was stored and goes straight to the type.
LRESULT FontManager::FindNumberOfType(uint32_t typeAndCode, int32_t* number) const
{
    // Only two bytes carry meaning; a larger value is refused instead of being cut down to a
    // different type and code.
    if (typeAndCode > 0xFFFF)
        return 0;
    // 0x0302 splits into stored type 2, which TypeOf turns into the table's type, and code 3.
    const uint8_t type = m_storedKinds.TypeOf(static_cast<uint8_t>(typeAndCode & 0xFF));
    const auto code = static_cast<uint8_t>(typeAndCode >> 8);
    const PanelFontEntry* entry = code != 0 ? m_table.FindTypeAndStoredCode(type, code) : nullptr;
    // a file of an earlier build may keep a font under a type its row no longer has (the inputs' large
    // value font was of type 0): a code only that font has still names it
    if (entry == nullptr && code != 0)
        entry = m_table.FindOnlyStoredCode(code);
    // The system font kind is looked up through the row marked as the Windows font, not through
    // its type value.
    if (entry == nullptr)
        entry = type == kSystemFontKind ? m_table.FindWindowsFont() : m_table.FindType(type);
    if (number == nullptr || entry == nullptr)
        return 0;
    *number = entry->number;
    return 1;
}

LRESULT FontManager::GetSystemFontKind(uint8_t* kind)
{
    if (kind == nullptr)
        return 0;
    *kind = kSystemFontKind;
    return 1;
}

// The editor's second font value is the place of the face in the face list (WM_FONT_GET_FACE_NAMES):
// the stored number is the first value's font when it has that face, else the first font of the face,
// so that the number read back gives the same face.
LRESULT FontManager::NumberOfValues(const FontValuesRequest* request) const
{
    if (request == nullptr)
        return 0;
    const PanelFontEntry* chosen = m_table.Find(request->m_Font1);
    const PanelFontEntry* ofFace = FirstFontOfFace(request->m_Font2);
    // If the table has Arial fonts 1 and 2 and a Tahoma font 3, with places 0 and 1 in the face
    // list, then values (2, 0) give 2 because font 2 is Arial, and (2, 1) give 3, the first Tahoma
    // font. A place outside the list leaves the first value's font in charge.
    if (chosen != nullptr && (ofFace == nullptr || CString(chosen->face) == ofFace->face))
        return chosen->number;
    return ofFace != nullptr ? ofFace->number : 0;
}

LRESULT FontManager::ValuesOfNumber(FontValuesRequest* request) const
{
    const PanelFontEntry* font = request != nullptr ? m_table.Find(request->m_FontNumber) : nullptr;
    if (font == nullptr)
        return 0;
    request->m_Font1 = request->m_FontNumber;
    // Takes the table's face, not the user's, because the positions of the face list are built
    // from the table.
    request->m_Font2 = FacePosition(font->face);
    return 1;
}

// Searches a list freshly built by ListFaceNames, so the position agrees with the one
// FirstFontOfFace resolves. The result 0 is also the place of the first face and does not by
// itself show a miss.
int32_t FontManager::FacePosition(const char* face) const
{
    CStringArray faces;
    ListFaceNames(&faces);
    for (int i = 0; i < faces.GetSize(); ++i)
        if (faces.GetAt(i) == face)
            return i;
    return 0;
}

LRESULT FontManager::GetDefaultNumber(int32_t* number) const
{
    // An announced number wins over the table's default. It is checked against the table again
    // below, which also covers a default the table does not hold.
    int32_t standard = m_announcedNumber != 0 ? m_announcedNumber : m_table.DefaultNumber();
    if (number == nullptr || m_table.Find(standard) == nullptr)
        return 0;
    *number = standard;
    return 1;
}

LRESULT FontManager::GetName(const ScreenRecord* request, CString* name) const
{
    const PanelFontEntry* entry =
        request != nullptr ? m_table.Find(PanelFontRequest::FontNumber(*request)) : nullptr;
    if (entry == nullptr || name == nullptr)
        return 0;
    if (PanelFontRequest::Kind(*request) == PanelFontRequest::kOwnTexts)
        *name = entry->windowsFont ? FONT_TYPE_NAME_WINDOWS : kPanelTypeName;
    else
        *name = FontName(*entry);
    return 1;
}

LRESULT FontManager::AnnounceNumber(const int32_t* number)
{
    // A number the table lacks is refused, and the number announced before stays the default.
    if (number == nullptr || m_table.Find(*number) == nullptr)
        return 0;
    m_announcedNumber = *number;
    return 1;
}

// --- faces and code pages

LRESULT FontManager::CheckFace(CString* face) const
{
    if (face == nullptr || face->IsEmpty())
        return 0;
    // Compared without regard to case and before the real faces, so "miscfont" is replaced too.
    if (face->CompareNoCase(kMiscFontName) == 0)
    {
        *face = m_miscFace;
        return 1;
    }
    // The table is asked first, so the fonts of the system are enumerated only for a face it
    // lacks.
    return m_table.HasFace(*face) || IsInstalledFace(*face) ? 1 : 0;
}

bool FontManager::IsInstalledFace(const CString& face)
{
    // Such a name does not fit into lfFaceName; cut to 31 characters it could match a different
    // font.
    if (face.GetLength() >= LF_FACESIZE)
        return false;
    LOGFONTA wanted = {};
    // With DEFAULT_CHARSET the enumeration covers the face in every character set instead of a
    // single one.
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &wanted, CountFace, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

LRESULT FontManager::GetCodePage(uint32_t characterSet, int32_t* codePage)
{
    if (codePage == nullptr)
        return 0;
    // The character set is compared at its full 32 bits, so a value above 255 matches no row.
    // SHIFTJIS_CHARSET gives 932; without a match the caller's number stays untouched.
    for (const CodePageRow& row : kCodePages)
        if (row.characterSet == characterSet)
        {
            *codePage = row.codePage;
            return 1;
        }
    return 0;
}

CString FontManager::FontName(const PanelFontEntry& font)
{
    CString name;
    // A row's own name comes first; otherwise face and height are joined, so Arial of height 16
    // becomes "Arial 16".
    if (font.name != nullptr)
        return CString(font.name);
    name.Format("%s %d", font.face, font.height);
    return name;
}

CString FontManager::ListedName(const PanelFontEntry& font)
{
    return font.windowsFont ? CString(FONT_TYPE_NAME_WINDOWS) : FontName(font);
}

LRESULT FontManager::ListNames(CStringArray* names) const
{
    if (names == nullptr)
        return 0;
    // Appends one name for each row in table order and keeps duplicates. Names already in the
    // array stay in front of them.
    for (int i = 0; i < m_table.Count(); ++i)
        names->Add(ListedName(m_table.At(i)));
    return 1;
}

LRESULT FontManager::ListFonts(CFontEntryList* fonts) const
{
    if (fonts == nullptr)
        return 0;
    for (int i = 0; i < m_table.Count(); ++i)
    {
        const PanelFontEntry& font = m_table.At(i);
        auto* entry = new FontEntry;
        entry->m_FirstText = ListedName(font);
        const auto edited = m_editorFonts.find(font.number);
        // The whole edited LOGFONT is listed here, size and weight included, unlike the panel
        // descriptions, which take over just its face.
        entry->m_Font = edited != m_editorFonts.end() ? edited->second : LogFontOf(font);
        entry->m_SecondText = entry->m_Font.lfFaceName;
        entry->m_FontNumber = static_cast<uint8_t>(font.number);
        entry->m_FontValue = static_cast<int16_t>(font.codePage);
        // The entry is allocated here and handed to the list; the manager keeps no pointer to it.
        fonts->m_Entries.Add(entry);
    }
    return 1;
}

// Updates the fonts named in the list and keeps earlier choices for the others. The change takes
// effect in memory at once, and it is written out only when a settings file has been loaded;
// without one it lasts until the next load clears m_editorFonts.
LRESULT FontManager::TakeFontList(const CFontEntryList* fonts)
{
    if (fonts == nullptr)
        return 0;
    CIniFile file(m_settingsFile, 0);
    for (int i = 0; i < fonts->GetSize(); ++i)
    {
        const FontEntry& entry = *fonts->GetAt(i);
        if (m_table.Find(entry.m_FontNumber) == nullptr || entry.m_SecondText.IsEmpty())
            continue;
        LOGFONTA font = entry.m_Font;
        // The entry's text decides the face, even where the LOGFONT beside it names another one.
        lstrcpynA(font.lfFaceName, entry.m_SecondText, LF_FACESIZE);
        m_editorFonts[entry.m_FontNumber] = font;
        if (!m_settingsFile.IsEmpty())
            file.WriteString(EditorFontKey(entry.m_FontNumber), EditorFontText(font), kSettingsSection);
    }
    return 1;
}

const PanelFontEntry* FontManager::FirstFontOfFace(int32_t facePosition) const
{
    CStringArray faces;
    ListFaceNames(&faces);
    // Positions count from 0, so with two faces the values 0 and 1 are valid, while -1 and 2 give
    // null.
    if (facePosition < 0 || facePosition >= faces.GetSize())
        return nullptr;
    for (int i = 0; i < m_table.Count(); ++i)
        if (faces.GetAt(facePosition) == m_table.At(i).face)
            return &m_table.At(i);
    return nullptr;
}

// Appends each face where it first occurs in the table: Arial, Tahoma, Arial gives Arial, Tahoma.
// FacePosition and FirstFontOfFace use the index as the face's number, so a changed order would
// give stored second values another meaning. Faces already in the caller's array count as listed
// and shift the positions.
LRESULT FontManager::ListFaceNames(CStringArray* faces) const
{
    if (faces == nullptr)
        return 0;
    for (int i = 0; i < m_table.Count(); ++i)
    {
        const CString face = m_table.At(i).face;
        bool listed = false;
        for (int j = 0; j < faces->GetSize() && !listed; ++j)
            listed = faces->GetAt(j) == face;
        if (!listed)
            faces->Add(face);
    }
    return 1;
}

LRESULT FontManager::GetCharacterSetFont(PanelFontInfo* info) const
{
    if (info == nullptr)
        return 0;
    // A key font kind (1, 2, 6, 7, 8) that is no character set names the font of that number.
    const PanelFontEntry* font = m_table.FindCharacterSet(info->m_CharsetNumber);
    // The character set is tried first, so a number that is both a character set and a font number
    // is taken as the character set.
    if (font == nullptr)
        font = m_table.Find(info->m_CharsetNumber);
    if (font == nullptr)
        return 0;
    info->m_FontNumber = font->number;
    // Only the face and the character set of the LOGFONT are written; its other fields keep what
    // the caller put there.
    lstrcpynA(info->m_LogFont.lfFaceName, font->face, LF_FACESIZE);
    info->m_LogFont.lfCharSet = font->characterSet;
    return 1;
}

// By the font number; a part that names its font by a size number names the face at that place of the
// face list (WM_FONT_GET_FACE_NAMES), whose first font gives the sizes.
LRESULT FontManager::GetSize(PanelFontInfo* info) const
{
    if (info == nullptr)
        return 0;
    const PanelFontEntry* font = m_table.Find(info->m_FontNumber);
    // The size number counts only when the font number is 0 and the table has no such row; any
    // other unknown number fails.
    if (font == nullptr && info->m_FontNumber == 0)
        font = FirstFontOfFace(info->m_SizeNumber);
    if (font == nullptr)
        return 0;
    // The first size is the width and the second the height, both from the table even if the user
    // edited the font.
    info->m_FirstSize = font->width;
    info->m_SecondSize = font->height;
    return 1;
}
