/*
 * Until the shell and a runner fill them, all three start empty.
 */
#include "story/story_globals.h"

namespace kestrel {

ScriptRunner* currentRunner = nullptr;
int waitTimer = 0;
StoryHost storyHost;

}  // namespace kestrel
