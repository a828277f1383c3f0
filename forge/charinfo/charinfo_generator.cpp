// The "charinfo" kind: the pictures of the character information screen.
#include <array>
#include <string_view>

#include "battle/charinfo_layout.h"
#include "forge/charinfo/charinfo_pictures.h"
#include "forge/forge.h"

namespace kestrel::forge::charinfo {

namespace {
namespace L = charinfo_layout;

// The table's function pointers take no arguments, so these two wrappers fix humansPicture's flag,
// one for each sheet.
PxrPicture earlyHumans() { return humansPicture(false); }
PxrPicture lateHumans() { return humansPicture(true); }

struct Picture {
  std::string_view name;
  PxrPicture (*paint)();
};

// Keep the size in step with the rows: a missing row would leave a null paint pointer for run() to
// call.
constexpr std::array<Picture, 10> kPictures{{
    {L::kBack.name, &backPicture},
    {L::kBox.name, &boxPicture},
    {L::kPerson.name, &personPicture},
    {L::kOutfit.name, &outfitPicture},
    {L::kSkill.name, &skillPicture},
    {L::kTool.name, &toolPicture},
    {L::kButtons.name, &buttonPicture},
    {L::kExit.name, &exitPicture},
    {L::kHumans.name, &earlyHumans},
    {L::kLateHumans.name, &lateHumans},
}};

// Pictures are painted one by one in table order, so an exception from a painter leaves the later
// ones unpainted.
void run(Output& out) {
  for (const Picture& p : kPictures) out.writePicture(p.name, p.paint());
}

// Taken from the same table run() walks, so the two agree.
int files() { return static_cast<int>(kPictures.size()); }

const Registration reg{{"charinfo", "the character screen's background, panels, buttons and portraits", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::charinfo
