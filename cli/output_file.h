// WriteOutput: delivers a command's finished output.
//
// Given:    path     "-" or empty for standard output, else a file name
//           content  the whole output
//           stdoutStream  where standard output goes
// Returns:  nothing; throws CliError when the output cannot be written.
// Notes:    A file is written to a temporary file beside it and renamed over
//           the target only when complete, so a failed run leaves no partial
//           file (and an existing file untouched). The new file gets the usual
//           permissions (0666 less the umask). A device, pipe or socket that
//           already exists is written in place.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

void WriteOutput(const std::string& path, std::string_view content, std::ostream& stdoutStream);
