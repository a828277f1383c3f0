// The "actors" kind: the story figures' pictures ".\script\bmp\vsNN.pxr",
// one for each unit type, and the late looks "vsNNb.pxr" of the figures
// that change in the late story.
#include <vector>

#include "battle/actor_frames.h"
#include "forge/actors/actor_picture.h"
#include "forge/forge.h"
#include "forge/work_pool.h"
#include "rules/unit_type_table.h"

namespace kestrel::forge::actors {

namespace {
struct PictureJob {
  int character;
  bool late;
};

// Every unit type has a figure; the late looks are those the picture rule
// can ask for: 0..9 but 7 in the late story, 2 and 11 in the later stages.
std::vector<PictureJob> pictureJobs() {
  std::vector<PictureJob> jobs;
  for (int c = 0; c < kUnitTypeCount; ++c) jobs.push_back({c, false});
  for (int c = 0; c < kUnitTypeCount; ++c)
    if (actorLatePicture(c, true, 23)) jobs.push_back({c, true});
  return jobs;
}

void run(Output& out) {
  const std::vector<PictureJob> jobs = pictureJobs();
  parallelFor(jobs.size(), [&](std::size_t i) {
    const PictureJob& job = jobs[i];
    out.writePicture(actorPictureName(job.character, job.late, job.late ? 23 : 0),
                     actorPicture(job.character, job.late));
  });
}

int files() { return static_cast<int>(pictureJobs().size()); }

const Registration reg{{"actors", "the story figures' pictures", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::actors
