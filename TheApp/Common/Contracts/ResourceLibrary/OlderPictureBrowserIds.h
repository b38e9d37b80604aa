/* The older series' picture library browser in their resource library ("<Series>\LexiroEn.dll"):
   template 147 without the Seva browser's library list, tool bar and menus, its groups in a combo box,
   the import options and colours beside the pictures. Read by windres and by the dialog library. */
#pragma once

#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/ResourceLibrary/SevaPictureBrowserIds.h"

#define IDC_OPICBROWSER_GROUPS 1110
#define IDC_OPICBROWSER_EDIT_GROUPS 1111
#define IDC_OPICBROWSER_DELETE_UNUSED 1112
#define IDC_OPICBROWSER_PICTURES IDC_PICBROWSER_PICTURES
#define IDC_OPICBROWSER_DELETE 1114
#define IDC_OPICBROWSER_IMPORT IDC_PICBROWSER_IMPORT
#define IDC_OPICBROWSER_EXPORT IDC_PICBROWSER_EXPORT
#define IDC_OPICBROWSER_CLOSE IDC_PICBROWSER_CLOSE
#define IDC_OPICBROWSER_SELECT IDC_PICBROWSER_SELECT
#define IDC_OPICBROWSER_SYMBOL_EDITOR IDC_PICBROWSER_SYMBOL_EDITOR
#define IDC_OPICBROWSER_KIND_TEXT IDC_PICBROWSER_TYPE_TEXT
#define IDC_OPICBROWSER_SIZE_TEXT IDC_PICBROWSER_SIZE_TEXT
#define IDC_OPICBROWSER_OPTION_A IDC_PICTURE_IMPORT_OPTION_A
#define IDC_OPICBROWSER_OPTION_B IDC_PICTURE_IMPORT_OPTION_B
#define IDC_OPICBROWSER_MARK_ALL 5148
#define IDC_OPICBROWSER_COPY 5151
#define IDC_OPICBROWSER_UNMARK_ALL 5152
