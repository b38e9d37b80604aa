// The font download file as the format-2.40 builds ask for it at 1029: wParam the mask of the fonts in
// use (bits 0 to 7), lParam the CString that receives the written file's path. The file is the shared
// font image of the window profile's layout row (CFontDownloadFile::kLayout240 in the 2.40 profiles);
// the format-2.30 builds do not answer 1029, so the worker lives beside the 2.30 files the 2.40 library
// builds on and the 2.40 request table binds it.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser230
{
// 1 when the file was written, its path then in lParam; 0 for a null lParam, a font that cannot be
// read, no configuration folder or a path the file cannot be written at: the text and any older file
// then stay as they were.
LRESULT WriteFontDownloadFileByMask(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);
} // namespace ser230
