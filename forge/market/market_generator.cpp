// The "market" kind: the pictures of the camp.
#include <array>
#include <string_view>

#include "campaign/market_layout.h"
#include "forge/forge.h"
#include "forge/market/market_pictures.h"

namespace kestrel::forge::market {

namespace {
namespace L = market_layout;

// The table below holds paint functions that take no argument, so each value of portraitPicture's
// flag gets a wrapper of its own.
PxrPicture earlyPortraits() { return portraitPicture(false); }
PxrPicture laterPortraits() { return portraitPicture(true); }

struct Picture {
  std::string_view name;
  PxrPicture (*paint)();
};

// run and files both read this table, so a new row is written and counted without further change.
// The 5 must grow with it: a size above the number of rows would leave a null paint for run to
// call.
constexpr std::array<Picture, 5> kPictures{{
    {L::kBack.name, &backPicture},
    {L::kRes.name, &resourcePicture},
    {L::kPlayer.name, &earlyPortraits},
    {L::kLatePlayer.name, &laterPortraits},
    {L::kText.name, &textPicture},
}};

void run(Output& out) {
  for (const Picture& p : kPictures) out.writePicture(p.name, p.paint());
}

int files() { return static_cast<int>(kPictures.size()); }

const Registration reg{{"market", "the camp's background, panels, portraits and item strips", &run, &files}};
}  // namespace

}  // namespace kestrel::forge::market
