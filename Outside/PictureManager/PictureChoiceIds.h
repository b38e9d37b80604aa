/* Resource numbers of the picture manager's own dialog (in its series library). Read by windres too. */
#pragma once

#define IDD_PICTURE_CHOICE 3001
#define IDC_PICTURE_LIST 3002
#define IDD_PICTURE_LIST_CHOICE 3003
