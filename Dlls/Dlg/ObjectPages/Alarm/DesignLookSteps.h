// What the alarm list display's View page and the key label dialog share about a part's look: the
// design's shapes enabling the colour and pattern controls they set, the pattern chooser on a
// pattern button, the preview drawn by the representation manager, the panel size, and the check of
// the position and size edits against their spins.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>

class CWnd;
class EditorViewOptions;
class PartAppearanceRecord;

class DesignLookSteps
{
public:
    // The controls of a shape's elements 0 to 2 (first colour, second colour, pattern): up to two
    // controls each, 0 for none.
    struct ShapeControls
    {
        const char* shape;
        int elements[3][2];
    };
    // One position or size edit, its spin and the name its range message starts with.
    struct GeometryEdit
    {
        int edit;
        int spin;
        int name;
    };

    // Each listed shape of the record's design whose first byte is not -1 enables (byte 0) or
    // disables its elements' controls; later rows decide where two act on one control.
    static void ApplyShapes(CWnd& window, PartAppearanceRecord& record,
                            std::initializer_list<ShapeControls> shapes);
    // The pattern chooser, compact at the button; true with the chosen number, its icon on the button.
    static bool ChoosePattern(CWnd& window, int button, uint32_t& pattern);
    // The pattern's icon on the button.
    static void ShowPattern(CWnd& window, int button, uint32_t pattern);
    // The design preview of the record into the control, with the view options swapped in around it.
    static void DrawPreview(CWnd& window, int control, PartAppearanceRecord& record,
                            EditorViewOptions& options);
    // The panel's size from the main window; 320 x 240 when either answer is 0.
    static SIZE ScreenSize();
    // The edit's value: -1 for an empty text, else its leading decimal number.
    static int EditValue(CWnd& window, int edit);
    // The values of the edits, each within its spin's range; the first outside shows its name, a
    // line break and message 48 with the range in a plain box, and takes the focus with its text
    // selected.
    static bool CheckGeometry(CWnd& window, const GeometryEdit* edits, int count, int* values);
};
