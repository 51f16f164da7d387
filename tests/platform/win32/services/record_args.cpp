// Writes its arguments (without the program name), each ended by a NUL byte, to the file named by
// RECORD_ARGS_FILE, then exits with the status in RECORD_ARGS_EXIT (0 when unset).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
  const char *file = std::getenv("RECORD_ARGS_FILE");
  if (file && *file) {
    std::string tmp = std::string(file) + ".part";
    if (FILE *f = std::fopen(tmp.c_str(), "wb")) {
      for (int i = 1; i < argc; ++i) std::fwrite(argv[i], 1, std::string(argv[i]).size() + 1, f);
      std::fclose(f);
      std::rename(tmp.c_str(), file); // appears whole or not at all
    }
  }
  const char *status = std::getenv("RECORD_ARGS_EXIT");
  return status ? std::atoi(status) : 0;
}
