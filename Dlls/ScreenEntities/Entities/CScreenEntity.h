// The root of every object the screen-object library keeps for a screen: figures, parts, popup
// markers and group frames. The service window reaches an object only through these virtual
// operations, in this order; a pure one has no root behaviour. The root's shared services (selection
// handles, picture references, panel fonts, text magnification) and the rectangle geometry that
// every figure uses follow the operations.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CDC.h"
#include "CObject.h"
#include "CString.h"

class CArchive;
class CDumpContext;
class CStringArray;
class DataRecord;
class FigureRecord;
class FontRecord;
class ScreenObjectRecord;
struct EditorViewOptions;
struct PanelFontDescription;

// Selection handles by their edge bits; 0 none, 15 the whole rectangle.
enum HandleCode : int32_t
{
    HANDLE_NONE = 0,
    HANDLE_TOP = 1,
    HANDLE_BOTTOM = 2,
    HANDLE_LEFT = 4,
    HANDLE_RIGHT = 8,
    HANDLE_TOP_LEFT = 5,
    HANDLE_BOTTOM_LEFT = 6,
    HANDLE_TOP_RIGHT = 9,
    HANDLE_BOTTOM_RIGHT = 10,
    HANDLE_WHOLE = 15,
};

// How an object came to be: placed by the user, loaded from a screen file, a design entry, a
// serializer copy, made during a part rebuild, made with name and comment.
enum CreationMode : int32_t
{
    CREATION_PLACED = 1,
    CREATION_LOADED = 2,
    CREATION_DESIGN_ENTRY = 4,
    CREATION_SERIALIZER_COPY = 7,
    CREATION_PART_REBUILD = 78,
    CREATION_NAMED = 159,
};

class CScreenEntity : public CObject
{
public:
    // construction
    CScreenEntity() = default;
    ~CScreenEntity() override;
    CScreenEntity(const CScreenEntity&) = delete;
    CScreenEntity& operator=(const CScreenEntity&) = delete;

