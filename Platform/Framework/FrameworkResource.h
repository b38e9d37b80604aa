// Numbers of the framework's own resources, shared by its code and Framework.rc.
#pragma once

// Shown when a document or its frame cannot be made.
#define AFX_IDP_FAILED_TO_CREATE_DOC 61700
// Printing: no printer to print to, a run the printer did not take, and the preview window's texts.
#define AFX_IDP_NO_PRINTER 61701
#define AFX_IDP_FAILED_TO_PRINT 61702
#define AFX_IDS_PREVIEW_TITLE 61703
#define AFX_IDS_PREVIEW_PRINT 61704
#define AFX_IDS_PREVIEW_CLOSE 61705
// A mail the mail system could not send.
#define AFX_IDP_FAILED_MAPI_SEND 61706
// An open dialog's chosen file that is not there (the name as the user typed it, with its default
// extension).
#define AFX_IDP_FILE_NOT_FOUND 61707
