// What the dialogs with a Preview button share: the check of a coordinate field, the apply of the
// record to the screen, and, with the user setting to minimise on preview, stepping aside and asking
// whether to close.
#pragma once
#include <windows.h>

class CWnd;
class ScreenObjectRecord;

class PreviewSteps
{
public:
    // An empty field shows message 81 with the range 0 to highest, puts the focus on the field with
    // its text selected and fails.
    static bool CheckNotEmpty(CWnd& dialog, int editId, int highest);
    // The record to the part or figure on the screen.
    static void ApplyToScreen(ScreenObjectRecord* record);
    // The workspace setting that minimises a dialog after its preview.
    static bool MinimiseOnPreview();
    // Minimises the window without activating it and asks, in a box placed by the window's place
    // request, whether to close; the window is then shown again with the show command. True for yes.
    static bool MinimiseAndAskToClose(CWnd& window, int showAgain);
};
