// The root of the report writers: a writer turns one record into report rows. Every row goes through
// the operations below to the current output device of the PrintContext; every value that is a code
// becomes a numbered report text through one lookup table; the names of colours, designs, addresses
// and security numbers come from the components that own them. A writer keeps no state between
// records, and a component that does not answer leaves the value empty.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CDC;
class PartsRecord;
struct CodeTextTable;

class CReportWriter
{
public:
    // construction
    CReportWriter() = default;
    CReportWriter(const CReportWriter&) = delete;
    CReportWriter& operator=(const CReportWriter&) = delete;
    virtual ~CReportWriter();

    // row operations, passed on to the current device
    int PrintTextLine(const CString& text, int indent);
    int PrintTextIdLine(int textId, int indent);
    int PrintLabelValue(const CString& label, const CString& value, int column);
    int PrintTextIdValue(int textId, const CString& value, int column);
    int PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName, int column,
                               int charset);
    int PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column);
    int DrawBitmap(HBITMAP bitmap, CDC* source, const SIZE* bitmapSize, const SIZE* drawSize, int alignment);
    int DrawPicture(HBITMAP bitmap, float zoom, int alignment);
    int DrawRule(int kind);
    int BeginTable();
    int EndTable();
    int GetFontHeight();
    int NewLines(int count);
    int NewPage();

    // Code texts: each empties the string and fills it with the text the code selects.
    // The weight of a button's or lamp's registered text.
    void GetTextAttributeText(int32_t code, CString& text);
    // The weight of any other part's text, as its value or format page lists it.
    void GetValueWeightText(int32_t code, CString& text);
    void GetScaleText(int32_t code, CString& text);
    void GetCode7416Text(int32_t code, CString& text);
    void GetCode7422Text(int32_t code, CString& text);
    void GetPatternText(int32_t code, CString& text);
    void GetDataKindText(int32_t code, CString& text);
    void GetSwitchText(int32_t code, CString& text);
    void Code3232Text(int32_t code, CString& text);
    // An input's keypad kind as its General page lists it.
    void KeypadKindText(int32_t code, CString& text);
    void ScreenTypeText(int32_t code, CString& text);
    void FrameStyleText(int32_t code, CString& text);
    void ConditionKindText(int32_t code, CString& text);
    void DataFormatText(int32_t code, CString& text);
    void ScreenOperationText(int32_t code, CString& text);
    void DesignKindText(int32_t code, CString& text);
    void OperationKindText(int32_t code, CString& text);
    void Code6604Text(int32_t code, CString& text);
    void Code3198Text(int32_t code, CString& text);
    void Code7421Text(int32_t code, CString& text);
    CString CharsetText(int32_t charset);

    // Values asked from their owners.
    static CString PrintText(int textId);
    static CString YesNoText(uint32_t flag); // text 100 for 1, text 101 for any other value
    static CString ColourName(uint32_t colour);
    // The device manager's text of an address handle; false (and the text empty) when it does not answer.
    static bool AddressText(uint32_t handle, CString& text);
    static CString AddressText(uint32_t handle);
    static bool IsSecurityActive();
    static CString SecurityName(uint32_t securityNumber); // "None" for an empty name
    static CString DesignTitle(PartsRecord& record);
    // The representation manager's name of a design number; the picture manager's name of a picture.
    static CString DesignName(uint32_t designNumber);
    static CString PictureName(uint32_t pictureNumber);
    // Whether the record's design carries its own colours; false when the representation manager is absent.
    static bool DesignHasColours(PartsRecord& record);
    static CString FormatNumber(int32_t value); // "%d"
    // The face name of a font that a record keeps byte for byte: a name filling the whole field ends there.
    static CString FaceName(const LOGFONTA& font);
    // The text a table selects; empty for a code whose table gives no text (a negative number).
    static CString TextOfCode(const CodeTextTable& table, int32_t code);
    // The font manager's name of a panel font under a request kind (0 its name, 2 its type name), and
    // the font itself (face and character set).
    static CString PanelFontName(uint32_t fontNumber, uint32_t kind = 0);
    static LOGFONTA PanelFont(uint32_t fontNumber);
    // The font manager's two size values of a font size number, with the pair separator between them.
    static CString FontSizeText(uint32_t sizeNumber);

    // Row groups of the part writers.
    void PrintPositionRows(PartsRecord& record);
    void PrintOperationConditionRows(PartsRecord& record);
    // The common property rows.
    void PrintDesignRow(PartsRecord& record);
    void PrintColourRow(int textId, uint32_t colour, int column);
    // Row 6817: the colour when the flag is 1, text 3043 when it is 0, no row otherwise.
    void PrintOptionalColourRow(uint32_t flag, uint32_t colour, int column);
    // Heading 3101 and the fill rows, when the design has no colours of its own.
    void PrintDesignColourBlock(PartsRecord& record, uint32_t foreground, uint32_t background,
                                uint32_t pattern);
    void PrintFrameBlock(uint32_t foreground, uint32_t background, uint32_t pattern);
    void PrintFillRows(uint32_t foreground, uint32_t background, uint32_t pattern);
    void PrintTextBlock(PartsRecord& record);
    void PrintScaleRow(PartsRecord& record);
    void PrintSecurityRow(uint32_t securityNumber, int textId);
    void PrintCommentRow(PartsRecord& record);

private:
    static void LookUp(const CodeTextTable& table, int32_t code, CString& text);
};

// The report texts every writer prints.
constexpr int TEXT_YES = 100;
constexpr int TEXT_NO = 101;
constexpr int TEXT_NOT_SET = 3043;
constexpr int TEXT_PAIR_SEPARATOR = 3163;
