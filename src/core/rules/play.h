#pragma once

namespace brelvan {

// The player's choices on a hand, at the table, in the drills and in the analysis.
enum class Play { Hit, Stand, DoubleDown, Split, Surrender };

// The one-letter code of a play that strategy files and the error log use: 'H', 'S', 'D',
// 'P' or 'R'.
char playLetter(Play play);

} // namespace brelvan
