// The preview of a lamp state that the State page and the state dialog draw into a static control:
// the record's design through the representation manager with the caller's view options, or a
// picture of 120 x 120 at zoom 1 through the picture manager.
#pragma once
#include <windows.h>

#include <cstdint>

class PartsRecord;
struct EditorViewOptions;

class LampPreview
{
public:
    static void DrawDesign(HWND control, PartsRecord& record, EditorViewOptions& options);
    static void DrawPicture(HWND control, uint32_t picture);
};
