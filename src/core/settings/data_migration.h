#pragma once

#include "settings/program_folder.h"

#include <string_view>

namespace brelvan::settings {

// Moves data and sound files that an older layout left in the program folder itself into
// Data and Sounds, rewriting the paths stored inside them to the folder-relative form.
// Faults are reported and the move goes on with the next pattern; start-up always continues.
void MoveDataFiles(const ProgramFolder& folder);

// Moves every file of the program folder matching `theMask` (without regard to case) into
// the named subfolder, replacing a file of that name there.
void MoveDataFile(const ProgramFolder& folder, std::string_view theMask,
                  std::string_view targetFolder);

} // namespace brelvan::settings
