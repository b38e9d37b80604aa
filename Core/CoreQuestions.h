// The message boxes the core shows with numbered texts of the string resources: a plain message,
// and the question whether to stop online mode before a command that cannot run online.
#pragma once
#include <windows.h>

#include "CString.h"

// The box's answer.
int ShowMessageText(UINT textNumber, UINT boxType);
// The same with a text whose one "%s" takes the argument.
int ShowMessageText(UINT textNumber, UINT boxType, const CString& argument);
// TRUE when online mode is not running, or when the user chose to stop it for the named command
// (with mustStop, only when it did stop).
BOOL LeaveOnlineMode(const CString& commandName, BOOL mustStop);
// The same for a command named by its user-interface text.
BOOL LeaveOnlineMode(UINT commandUiText, BOOL mustStop);
