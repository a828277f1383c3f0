#pragma once

// What the game tells whoever started it on standard error, beside what it
// shows: the line after a fatal error's text that names the real path tried
// and the cause, and the warnings for failures the game passes over in
// silence. One line each, made printable (a file name may hold any byte), so
// no text can drive the terminal.

#include <string>
#include <string_view>

namespace kestrel {

// The text as it may be shown on a terminal: control characters (escape
// codes among them), C1 controls and bytes that are not UTF-8 become \xNN;
// printable UTF-8 stays, and so do new lines and tabs where `keepLineBreaks`.
std::string printable(std::string_view text, bool keepLineBreaks = true);

// Writes `line` and a line break to standard error.
void writeDiagnosticLine(std::string_view line);

// A failure the game goes on after, as it always did, written down so the
// player can find it: "warning: " and what failed and why ("warning:
// data/backgrd/stname47.pxr: no such file; the stage shows no name"). The
// movie, the music and a damaged sound in sound.dll report here.
void Warning(std::string_view what);

}  // namespace kestrel
