/*
 * Compiles the token list of a preprocessed script into binary resources. Each statement is parsed
 * straight into a Resource whose data has the layout Windows loads, and Add collects it after a
 * check for duplicates. Dialogs and version blocks are first built as small trees and then written
 * out. Strings are the exception: they gather in blocks over the whole script and become resources
 * only at the end. One position runs through all the parsing methods and is lent to the expression
 * parser, so each method starts where the last one stopped.
 */
#include "parser.h"

#include "codepage.h"
#include "expr.h"
#include "icon_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace rc {
namespace {

constexpr uint16_t kDefaultLanguage = 0x0409; // the compilers' default when no LANGUAGE is given

// Window style bits the statements add on their own.
constexpr uint32_t WS_POPUP = 0x80000000, WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000, WS_CAPTION = 0x00C00000,
                   WS_BORDER = 0x00800000, WS_SYSMENU = 0x00080000, WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000;
constexpr uint32_t DS_SETFONT = 0x40;
constexpr uint32_t SS_LEFT = 0, SS_CENTER = 1, SS_RIGHT = 2, SS_ICON = 3;
constexpr uint32_t BS_PUSHBUTTON = 0, BS_DEFPUSHBUTTON = 1, BS_GROUPBOX = 7;
constexpr uint32_t ES_LEFT = 0;

// Changes ASCII letters only; names and class names go through it to be compared without regard to
// case.
std::u16string Upper(std::u16string s) {
  for (char16_t &c : s)
    if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
  return s;
}
// Widens char by char, which is enough for the identifier text it is given.
std::u16string Ascii(const std::string &s) { return std::u16string(s.begin(), s.end()); }

// One dialog item as parsed. The id is kept in 32 bits because DIALOGEX stores all of them, while
// DIALOG stores the low 16.
struct Control {
  NameOrId cls, text;
  int32_t id = 0;
  uint32_t style = 0, exStyle = 0, helpId = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
};

// A dialog as parsed, before layout. Menu and class are optional because their absence is written
// differently from a name; charset 1 is DEFAULT_CHARSET.
struct Dialog {
  bool ex = false;
  uint32_t style = 0, exStyle = 0, helpId = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  std::optional<NameOrId> menu, cls;
  std::u16string caption;
  bool hasFont = false;
  uint16_t pointSize = 0, weight = 0;
  uint8_t italic = 0, charset = 1;
  std::u16string face;
  std::vector<Control> controls;
};

// A node of the version tree: a block has children and no value, a VALUE entry the reverse, and
// the root has both.
struct VersionNode {
  std::u16string key;
  bool text = false;
  std::vector<uint8_t> value;
  uint16_t valueLength = 0; // characters for text, bytes for binary
  std::vector<VersionNode> children;
};

// Holds the state of one compilation. It keeps references to the tokens and the preprocessor, so
// both must outlive it, and Run moves the result out, so an object serves for one run.
class Compiler {
public:
  Compiler(const TokenList &t, const std::string &path, Preprocessor &pp) : t_(t), path_(path), pp_(pp) {}

