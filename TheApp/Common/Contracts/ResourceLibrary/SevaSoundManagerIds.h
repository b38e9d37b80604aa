/* Resource numbers of the Seva dialog library's sound manager in the resource library
   ("Seva\LexiroEn.dll"): its template and controls, tool bar, bitmap, context menu and keys. Read by
   windres and by the dialog library. */
#pragma once

#define IDD_SEVA_SOUND_MANAGER 5041
#define IDR_SEVA_SOUND_MENU 5044
#define IDB_SEVA_SOUND_TOOLBAR 5048
#define IDR_SEVA_SOUND_KEYS 5048
#define IDR_SEVA_SOUND_TOOLBAR 5049

#define IDC_SOUND_TABLE 5222
#define IDC_SOUND_LOG 5224
#define IDC_SOUND_NAME_EDITOR 5225
#define IDC_SOUND_HIDDEN_EDIT 5227
#define IDC_SOUND_NUMBER_EDITOR 5228
#define IDC_SOUND_ADDRESS_A_SWITCH 5231
#define IDC_SOUND_ADDRESS_A 5232
#define IDC_SOUND_ADDRESS_A_BROWSE 5233
#define IDC_SOUND_ADDRESS_B_SWITCH 5234
#define IDC_SOUND_ADDRESS_B 5235
#define IDC_SOUND_ADDRESS_B_BROWSE 5236
#define IDC_SOUND_CLEAR_LOG 3
#define IDC_SOUND_SAVE_LOG 4

/* commands of the tool bar, the context menu and the keys */
#define ID_SOUND_ADD 33036
#define ID_SOUND_EXPORT 33037
#define ID_SOUND_PLAY 33040
#define ID_SOUND_STOP 33041
#define ID_SOUND_COPY 33050
#define ID_SOUND_PASTE 33051
#define ID_SOUND_DELETE 33053
#define ID_SOUND_CHOOSE_FILE 33056
