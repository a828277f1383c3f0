#pragma once

#include "forge/common/canvas.h"

namespace kestrel::forge::ending {

// Credit picture n (1..32), full screen: its group's label, the credit's
// title and its lines on a dark ground framed in gold.
Canvas paintCredit(int n);

}  // namespace kestrel::forge::ending
