#pragma once

#include <string>
#include <vector>

#include "forms/control.h"

namespace vexio::inline qt_host {

// What a drive, directory or file list shows, read from the file system:
// drives are the roots and mount points; a directory list shows ".." and the
// sub-directories of the path in its text; a file list the files there that
// match its pattern ("*.txt", several separated by ";"). Empty for other kinds.
std::vector<std::string> file_list_entries(const Control& c);

}  // namespace vexio::inline qt_host
