// Numbers of the requests that the series' picture manager (SLOT_PICTURE_MANAGER) answers. Pointers in
// wParam and lParam belong to the caller. An answer of 0 means nothing was drawn, taken or filled.
#pragma once
#include <windows.h>

// wParam PictureSaveRequest*, lParam CBitmap* of a picture: writes the picture as a Windows bitmap
// file of the request's format at its path (an existing file is replaced only by a whole new one); 1
// when written, 0 with a message to the user when the path cannot be written.
constexpr UINT WM_PIC_SAVE_BITMAP = 1027;
// wParam int32_t* picture number, lParam CString* that receives the picture's name.
constexpr UINT WM_PIC_GET_NAME = 1028;
// A stored screen names a picture by its number in the project's picture file: wParam the picture
// number, lParam int16_t* that receives the file number; 0 for an unknown picture.
constexpr UINT WM_PIC_GET_FILE_NUMBER = 1050;
// wParam a file number, lParam int32_t* that receives the picture number; 0 for an unknown number.
constexpr UINT WM_PIC_GET_PICTURE_OF_FILE_NUMBER = 1051;
// lParam EditorViewOptions*: swaps the manager's view record with the caller's, before and after a
// drawing; nonzero lets the drawing go ahead.
constexpr UINT WM_PIC_EXCHANGE_VIEW = 1031;
// wParam CDC* of the drawing, lParam PictureFigureRecord*: draws the picture stretched
// into the record's rectangle at the view's zoom; nonzero when drawn.
constexpr UINT WM_PIC_DRAW_PICTURE = 1033;
// wParam int32_t* picture number, lParam ScreenObjectRecord* of the referring object: counts one more
// use of the picture; nonzero when it exists.
constexpr UINT WM_PIC_ADD_USE = 1034;
// wParam the picture number, lParam ScreenObjectRecord*: counts one use less; 0 when none was counted.
constexpr UINT WM_PIC_RELEASE_USE = 1035;
// wParam the picture number: nonzero when the picture exists.
constexpr UINT WM_PIC_EXISTS = 1044;
// wParam the choice's kind word, lParam PictureChoice*: lets the user choose a picture; 1 with the
// chosen number in the record.
constexpr UINT WM_PIC_CHOOSE = 1047;
// wParam the picture number, lParam int32_t[2]: 1 with the picture's width and height.
constexpr UINT WM_PIC_GET_SIZE = 1062;
// wParam the zoom as an integer, lParam ScreenObjectRecord*: exports the pictures of the objects.
constexpr UINT WM_PIC_EXPORT_OBJECTS = 1066;
// The choice's kind word of the editor's picture-manager command.
constexpr WPARAM PIC_CHOOSE_EDITOR_KIND = 31;
// wParam of WM_PIC_CHOOSE for the print-out's pictures: lParam PictureChoiceSet*, whose second text
// list and number list receive the chosen pictures' names and numbers in step; 1 when one was chosen.
constexpr WPARAM PIC_CHOOSE_SEVERAL = 85;
// wParam of WM_PIC_CHOOSE for the picture display's slots: lParam PictureChoiceSet*, whose second text
// list and number list are emptied and receive the chosen pictures' names and numbers in step, in the
// order they are shown; 1 when at least one was chosen, 0 (the lists untouched) otherwise.
constexpr WPARAM PIC_CHOOSE_PICTURE_LIST = 33;
constexpr UINT WM_PIC_GET_MODIFIED = 1048; // wParam 0, lParam int32_t*: set to 1 with unsaved changes
// After a conversion to another model the pictures are checked against it; its answer is not relied on.
constexpr UINT WM_PIC_CHECK_CONVERTED_MODEL = 1077;
constexpr UINT WM_PIC_SET_PROJECT_FOLDER = 1067; // lParam CString*: the new project folder
// A library import collects the names of the pictures its screen loads: 1064 starts the collection,
// 1065 appends the collected names to the CStringArray* of lParam.
constexpr UINT WM_PIC_BEGIN_COLLECTING_NAMES = 1064;
constexpr UINT WM_PIC_GET_COLLECTED_NAMES = 1065;
// Bracket a batch of imports or the reading of screens: wParam PIC_BATCH_IMPORT, 2 taking screens over
// from another project (lParam CString* that project's folder), 11 drawing a preview, or nothing around
// the loading of a library screen; brackets nest, an end without a begin answers 0.
constexpr UINT WM_PIC_BEGIN_BATCH = 1025;
constexpr UINT WM_PIC_END_BATCH = 1026;
constexpr WPARAM PIC_BATCH_IMPORT = 9;
// wParam CDC*, lParam a PartsRecord whose rectangle is already zoomed: draws its two-picture design,
// the first picture (DesignB) stretched into the rectangle; nonzero when drawn.
constexpr UINT WM_PIC_DRAW_DESIGN = 1032;
// wParam PIC_IMPORT_FILES, lParam PictureImportRequest*: imports every entry's file under its picture
// name into the store and writes the number into the entry; nonzero when all were imported.
constexpr UINT WM_PIC_IMPORT = 1038;
constexpr WPARAM PIC_IMPORT_FILES = 102;
// wParam const char* picture name, lParam int32_t*: the number of the picture of that name, 0 when
// none; nonzero when found.
constexpr UINT WM_PIC_FIND_BY_NAME = 1063;
// wParam the picture number, lParam int32_t* flag: nonzero when the picture can be used; the flag is
// set to 1 when the caller should fall back to its library design.
constexpr UINT WM_PIC_CHECK_USABLE = 1068;
// wParam the picture number, lParam HBITMAP* that starts null: a bitmap of the picture, which the
// caller deletes.
constexpr UINT WM_PIC_GET_BITMAP = 1040;
// The colour picker's pictures: 1078 as 1040 for a JPG or JPEG picture; 1079 (wParam 0, lParam a
// PictureChoiceSet) places the current picture on the clipboard as a bitmap.
constexpr UINT WM_PIC_GET_JPEG_BITMAP = 1078;
constexpr UINT WM_PIC_CURRENT_TO_CLIPBOARD = 1079;
// wParam 0, lParam CPictureLibrary* (Records/Values/CPictureLibrary.h): completes the name, size and
// second text of every entry by its picture number.
constexpr UINT WM_PIC_COMPLETE_LIBRARY = 1053;
// No parameters: the next screen of a take-over begins. A project's open sends it too (wParam 86 while
// the project is converted from an older format, which brings its pictures through its own files):
// outside a take-over the manager then reads the project's picture data that 1060 wrote.
constexpr UINT WM_PIC_NEXT_TAKE_OVER_SCREEN = 1059;
// lParam int32_t*: 1 replaces pictures of the same name without asking, 0 asks.
constexpr UINT WM_PIC_SET_OVERWRITE = 1071;
// lParam int32_t*: nonzero when the take-over brought pictures in.
constexpr UINT WM_PIC_PICTURES_TAKEN_OVER = 1055;
// The serializer's screen steps. 1042: wParam the screen key, before a screen is stored; 1056: lParam
// the ScreenObjectRecord of the screen just stored. 1029 and 1030 bracket the hand-over of a loaded
// screen's objects. The serializer relies on none of these answers.
constexpr UINT WM_PIC_SCREEN_SAVING = 1042;
constexpr UINT WM_PIC_SCREEN_SAVED = 1056;
constexpr UINT WM_PIC_BEGIN_HAND_OVER = 1029;
constexpr UINT WM_PIC_END_HAND_OVER = 1030;
// The pictures a library screen uses: wParam the owner screen key, lParam a CPictureLibraryList whose
// first library receives them; nonzero when answered.
constexpr UINT WM_PIC_GET_SCREEN_PICTURES = 1052;
// lParam a CPictureLibraryList with the pictures a loaded library screen names.
constexpr UINT WM_PIC_TAKE_SCREEN_PICTURES = 1043;

