/*
 * Keeps a process-wide list of releases and runs it when the program must end. Owners add and
 * withdraw entries during normal running; a fatal error empties the list, runs what was in it,
 * shows the message boxes, writes the detail line and then throws, so the stack unwinds to whoever
 * catches the exception.
 */
#include "platform/fatal_error.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/platform.h"

namespace kestrel {

namespace {

struct Release {
  // Only compared as an identity, never dereferenced.
  const void* owner;
  std::function<void()> release;
};

std::vector<Release>& releases() {
  static std::vector<Release> registered;
  return registered;
}

}  // namespace

void RegisterFatalRelease(const void* owner, std::function<void()> release) {
  // An owner has at most one release: registering again replaces the old one and moves it to the
  // end of the order.
  WithdrawFatalRelease(owner);
  releases().push_back({owner, std::move(release)});
}

// Drops the entry without running it; an unknown owner changes nothing.
void WithdrawFatalRelease(const void* owner) {
  auto& all = releases();
  all.erase(std::remove_if(all.begin(), all.end(), [owner](const Release& r) { return r.owner == owner; }), all.end());
}

void ResetFatalReleases() { releases().clear(); }

namespace {

[[noreturn]] void endWith(std::initializer_list<std::string_view> texts, std::string_view detail) {
  // A release may withdraw itself or another owner's (releasing the input
  // object): each runs from a copy, once.
  auto pending = std::move(releases());
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  releases().clear();
  for (auto& r : pending) r.release();
  std::string all;
  for (auto text : texts) {
    messageBox(text, "ERROR");
    if (!all.empty()) all += "; ";
    all += text;
  }
  if (!detail.empty()) writeDiagnosticLine(detail);
  throw FatalErrorExit(all, std::string(detail));
}

}  // namespace

void FatalError(std::initializer_list<std::string_view> texts) { endWith(texts, {}); }

void FatalError(std::string_view text) { endWith({text}, {}); }

void FatalError(std::string_view text, std::string_view detail) { endWith({text}, detail); }

}  // namespace kestrel
