// The message texts the project manager shows, each with the values it is formatted with. A number
// without words showed the user an empty question: the string resources hold one for every number.
#pragma once

// clang-format off
#define VQ_PROJECT_MANAGER_MESSAGE_TEXTS(X) \
    X(TXT_MSG_PICTURE_EXISTS, 222)            /* "%s" the picture file, in the library folder already: OK overwrites it */ \
    X(TXT_MSG_SAVE_SCREEN_CHANGES, 145)       /* "%s" the screen's file: save the changes before closing? */ \
    X(TXT_MSG_SCREEN_HAS_ERRORS, 25020)       /* the editor reports errors in the screen: it is not stored */ \
    X(TXT_MSG_DELETE_SCREEN, 5065)            /* "%d %s" the screen's number and name: delete it? */ \
    X(TXT_MSG_SCREEN_NOT_DELETED, 5064)       /* the screen could not be deleted */ \
    X(TXT_MSG_REPLACE_SCREEN, 63)             /* follows the occupying screen's label: replace it with the duplicate? */ \
    X(TXT_MSG_DUPLICATE_UNSAVED, 146)         /* "%s" the screens with unsaved changes: save them before duplicating */ \
    X(TXT_MSG_IMPORT_NUMBER_TAKEN, 5117)      /* the shared "%s%s%s" of a number clash: 5118 or 5119, the number, 5120 */ \
    X(TXT_MSG_IMPORT_BASE_KIND, 5118)         /* the kind text of a base screen */ \
    X(TXT_MSG_IMPORT_POPUP_KIND, 5119)        /* the kind text of a popup screen */ \
    X(TXT_MSG_IMPORT_REPLACE, 5120)           /* the replace question after 5117 */ \
    X(TXT_MSG_IMPORT_GROUP_DROPPED, 441)      /* the screen's security group has no place in this project */ \
    X(TXT_MSG_DELETE_LIBRARY_SCREEN, 5096)    /* "%s" the library screen's name and kind: delete it? */ \
    X(TXT_MSG_NOTHING_TO_TRANSFER, 243)       /* nothing was saved since the last download */ \
    X(TXT_MSG_TRANSFER_FILE_MISSING, 212)     /* "%s" a file the transfer should send is missing */ \
    X(TXT_MSG_CONFIRM_FOLDER_TRANSFER, 25070) /* the folder transfer replaces what the panel holds: continue? */ \
    X(TXT_MSG_TRANSFER_DEVICE_NOT_READY, 12)  /* shown after the folder's path */ \
    X(TXT_MSG_TRANSFER_NO_SPACE, 283)         /* the transfer folder's drive has too little room */ \
    X(TXT_MSG_TRANSFER_REPLACE_FOLDERS, 4300) /* "%s" the transfer folder: replace its contents? */ \
    X(TXT_MSG_TRANSFER_COPYING_FILE, 4301)    /* the status line before a file's name */ \
    X(TXT_MSG_TRANSFER_FILE_STARTED, 4302)    /* the result line while a file is copied */ \
    X(TXT_MSG_TRANSFER_FILE_DONE, 4303)       /* the result line of a file copied */ \
    X(TXT_MSG_TRANSFER_FILE_FAILED, 4304)     /* the result line of a file not copied */ \
    X(TXT_MSG_TRANSFER_SUCCEEDED, 4306)       /* the result line of the whole build */ \
    X(TXT_MSG_TRANSFER_COMPLETE, 4307)        /* the message box after the build */ \
    X(TXT_MSG_TRANSFER_START, 4316)           /* start writing the transfer data? */ \
    X(TXT_MSG_PROJECT_NEWER_FORMAT, 208)      /* "%s" the project's format version, newer than this editor reads */ \
    X(TXT_MSG_PROJECT_CONVERSION_FAILED, 487) /* the older project was not converted: refused, failed or cancelled */ \
    X(TXT_MSG_VERSION_SERIALIZER_NOT_LOADED, 25510) /* "%s" the library of the project's format, "%s" the format: not loaded */ \
    X(TXT_MSG_CONVERTED_PROJECT_NOT_WRITTEN, 25513) /* "%s" the converted project's file, not written: the conversion is not kept */ \
    X(TXT_MSG_SCREEN_NOT_OPEN_TO_SAVE, 25520) /* "%d" the screen's number: not open, its file holds every change */ \
    X(TXT_MSG_UNRESOLVED_TAGS, 211)           /* "%d" tags left unresolved by a conversion */ \
    X(TXT_MSG_CONVERTED_FROM_OLD_FORMAT, 579) /* a project converted from a format the series warns about */ \
    X(TXT_MSG_MODEL_CHANGED, 248)             /* the project was adapted to another model */
// clang-format on

#define VQ_PROJECT_MANAGER_MESSAGE_TEXT_ENUM(name, number) name = number,
enum ProjectManagerMessageText
{
    VQ_PROJECT_MANAGER_MESSAGE_TEXTS(VQ_PROJECT_MANAGER_MESSAGE_TEXT_ENUM)
};
#undef VQ_PROJECT_MANAGER_MESSAGE_TEXT_ENUM
