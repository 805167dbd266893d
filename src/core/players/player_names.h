#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brelvan::players {

// The first letter of each word upper case, the rest lower case (letters of the English
// alphabet; other characters stay as they are).
std::string properCase(std::string_view name);

// Whether `name` names one of `existing` without regard to letter case: two such players
// would share one file where the file system ignores case, and be confused in KVQ.DAT.
bool nameTaken(std::string_view name, const std::vector<std::string>& existing);

} // namespace brelvan::players
