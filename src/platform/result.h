#pragma once

// The one way a parser or a loader fails: it returns a Result, which holds
// either its value or an Error saying in words what was wrong ("fmt chunk:
// 4 bytes at offset 20, 2 left"). Nothing below the shell shows an error to
// the player; the shell turns a reason into the game's own fatal-error text.

#include <string>
#include <string_view>
#include <utility>

#include <tl/expected.hpp>

namespace kestrel {

struct Error {
  std::string reason;

  // The same error seen from the caller that was reading something larger:
  // "context: reason".
  Error within(std::string_view context) const {
    std::string text(context);
    text += ": ";
    text += reason;
    return Error{std::move(text)};
  }

  friend bool operator==(const Error&, const Error&) = default;
};

template <typename T = void>
using Result = tl::expected<T, Error>;

// The failed result of any Result type: `return fail("no RIFF header");`.
inline tl::unexpected<Error> fail(std::string reason) { return tl::unexpected<Error>(Error{std::move(reason)}); }
inline tl::unexpected<Error> fail(Error error) { return tl::unexpected<Error>(std::move(error)); }

}  // namespace kestrel

#define KESTREL_RESULT_CONCAT_INNER(a, b) a##b
#define KESTREL_RESULT_CONCAT(a, b) KESTREL_RESULT_CONCAT_INNER(a, b)

// Returns the error of `expr` (a Result) from the enclosing function, which
// must itself return a Result.
#define KESTREL_TRY(expr)                                                         \
  do {                                                                            \
    auto&& kestrel_try_result_ = (expr);                                          \
    if (!kestrel_try_result_) return ::kestrel::fail(std::move(kestrel_try_result_).error()); \
  } while (false)

// `KESTREL_ASSIGN_OR_RETURN(auto header, readHeader(reader));`: declares (or
// assigns) `lhs` from the value of `expr`, or returns its error.
#define KESTREL_ASSIGN_OR_RETURN(lhs, expr) \
  KESTREL_ASSIGN_OR_RETURN_IMPL(KESTREL_RESULT_CONCAT(kestrel_result_, __COUNTER__), lhs, expr)
#define KESTREL_ASSIGN_OR_RETURN_IMPL(tmp, lhs, expr)            \
  auto tmp = (expr);                                             \
  if (!tmp) return ::kestrel::fail(std::move(tmp).error());      \
  lhs = std::move(*tmp)