  std::vector<Resource> Run() {
    while (pos_ < t_.size()) Statement();
    // Must wait for the last statement, since several STRINGTABLEs may fill the same block.
    FlushStrings();
    return std::move(out_);
  }

private:
  // ---- token helpers
  const Token &Peek(size_t ahead = 0) const {
    // Past the end the last token is returned, not an empty one, so code that acts on a token's
    // kind has to ask AtEnd as well.
    static const Token none;
    if (pos_ + ahead < t_.size()) return t_[pos_ + ahead];
    if (t_.empty()) return none;
    return t_.back();
  }
  bool AtEnd() const { return pos_ >= t_.size(); }
  Location Here() const {
    Location l = Peek().where;
    if (AtEnd() && !t_.empty()) l = t_.back().where;
    if (l.file.empty()) l = {path_, 1};
    return l;
  }
  [[noreturn]] void Fail(const std::string &msg) const { throw Error(Here(), msg); }
  std::string Describe(const Token &tok) const {
    // Peek repeats the last token at the end, so without this test a message would blame a token
    // already consumed.
    if (AtEnd()) return "end of file";
    if (tok.kind == Token::String) return "string \"" + ToUtf8(tok.wide) + "\"";
    return "'" + tok.text + "'";
  }
  bool IsKeyword(const char *kw, size_t ahead = 0) const {
    // The spelling must match exactly, so keywords count only in upper case.
    return pos_ + ahead < t_.size() && Peek(ahead).kind == Token::Identifier && Peek(ahead).text == kw;
  }
  bool TakeKeyword(const char *kw) {
    if (!IsKeyword(kw)) return false;
    ++pos_;
    return true;
  }
  bool TakePunct(const char *p) {
    if (AtEnd() || !Peek().IsPunct(p)) return false;
    ++pos_;
    return true;
  }
  void ExpectComma() {
    if (!TakePunct(",")) Fail("',' expected, found " + Describe(Peek()));
  }
  // BEGIN and { are interchangeable, and a block opened with one may be closed by END or }.
  bool TakeBegin() { return TakeKeyword("BEGIN") || TakePunct("{"); }
  bool TakeEnd() { return TakeKeyword("END") || TakePunct("}"); }
  void ExpectBegin() {
    if (!TakeBegin()) Fail("BEGIN expected, found " + Describe(Peek()));
  }
  Value Expr() {
    if (AtEnd()) Fail("number expected at end of file");
    // The parser works on pos_ itself, so the position is behind the expression on return.
    return ExprParser(t_, pos_, false).Parse();
  }
  int64_t Number(int64_t lo, int64_t hi, const char *what) {
    // Noted before parsing, so a range error points at the start of the value and not at what
    // follows it.
    Location at = Here();
    int64_t v = Expr().v;
    if (v < lo || v > hi) throw Error(at, std::string(what) + " " + std::to_string(v) + " out of range");
    return v;
  }
  int16_t Coord() { return int16_t(Number(-32768, 32767, "coordinate")); }
  // Takes signed and unsigned spellings alike: -1 and 0xFFFFFFFF both give 0xFFFFFFFF.
  uint32_t Dword(const char *what) { return uint32_t(Number(INT32_MIN, UINT32_MAX, what)); }
  std::u16string String(const char *what) {
    if (AtEnd() || Peek().kind != Token::String) Fail(std::string(what) + " expected as a string, found " + Describe(Peek()));
    return t_[pos_++].wide;
  }
  // A style list: `a | b | NOT c` on top of `base`; NOT takes bits away from it.
  uint32_t Style(uint32_t base) {
    do {
      // Looked for again after each `|`, so NOT covers one operand only. From a base of
      // 0x50010000, NOT 0x00010000 leaves 0x50000000.
      bool clear = TakeKeyword("NOT");
      if (AtEnd()) Fail("style expected at end of file");
      Location at = Here();
      int64_t v = ExprParser(t_, pos_, false).ParseTerm().v;
      // The same range as Dword, checked before the cast would silently drop the high bits.
      if (v < INT32_MIN || v > int64_t(UINT32_MAX)) throw Error(at, "style out of range");
      if (clear) base &= ~uint32_t(v);
      else base |= uint32_t(v);
    } while (TakePunct("|"));
    return base;
  }
  NameOrId Name(const char *what) {
    const Token &tok = Peek();
    if (AtEnd()) Fail(std::string(what) + " expected at end of file");
    if (tok.kind == Token::Identifier) {
      ++pos_;
      // Names are stored in upper case, so mydlg and MYDLG are the same resource, also for the
      // duplicate check.
      return {false, 0, Upper(Ascii(tok.text))};
    }
    if (tok.kind == Token::String) {
      ++pos_;
      return {false, 0, Upper(tok.wide)};
    }
    // Anything else must be a number: 101 gives the ordinal 101, not the text "101".
    return NameOrId::Id(uint16_t(Number(0, 65535, what)));
  }

