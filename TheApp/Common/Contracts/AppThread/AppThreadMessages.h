// Numbers of the messages posted to the application's own thread: the project operations that may
// replace the loaded core and the application's own start-up steps. A string or record carried in
// lParam is allocated by the poster and taken over (deleted) by the receiver.
#pragma once
#include <windows.h>

// Both 0: a new project.
constexpr UINT WM_APPTHREAD_NEW_PROJECT = 1025;
// wParam the open code (0, 153 or 154), lParam for code 154 a new CString with the project folder.
constexpr UINT WM_APPTHREAD_OPEN_PROJECT_PATH = 1026;
// wParam the recent-file command id (57616 to 57631).
constexpr UINT WM_APPTHREAD_OPEN_RECENT = 1027;
// lParam 0: open a project chosen through the core (WM_CORE_CHOOSE_PROJECT); wParam 0, or
// APPTHREAD_CHOSEN_FOR_TRANSFER_DATA from Open Transfer Data, whose question before the close says that
// transfer data is no project that opens.
constexpr UINT WM_APPTHREAD_OPEN_PROJECT_CHOSEN = 1028;
constexpr WPARAM APPTHREAD_CHOSEN_FOR_TRANSFER_DATA = 25803;
// Both 0: the converting open of command 25003.
constexpr UINT WM_APPTHREAD_OPEN_PROJECT_1099 = 1029;
// Both 0: close the project (posted by the core host).
constexpr UINT WM_APPTHREAD_CLOSE_PROJECT = 1032;
// lParam a new CString with the project file's path; wParam passed on from the poster.
constexpr UINT WM_APPTHREAD_OPEN_PROJECT = 1033;
// Both 0: open a project chosen through the core (WM_CORE_CHOOSE_PROJECT2).
constexpr UINT WM_APPTHREAD_OPEN_PROJECT_CHOSEN2 = 1034;
// Called directly, not posted: wParam a CString* path of a project file, lParam a ProjectOpenRecord*,
// both the caller's; reads the file into the record without changing the core.
constexpr UINT WM_APPTHREAD_READ_PROJECT_FILE = 1035;

// The first recent-file command and the last: entry n is command 57616 + n.
constexpr UINT ID_FILE_MRU_FIRST = 57616;
constexpr UINT ID_FILE_MRU_LAST = 57631;
// wParam and lParam 0: starts the GUI update thread.
constexpr UINT WM_APPTHREAD_START_GUI_THREAD = 6024;
