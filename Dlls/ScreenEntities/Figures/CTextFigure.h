// A block of text in a frame (type code 13): the figure's own text or a message of the message
// manager, in a panel font of the font manager scaled by two magnifications or in a Windows font,
// aligned both ways, written across or top to bottom, with background and shadow, in a frame that the
// user sizes or that follows the text. While the user setting TextAutoResize is on, a resized frame
// refits the font at the next drawing pass. The figure holds one reference to its message while it
// is on a screen.
#pragma once
#include "Figures/CRecordFigure.h"
#include "CStringArray.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

class ObjectTextRecord;
class TextFontRecord;
class WindowsFontEntry;
struct MessageFont;

class CTextFigure : public CRecordFigure<CFigureEntity, TextFigureRecord>
{
public:
    // construction
    CTextFigure();
    CTextFigure(int creationMode, const TextFigureRecord& record);

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    // Moves the message reference from the current to the incoming record first; when that fails
    // the figure keeps its record and references and answers 0.
    int SetRecord(DataRecord* record) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int HitTest(POINT* point, int mode, EditorViewOptions* options) override;
    int HitTestHandle(POINT* point, int handleCount) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Move(FigureRecord* drag) override;
    int Resize(FigureRecord* target, int handle) override;
    int GetBoundingRect(RECT* out, int mode) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int EditProperties() override;
    int EditStateFont(int state, void* data) override;
    int PickStateMessage(int state, void* data) override;
    int SetValue(int value, void* data) override;
    int DrawAtOffset(CDC* dc, EditorViewOptions* options) override;
    int Validate(int first, int second) override;
    SIZE GetMinimumSize() override { return {kMinimumSide, kMinimumSide}; }
    // Takes a record without any message bookkeeping (a serializer's copy).
    virtual int AdoptRecord(const TextFigureRecord& record);

    // The kind's texts and font of query code 5: the message number, the text shown and its font.
    int FillObjectTexts(ObjectTextRecord& info);

    // layout, on the figure's record (all in record units)
    // Cuts at every CR LF; a CR alone is a character. An empty text gives no line and answers 0.
    static int SplitTextLines(const CString& text, CStringArray& lines);
    void ComputeTextAnchor();
    // The copy's rectangle moved so that its alignment point lies on the anchor.
    void GetFrameFromAnchor(TextFigureRecord& copy);
    // The frame of a figure whose frame follows the text, fitted to the text in the selected font.
    void FitFrameToText(CDC* dc, const CStringArray& lines, int characterExtra, int lineSpacing,
                        bool verticalBlock);
    CRect MeasureTextBlock(CDC* dc, int characterExtra, int lineSpacing);
    CRect MeasureVerticalBlock(CDC* dc, POINT origin, const CStringArray& lines, int characterExtra,
                               int lineSpacing, BOOL windowsFontKind);
    // The longest line by characters, a double-byte pair counting once.
    CString GetLongestLine();

    // refit to a resized frame
    // The cell block of a text in n columns in the selected font: (width, height).
    SIZE MeasureVerticalCell(CDC* dc, const CString& text, int columns);
    void FitOwnWindowsFont(CDC* dc);
    void FitWindowsFontToFrame(CDC* dc, TextFontRecord& entry);
    void FitPanelMagnification(CDC* dc, const LOGFONTA& font);
    int FitMessageFonts(CDC* dc, EditorViewOptions* options);

    // message references and fonts of other components
    static int AddMessageReference(int32_t number, TextFigureRecord& record);
    static int ReleaseMessageReference(int32_t number, TextFigureRecord& record);
    // Moves the reference from the current record's message to the incoming one's; on failure
    // every reference is as it was and the answer is 0.
    int UpdateMessageReference(const TextFigureRecord& current, TextFigureRecord& incoming);
    int EditMessageFont();
    int ChooseMessage();

    // attributes
    int32_t AnchorX() const { return m_AnchorX; }
    int32_t AnchorY() const { return m_AnchorY; }
    int32_t IsResized() const { return m_Resized; }
    int32_t BlockWidth() const { return m_BlockWidth; }
    int32_t BlockHeight() const { return m_BlockHeight; }
    static constexpr int kMinimumSide = 5;
    static constexpr SIZE kNewFigureSize = {61, 21};

private:
    struct DrawPass;

    int RunDrawingPass(CDC* dc, EditorViewOptions* options, bool ownCellSize);
    bool ResolveFont(CDC* dc, EditorViewOptions* options, bool ownCellSize, bool refit, DrawPass& pass);
    void ResolvePanelFont(CDC* dc, EditorViewOptions* options, int32_t fontNumber, bool ownCellSize,
                          bool refit, DrawPass& pass);
    void DrawFixedFrame(CDC* dc, DrawPass& pass);
    void DrawFollowingFrame(CDC* dc, DrawPass& pass);
    void DrawFollowingHorizontal(CDC* dc, DrawPass& pass);
    void DrawVerticalBlock(CDC* dc, DrawPass& pass, const CRect& block, bool shadowAnyFont);
    void MeasureBlockSize(CDC* dc, const DrawPass& pass);
    void FillLineBackgrounds(CDC* dc, const CRect& block, int characterExtra, int lineSpacing,
                             COLORREF colour);
    void FillVerticalCellBackgrounds(CDC* dc, int top, int rightEdge, int characterExtra, int lineSpacing,
                                     COLORREF colour);
    // The placement code of the lines: the alignment code, code 5 as 1 where the series centres its lines.
    int LinePlacementCode() const;
    void ShiftShadowRect(CRect& block, bool on) const;
    bool ShowsMessage() const { return m_record.m_MessageFlag == 1; }
    // The frame as the tracker, hit test and bounding box see it.
    TextFigureRecord VisibleFrame();
    // The trial size of the widest line at a font height: its width and the height the fit test uses.
    SIZE MeasureTrial(CDC* dc, LOGFONTA font, int height, const CString& widest, int lines, bool vertical);
    // The largest character height (1 at least, the frame height at most) at which the widest line
    // still fits the frame.
    int SearchFontHeight(CDC* dc, const LOGFONTA& font, const CString& widest, int lines, bool vertical,
                         SIZE frame);
    // The frame's width and height counted inclusively.
    SIZE FrameSize() const;
    // Characters and bytes in the code page of the font in use: a lead byte with its trail byte is one.
    int CharacterLength(const CString& text, int index) const;
    int CountCharacters(const CString& text, bool* hasDoubleByte = nullptr) const;
    // A line's extent width and how far its last characters reach past it, in the selected font.
    int LineWidth(CDC* dc, const CString& line) const;
    void MarkMoved() { m_AnchorDirty = 1; }

    int32_t m_AnchorX = 0;
    int32_t m_AnchorY = 0;
    int32_t m_AnchorDirty = 1;
    int32_t m_CodePage = 0;
    int32_t m_Resized = 0;
    int32_t m_BlockWidth = 0;
    int32_t m_BlockHeight = 0;
};