// The project's picture libraries for the picture containers: wParam 0, lParam a CPictureLibraryList
// that receives every library and picture (number, name, file type, flags, size, data size, key colour).
constexpr UINT WM_PIC_GET_LIBRARY_LIST = 1058;
// wParam the CPictureEntry, lParam a PictureDataRequest (PictureDataRequest.h) whose m_Data receives a
// buffer of the entry's data size with the picture's file data; the caller frees it with delete[]. 0,
// and no buffer, for an unknown picture.
constexpr UINT WM_PIC_GET_PICTURE_DATA = 1041;
// wParam the CString* path the picture file is stored under, lParam the PictureFileData with its bytes;
// nonzero when the file was stored.
constexpr UINT WM_PIC_STORE_PICTURE_FILE = 1045;

// The save sequence: the picture data written (1 on success); WM_PIC_SET_MODIFIED clears its flag.
constexpr UINT WM_PIC_SAVE_PICTURES = 1060;
// Applying a project: lParam CString* "Pic_Lib": the picture library of a new project; lParam the
// modified flag (0 or 1).
constexpr UINT WM_PIC_CREATE_LIBRARY = 1036;
constexpr UINT WM_PIC_SET_MODIFIED = 1049;

// The parts palette hands over the design request of the user design library it shows (lParam a
// PartRepresentationRecord*); it relies on no answer. The picture manager notes the request's kind
// and library code; with lParam 0, wParam an int32_t[3]* receives the number of notes and the last
// note's kind and code.
constexpr UINT WM_PIC_NOTE_DESIGN_LIBRARY = 1069;

