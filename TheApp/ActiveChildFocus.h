// After a dialog or a started program of the application's commands, the keyboard focus goes back
// to the main window's active child frame, which the main window names on request.
#pragma once

class CWnd;

// Nothing happens while there is no main window or it has no active child.
void RestoreFocusToActiveChild(CWnd* mainWindow);
