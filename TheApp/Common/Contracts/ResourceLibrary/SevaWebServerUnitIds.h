/* Resource numbers of the Seva dialog library's target-address list (dialog code 70) in the resource
   library ("Seva\LexiroEn.dll"): its template and controls. Read by windres and by the dialog library. */
#pragma once

#define IDD_SEVA_WEB_SERVER_UNIT 5007

#define IDC_WSU_LIST 5067
#define IDC_WSU_ADD 5068
#define IDC_WSU_DELETE 5069
#define IDC_WSU_REPLACE 5070
