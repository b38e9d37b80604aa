/* Resource numbers of the Seva dialog library's picture library names dialog in the resource library
   ("Seva\LexiroEn.dll"): the template and its controls. Read by windres and by the dialog library. */
#pragma once

#define IDD_SEVA_PICTURE_LIBRARY_NAMES 148

#define IDC_PICLIB_NAME 1120
#define IDC_PICLIB_LIST 1121
#define IDC_PICLIB_DELETE 1122
