// Input scripts: one command per line, `#` starts a comment. Parsed whole before the program
// starts, so a bad line stops the run before anything happens.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct ScriptCommand {
  enum Kind {
    Move,
    Down,
    Up,
    Click,
    Wheel,
    Key,
    KeyDown,
    KeyUp,
    SysCommand,
    Shot,
    ShotScaled,
    ShotAll,
    Counts
  } kind = Move;
  int line = 0;            // 1-based line in the script file
  int id = 0;              // control id; 0 is the active window's own client area
  int x = 0, y = 0;        // client coordinates of that control
  int delta = 0;           // wheel delta (120 per notch, negative towards the user)
  unsigned vk = 0;         // virtual key
  unsigned long value = 0; // syscommand argument
  std::string file;        // shot, shotscaled, shotall, counts
};

struct Script {
  std::string path; // for error messages
  std::vector<ScriptCommand> commands;
};

// Parses script text; on a bad line returns nullopt with `error` as "PATH:LINE: message".
std::optional<Script> ParseScript(const std::string &text, const std::string &path, std::string &error);
// Reads and parses a script file ("PATH: cannot read" when it cannot be opened).
std::optional<Script> LoadScript(const std::string &path, std::string &error);

// Virtual-key names ("VK_LEFT") and numbers ("37", "0x25"); nullopt for anything else.
std::optional<unsigned> ParseKeyName(const std::string &name);
const char *KeyName(unsigned vk); // nullptr when the key has no name

} // namespace host