// The format-4.10 serializer's picture transfer files. 1041 takes in lParam a PictureDataRequest
// (PictureDataRequest.h), whose first member receives the data block as above. A bitmap read out of a
// transfer file is stored by its own request: wParam the new CPictureEntry (its name the path of its
// ".SBP" file, its data size that of the rows), lParam the PictureFileData of its rows, bottom row first;
// nonzero when stored. The 4.10 numbering sends it as 1045, which the current one gives the file store
// above: the sender turns its number into this one by its series' routes (PictureManagerSeries.h). The
// format-4.50 package import sends it too, its entry also carrying the picture's number, library, flags,
// width and height. The rows' order is the manager's contract both ways: it takes them bottom row first
// (the files' rows reversed, each padded to a multiple of 4), keeps the picture, and from then on 1058
// lists the pictures so taken (type 13, the data size that of their rows, no packed flag) and 1041
// hands their rows back top row first, as the files store them, so that a file written again holds
// the rows it was read from.
constexpr UINT WM_PIC_STORE_PICTURE_ROWS = 1300;

// The picture library browser's requests (it edits the PictureChoiceSet the manager gave it in place).
// wParam 0, lParam PictureChoiceSet*: exports the pictures named in its export names (m_FirstTexts)
// into its folder (m_SecondText).
constexpr UINT WM_PIC_EXPORT_PICTURES = 1037;
// WM_PIC_IMPORT with PIC_IMPORT_SYMBOL_EDITOR: the request's one entry names a library; the manager
// writes the path of the picture the symbol editor made for it into the entry's file name; nonzero
// when there is one.
constexpr WPARAM PIC_IMPORT_SYMBOL_EDITOR = 103;
// wParam 0, lParam CDWordArray* picture numbers: deletes these pictures; nonzero when done.
constexpr UINT WM_PIC_DELETE_PICTURES = 1039;
// wParam the picture number, lParam CString* the new name: nonzero when the rename is accepted.
constexpr UINT WM_PIC_RENAME_PICTURE = 1054;
// The libraries a dialog edited, applied by their flags (CPictureLibrary::kChanged a library added or
// renamed, kDeleted one to drop): wParam 0, lParam the CPictureLibraryList of the library names
// dialog, sent however it closes; wParam PIC_LIBRARIES_OF_CHOICE_SET, lParam the PictureChoiceSet the
// picture library browser edits. Nonzero when applied; the senders rely on no answer.
constexpr UINT WM_PIC_STORE_LIBRARY_LIST = 1057;
constexpr WPARAM PIC_LIBRARIES_OF_CHOICE_SET = 1;
// wParam 0, lParam CString* the old name: a library is being renamed.
constexpr UINT WM_PIC_LIBRARY_RENAMING = 1080;
// wParam 0, lParam CPictureEntry*: the picture's library name has changed.
constexpr UINT WM_PIC_PICTURE_LIBRARY_CHANGED = 1081;