    // overridables, in the order every caller relies on
    virtual void Serialize(CArchive& archive);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& context) const;
    virtual int Query(int code, void* data) = 0;
    virtual int GetRecord(DataRecord* out) = 0;
    virtual int UpdateFromRecord(int code, void* data) = 0;
    virtual int SetRecord(DataRecord* record) = 0;
    virtual int Draw(CDC* dc, EditorViewOptions* options) = 0;
    virtual int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) = 0;
    virtual int HitTest(POINT* point, int mode, EditorViewOptions* options) = 0;
    virtual int HitTestHandle(POINT* point, int handleCount) = 0;
    virtual int Flip(int axisAngle, RECT* centre) = 0;
    virtual int Rotate(int angle, RECT* centre) = 0;
    virtual int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) = 0;
    virtual int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) = 0;
    virtual int Move(FigureRecord* drag) = 0;
    virtual int Resize(FigureRecord* target, int handle) = 0;
    virtual int GetBoundingRect(RECT* out, int mode) = 0;
    virtual int GetTypeCode() = 0;
    virtual int RefreshFromRecord(int code, DataRecord* record) = 0;
    virtual int SaveState() = 0;
    virtual int RestoreState() = 0;
    virtual int CheckReferences();
    virtual int RegisterReferences() = 0;
    virtual int ReleaseReferences() = 0;
    virtual int EditProperties() = 0;
    virtual int EditListNumbers();
    virtual int Notify(int code, void* data) = 0;
    virtual int CanBeginPointEdit() = 0;
    virtual int BeginPointEdit() = 0;
    virtual int EndPointEdit() = 0;
    virtual int EditPoint(int operation, void* data) = 0;
    virtual int AcceptsUpdate(int first, int second) = 0;
    virtual int SetFlagAndAnchor(int* operation, int* bitNumber, RECT* area) = 0;
    virtual int OnPropertiesCancelled() = 0;
    virtual int EditStateFont(int state, void* data);
    virtual int PickStateMessage(int state, void* data);
    virtual int SetState(int state);
    virtual int SetValue(int value, void* data);
    virtual int GetName(CString* out);
    virtual int SetValueAndTarget(int value, int target);
    virtual int Recalculate(int first, int second);
    virtual int DrawAtOffset(CDC* dc, EditorViewOptions* options);
    virtual int SetDrawOffset(POINT* offset, RECT* frame, int mode);
    virtual void SetInputOrder(int order) = 0;
    virtual int GetInputOrder() = 0;
    virtual int Prepare(int first, int second);
    virtual int Validate(int first, int second);
    virtual int ApplyRecordSettings(DataRecord* record);
    virtual int GetListNumber2();
    virtual int GetListNumber1();
    virtual void SetListNumber2(int number);
    virtual void SetListNumber1(int number);
    virtual int Apply(void* data);
    virtual SIZE GetMinimumSize();
    // The parts' operations whose slot above holds another contract: the property page the sheet
    // opens with for the item the user asked for, and the part's comment. Both answer 0 here.
    virtual int SelectStartPage(int item);
    virtual int GetComment(CString* out);
    // A recreated object takes over the record of the part it replaces; here as SetRecord takes it.
    virtual int BuildRecord(DataRecord* record);

    // services shared by every kind
    // Rounds a handle count up to even and into 2..8.
    static int RoundHandleCount(int handleCount);
    // The handles of the record's rectangle at the view scale, as small bevelled squares.
    static int DrawSelectionHandles(CDC* dc, const FigureRecord& record, const EditorViewOptions& options,
                                    int handleCount);
    // A record coordinate at the view scale: truncated after the product in double precision.
    static int ToView(int32_t coordinate, float zoom);
    // The largest magnification 1..7 (8 from eight times up, 0 when it does not fit) of a text of
    // `count` characters `charWidth` wide (8 when not given) on `lines` lines 16 high.
    static void FitTextMagnificationAlt(int* outX, int* outY, int lines, int width, int height, int count,
                                        int charWidth, BOOL charWidthGiven);
    static void FitTextMagnification(int* outX, int* outY, int lines, int width, int height,
                                     const char* text, int charWidth, BOOL charWidthGiven);
    static int IsDbcsCodePage(int codePage);

    // Panel fonts: the LOGFONT of a font manager's description at the zoom (1 without options) and the
    // magnifications, 0 counting as one half; the fixed-cell codes ignore both.
    static void BuildPanelFont(const PanelFontDescription& description, const EditorViewOptions* options,
                               int magnificationX, int magnificationY, LOGFONTA* out);
    // The same, and unless mode is 8 the magnified cell (width, height).
    static void BuildPanelFontCell(const PanelFontDescription& description, const EditorViewOptions* options,
                                   int magnificationX, int magnificationY, int mode, LOGFONTA* out, SIZE* cell);
    // The same from a font-table entry, without the fixed-cell rule.
    static void BuildFontFromEntry(const PanelFontDescription& entry, const float* zoom, int magnificationX,
                                   int magnificationY, LOGFONTA* out);
    // The text of a message number at one point; overrideColour is used unless it is -1. Answers 1.
    static int DrawMessageText(CDC* dc, int32_t messageNumber, const POINT* point, COLORREF colour,
                               BOOL firstLineOnly, COLORREF overrideColour);
    // The text of a message number line by line in a rectangle; 0 when the panel font is unknown.
    static int DrawMessageTextAligned(CDC* dc, int32_t messageNumber, const RECT* rect,
                                      const EditorViewOptions* options, int magnificationX, int magnificationY,
                                      uint32_t requestKind, COLORREF colour, int alignment, BOOL firstLineOnly);
    // Draws the CR LF separated lines of a text from the top; the alignment (1 centred, 2 right) only
    // when enabled. Answers the last TextOut's result, 1 for an empty text.
    static int DrawTextLines(CDC* dc, int left, int top, int right, int bottom, const char* text, int alignment,
                             int fontHeight, BOOL alignmentEnabled, int characterExtra, int lineSpacing,
                             int codePage);
    // Draws each line of a text as a column of characters, the first ending at rightX, the others to
    // its left.
    static int DrawVerticalText(CDC* dc, int top, int rightX, const char* text, int rowSpacing,
                                int columnSpacing, int codePage, int offsetFlag);
    // The font's height and how far the last characters of a text reach past their advance. Answers 1.
    static int MeasureTrailingOverhang(HDC dc, int* height, int* overhang, const char* text, int length,
                                       int codePage);
    // The text's CR LF separated lines, split by the hub; the whole text as one line without it.
    static void SplitTextLines(const char* text, CStringArray& lines);
    // Picture references kept with the picture manager; 0 when its slot is empty.
    static int AddPictureReference(const ScreenObjectRecord& record, int32_t* pictureNumber);
    static int ReleasePictureReference(const ScreenObjectRecord& record, int32_t pictureNumber);
    static int PictureExists(int32_t pictureNumber);
    static int GetScreenLockCount(uint32_t key);
    // The font manager's panel-font number for new texts, and the number an object now uses.
    static int32_t GetDefaultFontNumber();
    static int AnnounceFontNumber(int32_t fontNumber);
    // Completes a font from what the font manager keeps for its face (face, character set, style,
    // spacings); the style name sets italic and weight. 0 when the manager keeps none.
    static int LoadWindowsFontDetails(FontRecord& font);
    // Whether the font manager names the panel font a Windows font ("Windows", exactly or ignoring case).
    static bool IsWindowsFontNumber(int32_t fontNumber, bool ignoreCase);
    // The LOGFONT an object's information shows for a text in a font number: the text's own
    // Windows font when the font manager names the number "Windows" (ignoring case), else the one
    // the font manager fills.
    static LOGFONTA ResolveQueryFont(int32_t fontNumber, const LOGFONTA& windowsFont);
    // Hands the font manager a Windows font that a text uses.
    static int RegisterWindowsFont(const LOGFONTA& font, int characterSpacing, int lineSpacing);

    // attributes
    int32_t m_OutsideFlag = 0;     // 1 when the last screen-area check found the object outside
    int32_t m_PlacementState = 0;  // 0 placed new by the user, 2 built from a record
};
