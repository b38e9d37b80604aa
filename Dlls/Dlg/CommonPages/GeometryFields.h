// The position and size edits of the pages that place a part (X, Y, width, height, each with a spin):
// an empty edit counts as -1; a value outside its spin's range shows the edit's name, a line break and
// the range message with the bounds, then selects the edit's text.
#pragma once
#include <windows.h>

class CWnd;

struct GeometryEdit
{
    int edit;
    int spin;
    UINT name; // the user-interface text that names the value
};

class GeometryFields
{
public:
    static int ValueOf(CWnd& page, int editId);
    static bool CheckValue(CWnd& page, const GeometryEdit& field, int value);
    // The four edits in their order, then the width and the height against what the screen leaves
    // right of and below the position; only the first failing value is reported. On success the
    // part's inclusive rectangle.
    static bool Check(CWnd& page, const GeometryEdit (&fields)[4], RECT& rect);
    static void Show(CWnd& page, const GeometryEdit (&fields)[4], const RECT& rect);

private:
    static bool CheckWithin(CWnd& page, const GeometryEdit& field, int value, int low, int high);
    static bool CheckFits(CWnd& page, const GeometryEdit& size, int position, int value);
};
