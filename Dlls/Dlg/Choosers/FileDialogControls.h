// What the library's file dialogs do to the system dialog's own controls.
#pragma once
#include "CFileDialog.h"

// The file-name box of the system's file dialog.
constexpr int FILE_DIALOG_NAME_BOX = 1152;
constexpr int FILE_DIALOG_NAME_LIST = 1148;

// Disables the file-name box, so that only the folder can be chosen and the proposed name stays.
void LockFileNameBox(CFileDialog& dialog);
