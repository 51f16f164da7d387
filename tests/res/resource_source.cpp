/*
 * Keeps the path of the tested file and parses that file at the first Resources() call, so
 * SetResourceFile must come before it; a later path does not change the entries.
 */
#include "resource_source.h"

#include <stdexcept>

namespace restest {
namespace {

std::string &Path() {
  static std::string path;
  return path;
}

bool IsProgram(const std::vector<uint8_t> &bytes) { return bytes.size() >= 2 && bytes[0] == 'M' && bytes[1] == 'Z'; }

} // namespace

void SetResourceFile(const std::string &path) { Path() = path; }
const std::string &ResourceFile() { return Path(); }

const std::vector<Entry> &Resources() {
  // If this throws, the static stays uninitialised and the next call tries again.
  static const std::vector<Entry> entries = [] {
    std::vector<uint8_t> bytes = ReadFileBytes(Path());
    try {
      return IsProgram(bytes) ? ReadPeResources(bytes) : ReadRes(bytes);
    } catch (const std::runtime_error &e) {
      throw std::runtime_error(Path() + ": " + e.what());
    }
  }();
  return entries;
}

} // namespace restest
