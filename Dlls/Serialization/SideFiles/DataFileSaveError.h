// How the section/key data files and the message banks tell a failed save: a full disk with message
// 264 and the error icon, any other file error with the exception's own report.
#pragma once

class CFileException;

// Shows the failure and deletes the exception.
void ReportDataFileSaveError(CFileException* error);
