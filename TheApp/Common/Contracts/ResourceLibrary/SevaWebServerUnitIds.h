/* Resource numbers of the Seva dialog library's target-address list (dialog code 70) in the resource
   library ("Seva\LexiroEn.dll"): its template and controls. Read by windres and by the dialog library. */
#pragma once

#define IDD_SEVA_WEB_SERVER_UNIT 5007

#define IDC_WSU_LIST 5067
#define IDC_WSU_ADD 5068
#define IDC_WSU_DELETE 5069
#define IDC_WSU_REPLACE 5070

/* the slave selection behind one master address (dialog code 71) */
#define IDD_SEVA_WEB_SERVER_UNIT_PORT 5008
#define IDC_WSUP_MASTER_LABEL 5101
#define IDC_WSUP_MASTER_ADDRESS 5102
#define IDC_WSUP_PICK 5103
#define IDC_WSUP_PORT_LABEL 2042
#define IDC_WSUP_PORT 2043
#define IDC_WSUP_PORT_SPIN 2045
#define IDC_WSUP_SLAVE_1 5104      /* to 5118: slave 1 to 15 takes part */
#define IDC_WSUP_NUMBER_1 5119     /* to 5133: its station number */
#define IDC_WSUP_NUMBER_1_SPIN 5134 /* to 5148 */
#define IDC_WSUP_NOTE 5058
