/* Resource numbers of the Seva dialog library's part design dialog (dialog code 19) in the resource
   library ("Seva\LexiroEn.dll"): its template and its controls. Read by windres and by the dialog
   library. */
#pragma once

#define IDD_SEVA_PART_DESIGN 179

#define IDC_PARTDESIGN_SIZE_1 2966
#define IDC_PARTDESIGN_CATEGORY 2970
#define IDC_PARTDESIGN_LIST 2971
#define IDC_PARTDESIGN_SIZE_0 2972