  // ---- statements
  void Statement() {
    // At this level LANGUAGE changes the default for the statements that follow; inside a resource
    // it affects that resource alone.
    if (TakeKeyword("LANGUAGE")) {
      language_ = Language();
      return;
    }
    // Has to come before the name is read, or STRINGTABLE itself would be taken for a resource
    // name.
    if (TakeKeyword("STRINGTABLE")) {
      StringTable();
      return;
    }
    Location at = Here();
    NameOrId name = Name("resource name");
    if (AtEnd() || Peek().kind != Token::Identifier) Fail("resource type expected after the name, found " + Describe(Peek()));
    // The type is matched by its exact spelling, unlike the name before it.
    std::string type = t_[pos_++].text;
    Resource r;
    r.name = name;
    r.language = language_;
    r.where = at;
    if (type == "DIALOG" || type == "DIALOGEX") {
      MemoryOptions(r);
      DialogResource(r, type == "DIALOGEX");
    } else if (type == "ICON" || type == "CURSOR") {
      MemoryOptions(r);
      IconResource(r, type == "CURSOR");
    } else if (type == "VERSIONINFO") {
      VersionResource(r);
    } else {
      throw Error(at, "unknown resource type '" + type + "'");
    }
  }

  uint16_t Language() {
    uint32_t primary = uint32_t(Number(0, 0x3FF, "language"));
    ExpectComma();
    uint32_t sub = uint32_t(Number(0, 0x3F, "sub-language"));
    // The sub-language sits above the ten bits of the primary one: 9 and 1 give 1 << 10 | 9, which
    // is 0x0409.
    return uint16_t(sub << 10 | primary);
  }

  // Options may come in any order and the last of two opposites wins. SHARED and NONSHARED are
  // accepted but change nothing.
  void MemoryOptions(Resource &r) {
    for (;;) {
      if (TakeKeyword("MOVEABLE")) r.memoryFlags |= kMoveable;
      else if (TakeKeyword("FIXED")) r.memoryFlags &= ~kMoveable;
      else if (TakeKeyword("PURE")) r.memoryFlags |= kPure;
      else if (TakeKeyword("IMPURE")) r.memoryFlags &= ~kPure;
      else if (TakeKeyword("PRELOAD")) r.memoryFlags |= kPreload;
      else if (TakeKeyword("LOADONCALL")) r.memoryFlags &= ~kPreload;
      else if (TakeKeyword("DISCARDABLE")) r.memoryFlags |= kDiscardable;
      else if (TakeKeyword("SHARED") || TakeKeyword("NONSHARED")) continue;
      else return;
    }
  }

  // Options between a resource's header and its BEGIN that every kind may carry.
  bool CommonOption(Resource &r) {
    if (TakeKeyword("LANGUAGE")) r.language = Language();
    else if (TakeKeyword("CHARACTERISTICS")) r.characteristics = Dword("characteristics");
    else if (TakeKeyword("VERSION")) r.version = Dword("version");
    else return false;
    return true;
  }

  // Each resource passes through here, including the images split from icon files and the finished
  // string blocks. It is compared with all those before it.
  void Add(Resource r) {
    for (const Resource &o : out_)
      if (o.type == r.type && o.name == r.name && o.language == r.language)
        throw Error(r.where, "duplicate resource (same type, name and language)");
    out_.push_back(std::move(r));
  }

