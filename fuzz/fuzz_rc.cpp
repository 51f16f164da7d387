// Resource scripts: any script compiles or stops with "file:line: message", never otherwise.
// The input is a script, optionally followed by "\n#--file--\n" and the bytes of a file "a.ico"
// that the script may name in ICON or CURSOR statements, so the icon reader is fuzzed with it.
#include "diagnostics.h"
#include "parser.h"
#include "preprocessor.h"
#include "resource.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path &WorkDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("kolvane-fuzz-rc-" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

void Write(const fs::path &p, const std::string &bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string input(reinterpret_cast<const char *>(data), size);
  // Files are named relative to the script only: the host's own files are not the fuzzer's to read.
  for (const char *escape : {"..", "\"/", "</", "\"\\", "<\\", "\"~"})
    if (input.find(escape) != std::string::npos) return 0;
  std::string script = input, icon;
  const std::string separator = "\n#--file--\n";
  if (size_t at = input.find(separator); at != std::string::npos) {
    script = input.substr(0, at);
    icon = input.substr(at + separator.size());
  }
  const fs::path scriptPath = WorkDir() / "fuzz.rc";
  Write(scriptPath, script);
  Write(WorkDir() / "a.ico", icon);

  try {
    rc::Preprocessor pp(rc::PreprocessOptions{});
    rc::TokenList tokens = pp.Run(scriptPath.string());
    std::vector<rc::Resource> resources = rc::CompileScript(tokens, scriptPath.string(), pp);
    rc::WriteResFile(resources);
  } catch (const rc::Error &e) {
    if (e.where().file.empty()) std::abort(); // every error names its file
  }
  return 0;
}
