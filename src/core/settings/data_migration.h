#pragma once

#include "core/settings/program_folder.h"

#include <functional>
#include <string_view>

namespace brelvan::settings {

// Runs before each change the migration makes on disk; a test stops the migration there, as
// a kill would.
using MigrationStep = std::function<void()>;

// Moves data and sound files that an older layout left in the program folder itself into
// Data and Sounds, rewriting the paths stored inside them to the folder-relative form.
// Faults are reported and the move goes on with the next pattern; start-up always continues.
// A migration cut short at any point is completed by the next start.
void moveDataFiles(const ProgramFolder& folder, const MigrationStep& beforeEachChange = {});

// Moves every file of the program folder matching `theMask` (without regard to case) into
// the named subfolder, replacing a file of that name there. The old file goes last, once
// the copy holds its rewritten paths, so that until then the next start moves it again.
void moveDataFile(const ProgramFolder& folder, std::string_view theMask,
                  std::string_view targetFolder, const MigrationStep& beforeEachChange = {});

} // namespace brelvan::settings