  // ---- dialogs
  void DialogResource(Resource &r, bool ex) {
    Dialog d;
    d.ex = ex;
    d.x = Coord();
    ExpectComma();
    d.y = Coord();
    ExpectComma();
    d.cx = Coord();
    ExpectComma();
    d.cy = Coord();
    // Only DIALOGEX has a help id; after a DIALOG the comma stays unread and fails at ExpectBegin.
    if (ex && TakePunct(",")) d.helpId = Dword("help id");
    // Left empty until STYLE is seen, so that an explicit STYLE 0 differs from none at all.
    std::optional<uint32_t> style;
    bool hasCaption = false;
    for (;;) {
      // Options come in any order until a token matches none of them; a repeated one replaces the
      // earlier value.
      if (CommonOption(r)) continue;
      if (TakeKeyword("STYLE")) style = Style(0);
      else if (TakeKeyword("EXSTYLE")) d.exStyle = Style(0);
      else if (TakeKeyword("CAPTION")) d.caption = String("caption"), hasCaption = true;
      else if (TakeKeyword("MENU")) d.menu = Name("menu name");
      else if (TakeKeyword("CLASS")) d.cls = Name("class name");
      else if (TakeKeyword("FONT")) {
        d.hasFont = true;
        d.pointSize = uint16_t(Number(0, 65535, "point size"));
        ExpectComma();
        d.face = String("font face");
        // Weight, italic and character set belong to DIALOGEX, and each can be given only after
        // the one before it.
        if (ex && TakePunct(",")) {
          d.weight = uint16_t(Number(0, 65535, "font weight"));
          if (TakePunct(",")) {
            d.italic = uint8_t(Number(0, 255, "italic flag"));
            if (TakePunct(",")) d.charset = uint8_t(Number(0, 255, "character set"));
          }
        }
      } else break;
    }
    // Without STYLE the classic default; CAPTION and FONT bring the bits they need.
    d.style = style ? *style : (WS_POPUP | WS_BORDER | WS_SYSMENU);
    // Added after the loop because CAPTION may stand before STYLE, which would otherwise overwrite
    // the bit.
    if (hasCaption) d.style |= WS_CAPTION;
    if (d.hasFont) d.style |= DS_SETFONT;
    else if (d.style & DS_SETFONT) // the template would promise font data it does not hold
      throw Error(r.where, "DS_SETFONT without a FONT statement");
    ExpectBegin();
    while (!TakeEnd()) {
      // Reports the line where the dialog begins, since the end of the file says little about
      // which END is missing.
      if (AtEnd()) throw Error(r.where, "END of dialog missing");
      d.controls.push_back(ControlStatement(ex));
    }
    // The template holds the number of controls in 16 bits.
    if (d.controls.size() > 65535) throw Error(r.where, "too many controls");
    // Type 5 is RT_DIALOG.
    r.type = NameOrId::Id(5);
    r.data = WriteDialog(d);
    Add(std::move(r));
  }

