// The font manager's answers: panel-font descriptions and LOGFONTs from the series' table, the face
// check with the face that stands for "MiscFont" (read from the project's settings file), and the code
// page of a character set. Every request answers 0 for a null pointer and leaves the caller's data.
#pragma once
#include <windows.h>
#include <cstdint>
#include <map>

#include "CString.h"
#include "Contracts/FontManager/FontValuesRequest.h"
#include "PanelFontTable.h"
#include "StoredFontKinds.h"
#include "WindowsFontStore.h"

class CIniFile;
class ScreenRecord;
class CStringArray;
class CFontEntryList;
struct PanelFontInfo;

class FontManager
{
public:
    static constexpr const char* kSettingsSection = "FONT_MANAGER";
    static constexpr const char* kMiscFontKey = "MiscFont";
    static constexpr const char* kMiscFontName = "MiscFont";
    // Without a setting "MiscFont" stands for the face the callers use when no manager answers.
    static constexpr const char* kDefaultMiscFace = "MS UI Gothic";
    // The font code that marks a Windows font, which no panel font of the table uses.
    static constexpr uint8_t kSystemFontKind = 16;
    static constexpr const char* kPanelTypeName = "Panel";

    // Construction
    explicit FontManager(const PanelFontTable& table, StoredFontKinds storedKinds = {})
        : m_table(table), m_storedKinds(storedKinds)
    {
    }

    // Settings: 1 when the file exists and was read; a reload reads the last file again. The editor
    // fonts alone come from a file of their own, which then keeps an edited font list.
    LRESULT LoadSettings(const CString* settingsFile);
    LRESULT ReloadSettings();
    LRESULT LoadEditorFonts(const CString* settingsFile);
    const CString& MiscFace() const { return m_miscFace; }

    // Panel fonts: 1 when the request's font number is in the table. They are drawn in the face the
    // user chose for the font in the editor's font list (1046), else in the table's; the cell size,
    // weight and character set stay the table's, as the layout of the panel's texts depends on them.
    LRESULT DescribePanelFont(ScreenRecord* request) const;
    LRESULT FillLogFont(ScreenRecord* request) const;
    // The font of the editor's own windows into the request's LOGFONT and character set: the
    // system's message font.
    static LRESULT FillUserInterfaceFont(ScreenRecord* request);
    // The font of a type as the records store it (a stored code of the series as its type).
    LRESULT FindNumberOfType(uint32_t typeAndCode, int32_t* number) const;
    // The serializer's font codes: the description and the type byte the records store for the
    // request's font number, and the code page of a font number.
    LRESULT DescribeFontType(ScreenRecord* request) const;
    // The pages' font kind: the description and the font's own type byte.
    LRESULT DescribeFontKind(ScreenRecord* request) const;
    LRESULT GetFontCodePage(int32_t number, int32_t* codePage) const;
    LRESULT GetDefaultNumber(int32_t* number) const;
    // A stored record names its font by the panel font's number (the first font value); the second
    // value, the size choice, travels as the record's font code. 0 for a number the table lacks.
    LRESULT NumberOfValues(const FontValuesRequest* request) const;
    LRESULT ValuesOfNumber(FontValuesRequest* request) const;
    // Own texts (kind word 2): "Windows" for a number that stands for a Windows font, "Panel" for the
    // others; any other kind: the font's name. 0 for a number the table does not hold.
    LRESULT GetName(const ScreenRecord* request, CString* name) const;
    static LRESULT GetSystemFontKind(uint8_t* kind);
    // The point size of the fonts set on grid cells.
    static constexpr int32_t kCellFontPointSize = 9;
    // A number of the table that an object now uses becomes the default for new texts.
    LRESULT AnnounceNumber(const int32_t* number);

    // Windows fonts that texts use
    WindowsFontStore& WindowsFonts() { return m_windowsFonts; }

    // The printed report's requests. A panel font's name is its face and its height ("Arial 16").
    static CString FontName(const PanelFontEntry& font);
    // The name in the lists of fonts (1026, 1045): a number that stands for a Windows font is listed
    // as "Windows", the label pages' choice of the Windows fonts.
    static CString ListedName(const PanelFontEntry& font);
    // The font as the panel draws it: the table's cell size, weight, character set and face.
    static LOGFONTA LogFontOf(const PanelFontEntry& font);
    LRESULT ListNames(CStringArray* names) const;
    // The editor's font list (1045): each panel font with the face and LOGFONT the editor shows it in,
    // the table's unless the user chose another one.
    LRESULT ListFonts(CFontEntryList* fonts) const;
    // The list back with its faces and LOGFONTs edited (1046): an entry of a font number the table
    // holds, with a face, becomes that font's editor font and is kept in the settings file under
    // kEditorFontKey and the number, read again by LoadSettings. Entries of other numbers or without a
    // face are passed over. 0 for no list.
    LRESULT TakeFontList(const CFontEntryList* fonts);
    static constexpr const char* kEditorFontKey = "EditorFont";
    // The faces of the table, each once, in the order of their first font.
    LRESULT ListFaceNames(CStringArray* faces) const;
    LRESULT GetCharacterSetFont(PanelFontInfo* info) const;
    // The two sizes of the font of the info's font number, or (font number 0) of its size number.
    LRESULT GetSize(PanelFontInfo* info) const;

    // Faces and code pages
    LRESULT CheckFace(CString* face) const;
    static LRESULT GetCodePage(uint32_t characterSet, int32_t* codePage);

private:
    void ReadEditorFonts(CIniFile& file);
    static bool IsInstalledFace(const CString& face);
    CString DrawingFace(const PanelFontEntry& entry) const;
    // The first font of the face at that place of the face list; null outside it.
    const PanelFontEntry* FirstFontOfFace(int32_t facePosition) const;
    // The place of the face in the face list, 0 for a face it lacks.
    int32_t FacePosition(const char* face) const;

    const PanelFontTable& m_table;
    StoredFontKinds m_storedKinds;
    CString m_settingsFile;
    CString m_miscFace = kDefaultMiscFace;
    int32_t m_announcedNumber = 0; // 0 until an object announces one
    std::map<int32_t, LOGFONTA> m_editorFonts; // by font number: the user's choice of face
    WindowsFontStore m_windowsFonts;
};
