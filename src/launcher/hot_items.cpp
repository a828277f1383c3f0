/*
 * Defines the one hotItems object shared by the view and the reset.
 */
#include "launcher/hot_items.h"

namespace kestrel::launcher {

HotItems hotItems;

}  // namespace kestrel::launcher
