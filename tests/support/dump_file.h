#pragma once

// Reads the JSON dump a headless run of the game or the launcher leaves
// behind, so a test asserts on its fields rather than on its text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace kestrel::testing {

// A dump as read: its fields keep the order the program wrote them in.
using Dump = nlohmann::ordered_json;

// The dump's object, or why there is none: no file, not JSON, or JSON that
// is not an object.
inline Result<Dump> readDump(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot read " + file.string());
  Dump dump;
  try {
    dump = Dump::parse(in);
  } catch (const Dump::parse_error& e) {
    return fail(file.string() + ": " + e.what());
  }
  if (!dump.is_object()) return fail(file.string() + ": not a JSON object");
  return dump;
}

// The dump for a test to assert on. A dump that cannot be read fails the
// test with the reason and comes back as an empty object, so every field
// asserted on it fails too.
inline Dump dumpOf(const std::filesystem::path& file) {
  auto dump = readDump(file);
  if (!dump) {
    ADD_FAILURE() << dump.error().reason;
    return Dump::object();
  }
  return std::move(*dump);
}

// A field a dump must have: its name and the JSON kind of its value.
struct DumpField {
  const char* name;
  const char* kind;  // "number", "array", "string", "boolean", "object"
};

// The dump has exactly these fields, in this order, each with a value of its
// kind.
inline void expectFields(const Dump& dump, std::initializer_list<DumpField> fields) {
  std::vector<std::string> want, got;
  for (const auto& field : dump.items()) got.push_back(field.key());
  for (const DumpField& field : fields) {
    want.emplace_back(field.name);
    EXPECT_STREQ(dump.contains(field.name) ? dump[field.name].type_name() : "missing", field.kind) << field.name;
  }
  EXPECT_EQ(got, want) << dump;
}

}  // namespace kestrel::testing
