/* Resource numbers of the Seva dialog library's small dialogs that other components open by code in
   the resource library ("Seva\LexiroEn.dll"): position and size, paint figure, link entry table,
   address parts, security groups and the picture animation preview. Read by windres and by the
   dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_POSITION_SIZE 226
#define IDD_SEVA_SECURITY_GROUPS 5028
#define IDD_SEVA_ADDRESS_PARTS 5031
#define IDD_SEVA_LINK_ENTRY_TABLE 5036
#define IDD_SEVA_PICTURE_ANIMATION 5043
#define IDD_SEVA_PAINT_FIGURE 7968

/* the position and size dialog */
#define IDC_POSSIZE_LEFT 1000
#define IDC_POSSIZE_TOP 1001
#define IDC_POSSIZE_WIDTH 1002
#define IDC_POSSIZE_HEIGHT 1003
#define IDC_POSSIZE_LEFT_SPIN 1004
#define IDC_POSSIZE_TOP_SPIN 1005
#define IDC_POSSIZE_WIDTH_SPIN 1006
#define IDC_POSSIZE_HEIGHT_SPIN 1007
#define IDC_POSSIZE_PICTURE 1133
#define IDC_POSSIZE_PICTURE_FLAG 5113
#define IDC_SMALLDLG_PREVIEW 3

/* the paint figure dialog */
#define IDC_PAINT_X 1002
#define IDC_PAINT_Y 1003
#define IDC_PAINT_X_SPIN 1004
#define IDC_PAINT_Y_SPIN 1005
#define IDC_PAINT_FILL_COLOUR 1008
#define IDC_PAINT_SECOND_COLOUR 1009
#define IDC_PAINT_PATTERN 1010

/* the security group dialog */
#define IDC_SECGROUP_DELETE 5122
#define IDC_SECGROUP_LIST 5123
#define IDC_SECGROUP_NAME 5126
#define IDC_SECGROUP_ADD 5127
#define IDC_SECGROUP_RENAME 5128

/* the address parts dialog */
#define IDC_ADDRPARTS_TITLE 5177
#define IDC_ADDRPARTS_LABEL1 5178
#define IDC_ADDRPARTS_EDIT1 5129
#define IDC_ADDRPARTS_SPIN1 5130
#define IDC_ADDRPARTS_LABEL2 5131
#define IDC_ADDRPARTS_EDIT2 5132
#define IDC_ADDRPARTS_SPIN2 5133
#define IDC_ADDRPARTS_LABEL3 5134
#define IDC_ADDRPARTS_EDIT3 5135
#define IDC_ADDRPARTS_SPIN3 5136
#define IDC_ADDRPARTS_CHOICE_LABEL 5137
#define IDC_ADDRPARTS_CHOICE 5138

/* the link entry table dialog */
#define IDC_LINKTABLE_LIST 5215
#define IDC_LINKTABLE_COUNT_SPIN 5216
#define IDC_LINKTABLE_DETAIL 5220
#define IDC_LINKTABLE_COUNT 5223
#define IDC_LINKTABLE_MODE 5224
#define IDC_LINKTABLE_NOTE 5225
#define IDC_LINKTABLE_DOWN 5171
#define IDC_LINKTABLE_UP 5172
#define IDC_LINKTABLE_DELETE 5173

/* the picture animation preview */
#define IDC_ANIMATION_AREA 5236