  // Parses one control. The small lambdas each read one part of the statement, and the branches
  // call them in the order that kind of control is written; the class ordinals are those of the
  // predefined window classes.
  Control ControlStatement(bool ex) {
    if (AtEnd() || Peek().kind != Token::Identifier) Fail("control statement expected, found " + Describe(Peek()));
    std::string kw = t_[pos_++].text;
    Control c;
    auto text = [&] {
      // The text may be a number instead of a string, as for an ICON control that names an icon by
      // its id.
      if (!AtEnd() && Peek().kind == Token::String) c.text = {false, 0, t_[pos_++].wide};
      else c.text = NameOrId::Id(uint16_t(Number(0, 65535, "control text")));
      ExpectComma();
    };
    auto id = [&] { c.id = int32_t(Number(INT32_MIN, UINT32_MAX, "control id")); };
    // Starts with the comma in front of x. It returns false only when the size is optional and
    // left out, which also means that nothing can follow.
    auto rect = [&](bool sizeOptional) {
      ExpectComma();
      c.x = Coord();
      ExpectComma();
      c.y = Coord();
      if (sizeOptional && !TakePunct(",")) return false;
      if (!sizeOptional) ExpectComma();
      c.cx = Coord();
      ExpectComma();
      c.cy = Coord();
      return true;
    };
    // The optional end of a statement: style, extended style and, in DIALOGEX, help id. The style
    // list starts from the base, so a script can remove a default with NOT, such as NOT
    // WS_VISIBLE.
    auto tail = [&](uint32_t base) {
      c.style = base;
      if (TakePunct(",")) {
        c.style = Style(base);
        if (TakePunct(",")) {
          c.exStyle = Dword("extended style");
          if (ex && TakePunct(",")) c.helpId = Dword("help id");
        }
      }
    };
    const uint32_t child = WS_CHILD | WS_VISIBLE;
    auto ordinal = [](uint16_t v) { return NameOrId::Id(v); };
    if (kw == "CONTROL") {
      text();
      id();
      ExpectComma();
      c.cls = ClassName();
      ExpectComma();
      // Unlike in the other statements, the style is mandatory here and stands before the
      // rectangle.
      c.style = Style(child);
      rect(false);
      if (TakePunct(",")) {
        c.exStyle = Dword("extended style");
        if (ex && TakePunct(",")) c.helpId = Dword("help id");
      }
    } else if (kw == "LTEXT" || kw == "CTEXT" || kw == "RTEXT") {
      text();
      id();
      rect(false);
      // The alignment is part of the base, so a style list adds to it and does not replace it.
      tail(child | WS_GROUP | (kw == "LTEXT" ? SS_LEFT : kw == "CTEXT" ? SS_CENTER : SS_RIGHT));
      c.cls = ordinal(0x82);
    } else if (kw == "PUSHBUTTON" || kw == "DEFPUSHBUTTON") {
      text();
      id();
      rect(false);
      tail(child | WS_TABSTOP | (kw == "DEFPUSHBUTTON" ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
      c.cls = ordinal(0x80);
    } else if (kw == "GROUPBOX") {
      text();
      id();
      rect(false);
      tail(child | BS_GROUPBOX);
      c.cls = ordinal(0x80);
    } else if (kw == "EDITTEXT") {
      // EDITTEXT has no text field; its first argument is the id.
      c.text = {false, 0, {}};
      id();
      rect(false);
      tail(child | WS_BORDER | WS_TABSTOP | ES_LEFT);
      c.cls = ordinal(0x81);
    } else if (kw == "ICON") {
      text();
      id();
      // Set here as well, because tail is not reached when the size is left out.
      c.style = child | SS_ICON;
      if (rect(true)) tail(child | SS_ICON);
      c.cls = ordinal(0x82);
    } else {
      // The keyword has already been consumed, so the location comes from the token before pos_.
      throw Error(t_[pos_ - 1].where, "unknown control statement '" + kw + "'");
    }
    return c;
  }

  NameOrId ClassName() {
    static const std::pair<const char16_t *, uint16_t> kClasses[] = {
        {u"BUTTON", 0x80}, {u"EDIT", 0x81}, {u"STATIC", 0x82}, {u"LISTBOX", 0x83}, {u"SCROLLBAR", 0x84}, {u"COMBOBOX", 0x85}};
    if (AtEnd()) Fail("control class expected at end of file");
    const Token &tok = Peek();
    std::u16string name;
    if (tok.kind == Token::String) name = tok.wide;
    else if (tok.kind == Token::Identifier) name = Ascii(tok.text);
    else return NameOrId::Id(uint16_t(Number(0, 65535, "control class")));
    ++pos_;
    // Predefined classes are matched in any case and stored as ordinals: "button" becomes 0x80.
    for (auto &[n, v] : kClasses)
      if (Upper(name) == n) return NameOrId::Id(v);
    return {false, 0, name}; // registered classes keep their spelling
  }

  // Lays out a DLGTEMPLATE or, for DIALOGEX, the extended form. The field order is fixed by
  // Windows, and the two forms put style and extended style in opposite order.
  static std::vector<uint8_t> WriteDialog(const Dialog &d) {
    ByteWriter w;
    auto optName = [&](const std::optional<NameOrId> &n) {
      if (n) w.SzOrId(*n);
      else w.U16(0);
    };
    if (d.ex) {
      // Version 1 and the signature 0xFFFF are what mark the template as an extended one.
      w.U16(1);
      w.U16(0xFFFF);
      w.U32(d.helpId);
      w.U32(d.exStyle);
      w.U32(d.style);
    } else {
      w.U32(d.style);
      w.U32(d.exStyle);
    }
    w.U16(uint32_t(d.controls.size()));
    w.U16(uint16_t(d.x));
    w.U16(uint16_t(d.y));
    w.U16(uint16_t(d.cx));
    w.U16(uint16_t(d.cy));
    optName(d.menu);
    optName(d.cls);
    w.Sz(d.caption);
    // Must agree with the DS_SETFONT bit, which tells the loader whether these fields exist;
    // DialogResource keeps the two in step.
    if (d.hasFont) {
      w.U16(d.pointSize);
      if (d.ex) {
        w.U16(d.weight);
        w.U8(d.italic);
        w.U8(d.charset);
      }
      w.Sz(d.face);
    }
    for (const Control &c : d.controls) {
      // Items start on a DWORD boundary. Aligning before each one leaves no padding behind the
      // last.
      w.Align4();
      if (d.ex) {
        w.U32(c.helpId);
        w.U32(c.exStyle);
        w.U32(c.style);
      } else {
        w.U32(c.style);
        w.U32(c.exStyle);
      }
      w.U16(uint16_t(c.x));
      w.U16(uint16_t(c.y));
      w.U16(uint16_t(c.cx));
      w.U16(uint16_t(c.cy));
      // In the classic form an id of -1 is stored as 0xFFFF.
      if (d.ex) w.U32(uint32_t(c.id));
      else w.U16(uint16_t(c.id));
      w.SzOrId(c.cls);
      w.SzOrId(c.text);
      w.U16(0); // no creation data
    }
    return std::move(w.bytes);
  }

  // ---- string tables: 16 strings a block, block name id / 16 + 1
  void StringTable() {
    // Not a resource of its own, only a carrier for the options, so that the shared option parsers
    // can fill it in.
    Resource opts;
    opts.language = language_;
    MemoryOptions(opts);
    while (CommonOption(opts)) {
    }
    ExpectBegin();
    while (!TakeEnd()) {
      if (AtEnd()) Fail("END of STRINGTABLE missing");
      Location at = Here();
      uint16_t id = uint16_t(Number(0, 65535, "string id"));
      // The comma between id and string is optional.
      TakePunct(",");
      std::u16string s = String("string");
      if (s.size() > 65535) throw Error(at, "string too long");
      // Id 100 falls into block 100 / 16 + 1 = 7, at position 100 % 16 = 4. The language is part
      // of the key, so the same id may appear once for each language.
      auto &block = strings_[{opts.language, uint16_t(id / 16 + 1)}];
      // An empty file name marks a block just created; its first string fixes the location and
      // memory flags for all the later ones.
      if (block.where.file.empty()) block.where = at, block.flags = opts.memoryFlags;
      if (block.strings[id % 16]) throw Error(at, "duplicate string id " + std::to_string(id));
      block.strings[id % 16] = s;
    }
  }

  // Writes each block as 16 strings, every one preceded by its length and without a terminator.
  // Unused positions still need their zero length, because a string is found by counting from the
  // start.
  void FlushStrings() {
    for (auto &[key, block] : strings_) {
      ByteWriter w;
      for (const auto &s : block.strings) {
        w.U16(s ? uint32_t(s->size()) : 0);
        if (s)
          for (char16_t c : *s) w.U16(c);
      }
      Resource r;
      // Type 6 is RT_STRING.
      r.type = NameOrId::Id(6);
      r.name = NameOrId::Id(key.second);
      r.language = key.first;
      r.memoryFlags = block.flags;
      r.where = block.where;
      r.data = std::move(w.bytes);
      Add(std::move(r));
    }
  }

  // ---- icons and cursors
  void IconResource(Resource &r, bool cursor) {
    while (CommonOption(r)) {
    }
    Location at = Here();
    std::string name = ToUtf8(String("file name"));
    // The path of the script file that names the image is passed along for the search.
    std::string found = pp_.FindFile(name, at.file);
    if (found.empty()) throw Error(at, "cannot open " + std::string(cursor ? "cursor" : "icon") + " file '" + name + "'");
    std::ifstream in(found, std::ios::binary);
    // A file that yields no bytes is turned down by AddIconFile as too short.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pp_.NoteFile(found);
    // The group types RT_GROUP_CURSOR and RT_GROUP_ICON; the single images get types 1 and 3 in
    // AddIconFile.
    r.type = NameOrId::Id(cursor ? 12 : 14);
    // Collected apart from out_ so that each one goes through the duplicate check in Add.
    std::vector<Resource> made;
    AddIconFile(bytes, cursor, r, nextImageId_, made, name);
    for (Resource &m : made) Add(std::move(m));
  }

  // ---- version information
  void VersionResource(Resource &r) {
    // The 13 DWORDs of VS_FIXEDFILEINFO, starting with its signature and structure version. Fields
    // no statement sets stay 0, among them the file date in the last two.
    uint32_t fixed[13] = {0xFEEF04BD, 0x00010000};
    // Packs up to four parts into two DWORDs: 1,2,3,4 gives 0x00010002 and 0x00030004. Parts left
    // out are 0, so 1,2 means 1.2.0.0.
    auto quad = [&](int at) {
      uint32_t v[4] = {0, 0, 0, 0};
      for (int i = 0; i < 4; ++i) {
        v[i] = uint32_t(Number(0, 65535, "version part"));
        if (!TakePunct(",")) break;
      }
      fixed[at] = v[0] << 16 | v[1];
      fixed[at + 1] = v[2] << 16 | v[3];
    };
    for (;;) {
      if (CommonOption(r)) continue;
      if (TakeKeyword("FILEVERSION")) quad(2);
      else if (TakeKeyword("PRODUCTVERSION")) quad(4);
      else if (TakeKeyword("FILEFLAGSMASK")) fixed[6] = Dword("flags mask");
      else if (TakeKeyword("FILEFLAGS")) fixed[7] = Dword("flags");
      else if (TakeKeyword("FILEOS")) fixed[8] = Dword("file OS");
      else if (TakeKeyword("FILETYPE")) fixed[9] = Dword("file type");
      else if (TakeKeyword("FILESUBTYPE")) fixed[10] = Dword("file subtype");
      else break;
    }
    VersionNode root;
    root.key = u"VS_VERSION_INFO";
    ByteWriter fw;
    for (uint32_t v : fixed) fw.U32(v);
    root.value = std::move(fw.bytes);
    // Counted in bytes because the root value is binary: 13 * 4 = 52.
    root.valueLength = uint16_t(root.value.size());
    ExpectBegin();
    VersionChildren(root);
    r.type = NameOrId::Id(16);
    // Replaces the flags outright; no memory options are read for VERSIONINFO.
    r.memoryFlags = kMoveable | kPure;
    ByteWriter w;
    WriteVersionNode(w, root);
    r.data = std::move(w.bytes);
    Add(std::move(r));
  }

  // Reads entries up to and including the END of the parent. BLOCK calls this again for its own
  // contents, so nesting has no fixed depth.
  void VersionChildren(VersionNode &parent) {
    while (!TakeEnd()) {
      if (AtEnd()) Fail("END of version block missing");
      VersionNode node;
      if (TakeKeyword("BLOCK")) {
        node.key = String("block name");
        node.text = true;
        ExpectBegin();
        VersionChildren(node);
      } else if (TakeKeyword("VALUE")) {
        node.key = String("value name");
        VersionValue(node);
      } else {
        Fail("BLOCK or VALUE expected, found " + Describe(Peek()));
      }
      parent.children.push_back(std::move(node));
    }
  }

  // Strings make a text value (up to its first NUL, terminated); numbers a binary one, a WORD
  // each or a DWORD when written with L.
  void VersionValue(VersionNode &node) {
    // Empty until the first item decides whether the value is text or binary; the later items must
    // agree.
    std::optional<bool> text;
    std::u16string s;
    ByteWriter bin;
    while (TakePunct(",")) {
      bool isString = !AtEnd() && Peek().kind == Token::String;
      if (text && *text != isString) Fail("VALUE mixes strings and numbers");
      text = isString;
      if (isString) {
        // Successive strings are joined: "ab", "cd" makes the one value "abcd".
        s += t_[pos_++].wide;
      } else {
        Location at = Here();
        Value v = Expr();
        // A number without L has to fit 16 bits, as signed or unsigned. Thus 0x409, 1200 makes two
        // WORDs, four bytes in all, while 70000 needs the L.
        if (v.v < INT32_MIN || v.v > int64_t(UINT32_MAX) || (!v.isLong && (v.v < -32768 || v.v > 65535)))
          throw Error(at, "value " + std::to_string(v.v) + " out of range");
        if (v.isLong) bin.U32(uint32_t(v.v));
        else bin.U16(uint32_t(v.v));
      }
    }
    // A VALUE with no items counts as an empty text.
    node.text = text.value_or(true);
    if (node.text) {
      // Scripts often end strings with \0; cutting there avoids a second terminator. With no NUL,
      // find gives npos and the whole string is kept.
      s = s.substr(0, s.find(u'\0'));
      ByteWriter w;
      w.Sz(s);
      node.value = std::move(w.bytes);
      // Characters including the terminator: "1.0" counts as 4.
      node.valueLength = uint16_t(s.size() + 1);
    } else {
      node.value = std::move(bin.bytes);
      node.valueLength = uint16_t(node.value.size());
    }
  }

  // Writes a node and, by recursion, its children. Each node starts with its total length, unknown
  // until the children are written, so a zero holds the place and is patched at the end.
  static void WriteVersionNode(ByteWriter &w, const VersionNode &n) {
    size_t start = w.Size();
    w.U16(0);
    w.U16(n.valueLength);
    w.U16(n.text ? 1 : 0);
    w.Sz(n.key);
    // The value begins on a DWORD boundary, counted from the start of the whole resource.
    w.Align4();
    w.Bytes(n.value);
    for (const VersionNode &c : n.children) {
      // Padding goes in front of a child, so it counts towards the length of the parent but not of
      // the sibling before it.
      w.Align4();
      WriteVersionNode(w, c);
    }
    w.Patch16(start, uint32_t(w.Size() - start));
  }

  // Sixteen consecutive string ids. The optional tells an id that was never defined from one
  // defined as an empty string, which the duplicate check needs.
  struct StringBlock {
    std::array<std::optional<std::u16string>, 16> strings;
    Location where;
    uint16_t flags = 0;
  };

  const TokenList &t_;
  std::string path_;
  Preprocessor &pp_;
  // Index of the next unread token, shared by reference with every ExprParser.
  size_t pos_ = 0;
  uint16_t language_ = kDefaultLanguage;
  // Shared by icons and cursors over the whole script, so no two images get the same id.
  uint16_t nextImageId_ = 1;
  // Keyed by language and block number; the ordered map also gives the output a fixed order.
  std::map<std::pair<uint16_t, uint16_t>, StringBlock> strings_;
  std::vector<Resource> out_;
};

} // namespace

std::vector<Resource> CompileScript(const TokenList &tokens, const std::string &scriptPath, Preprocessor &pp) {
  return Compiler(tokens, scriptPath, pp).Run();
}

} // namespace rc
