// Numbers of the requests of the archive packer in SLOT_ARCHIVE. Every request has wParam 0 and
// lParam a FileListRecord; a nonzero answer is success.
#pragma once
#include <windows.h>

// Packs the listed files into the archive named by the list's last entry, under their names below
// that archive's folder; listed files that do not exist are left out.
constexpr UINT WM_ARCHIVE_PACK_LIST = 1025;
// Unpacks the archive named by the list's first entry into the folder named by its second.
constexpr UINT WM_ARCHIVE_UNPACK_TO_FOLDER = 1026;
// Packs the listed files into the archive named by the target, under their names below the base
// folder; every listed file must exist.
constexpr UINT WM_ARCHIVE_PACK = 1027;
// Unpacks the archive that is the list's only entry into the folder named by the target.
constexpr UINT WM_ARCHIVE_EXTRACT = 1028;
