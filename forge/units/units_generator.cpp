// The "units" kind: the battle field's unit sheets (every type, and the
// late-story looks), the faces of the information boxes, the shadow under
// each unit, the facing arrows and the two demons' bodies.
#include <cstdio>
#include <string>
#include <vector>

#include "forge/forge.h"
#include "forge/units/demon_sheet.h"
#include "forge/units/unit_looks.h"
#include "forge/units/unit_marks.h"
#include "forge/units/unit_portraits.h"
#include "forge/units/unit_sheet.h"
#include "forge/work_pool.h"
#include "rules/unit_type_table.h"

namespace kestrel::forge::units {

namespace {
// The two face sheets, the shadow, the arrows and the two demons.
constexpr int kSharedPictures = 6;

struct SheetJob {
  int type;
  bool late;
};

std::vector<SheetJob> sheetJobs() {
  std::vector<SheetJob> jobs;
  for (int t = 0; t < kUnitTypeCount; ++t) jobs.push_back({t, false});
  for (int t = 0; t < kUnitTypeCount; ++t)
    if (hasLateLook(t)) jobs.push_back({t, true});
  return jobs;
}

std::string sheetName(const SheetJob& job) {
  char name[32];
  std::snprintf(name, sizeof name, ".\\char\\ch%02d%s.pxr", job.type, job.late ? "b" : "");
  return name;
}

// Each sheet is a piece of work of its own; the faces and marks are the
// last pieces.
void run(Output& out) {
  const std::vector<SheetJob> jobs = sheetJobs();
  parallelFor(jobs.size() + kSharedPictures, [&](std::size_t i) {
    if (i < jobs.size()) {
      out.writePicture(sheetName(jobs[i]), unitSheet(jobs[i].type, jobs[i].late));
      return;
    }
    switch (i - jobs.size()) {
      case 0: out.writePicture(".\\spr\\cinfo0.pxr", portraitSheet(false)); break;
      case 1: out.writePicture(".\\spr\\cinfo1.pxr", portraitSheet(true)); break;
      case 2: out.writePicture(".\\spr\\shadow.pxr", shadowPicture()); break;
      case 3: out.writePicture(".\\spr\\devil0.pxr", demonSheet(0)); break;
      case 4: out.writePicture(".\\spr\\devil1.pxr", demonSheet(1)); break;
      default: out.writePicture(".\\spr\\arrow.pxr", arrowPicture()); break;
    }
  });
}

int files() { return static_cast<int>(sheetJobs().size()) + kSharedPictures; }

const Registration reg{{"units", "unit sheets, faces, shadow, facing arrows and demons of the battle field", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::units
