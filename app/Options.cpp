/*
 * Turns the argument list into an Options value in one pass from left to right. The first bad
 * argument ends the pass with a message in the result's error, while fields set before it keep
 * their values, so error has to be looked at before options. The number, date and URL helpers
 * accept a text only if all of it fits. File and folder names are stored as given; nothing here
 * opens them. The one rule that ties two options together is checked after the pass.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace tolvane_app {

namespace {
// from_chars skips no spaces, takes no plus sign and ignores the locale. Comparing r.ptr with the
// end refuses trailing characters, and r.ec refuses a value too large for T. On false, out may
// still have changed: "12x" stores 12 before it is refused.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// An empty text counts as no digits, so a caller need not test for it first.
bool Digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Exactly YYYY-MM-DD, digits only: no sign, space or short field.
bool ParseDay(const std::string& v, int& y, int& m, int& d) {
  const std::string_view s(v);
  // The length is tested first, which keeps the two index reads and the substrings inside the
  // text.
  if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !Digits(s.substr(0, 4)) || !Digits(s.substr(5, 2)) ||
      !Digits(s.substr(8, 2)))
    return false;
  // stoi cannot throw here, since each piece is known to be two or four digits.
  y = std::stoi(v.substr(0, 4)), m = std::stoi(v.substr(5, 2)), d = std::stoi(v.substr(8, 2));
  static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // m is checked before it indexes kDays, so the order of these tests matters. The table gives
  // February 29 days and the last test takes the 29th back outside leap years: 2024-02-29 and
  // 2000-02-29 pass, 2023-02-29 and 2100-02-29 do not.
  return y >= 1970 && m >= 1 && m <= 12 && d >= 1 && d <= kDays[m - 1] && !(m == 2 && d == 29 && !leap);
}
}  // namespace

bool IsHttpUrl(const std::string& url) {
  // Read as unsigned char, because bytes from 0x80 up would be negative as signed ones and count
  // as control characters.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  size_t at = 0;
  if (url.rfind("http://", 0) == 0)
    at = 7;
  else if (url.rfind("https://", 0) == 0)
    at = 8;
  else
    return false;
  const std::string authority = url.substr(at, url.find_first_of("/?#", at) - at);
  if (authority.find('@') != std::string::npos) return false;
  std::string host = authority;
  // The last colon starts a port only if no ']' comes after it. So "[::1]" is a host without a
  // port, while "[::1]:8080" has port 8080.
  if (const auto colon = authority.rfind(':'); colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
    const std::string port = authority.substr(colon + 1);
    int n = 0;
    if (!ParseNumber(port, n) || n < 1 || n > 65535) return false;
    host = authority.substr(0, colon);
  }
  if (host.empty() || host == "[]") return false;
  for (char c : host)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '[' || c == ']' ||
          c == ':'))
      return false;
  return true;
}

// Option names, allowed values and defaults are written out by hand here, apart from the checks in
// ParseOptions and the initial values in Options. A change in one place needs the same change in
// the others.
const char* HelpText() {
  return "usage: tolvane [options]\n"
         "  --headless          run without a window (fixed 1/60 s frames)\n"
         "  --frames N          stop after N frames (default: a window runs until closed;\n"
         "                      headless runs 10 seconds past the end of the input script)\n"
         "  --data-dir DIR      folder for saves and preferences (default: $XDG_DATA_HOME/tolvane,\n"
         "                      else ~/.local/share/tolvane); one running game per folder\n"
         "  --content DIR       streaming assets to run on (default: the build's packed content)\n"
         "  --window WxH        window (and screen) size in pixels (default: 720x1280 headless,\n"
         "                      540x960 in a window, to fit a 1080-pixel-high screen)\n"
         "  --input FILE        play an input script (taps and keys by frame)\n"
         "  --record FILE       write this session's input as an input script\n"
         "  --screenshot FILE   write the last frame as PNG when the run ends\n"
         "  --today YYYY-MM-DD  play as if today were this date: the clock starts at noon of it\n"
         "                      and runs with the game's frames (screenshots that do not\n"
         "                      depend on the calendar)\n"
         "  --frame-times FILE  write each frame's wall time in microseconds, one a line, when\n"
         "                      the run ends (the benchmarks read it)\n"
         "  --until-home        end the run at the home hub's first frame with its level map,\n"
         "                      with the line \"home hub shown\" and its time (the start benchmark)\n"
         "  --seed N            seed for the random numbers\n"
         "  --fixed-step        a window also runs fixed 1/60 s frames, as headless does, so an\n"
         "                      input script plays the same frames in both\n"
         "  --flow ID           play release flow ID of the process table (ProcessDyConfig) instead\n"
         "                      of the desktop's own, 1001: each flow switches features on or off\n"
         "  --release-platform P  run as the build of release platform P: google (the desktop's\n"
         "                      own) or android (its channel's flow and the features only an\n"
         "                      Android release reads, such as the mini-game entry)\n"
         "  --title LOOK        the title screen's look: base (default), ios (the iOS-style title)\n"
         "                      or fixed (fixed logo and background pictures)\n"
         "  --settings LOOK     the settings pop-up the title and the home open: new (default)\n"
         "                      or old (the older layout with sliding switches)\n"
         "  --res ROAD          where resources load from: bundles (default, the bundle list)\n"
         "                      or package (the package pipeline over <Platform>/ResPackage)\n"
         "  --online            log in to the game server (as a tourist) and sync the saves with it\n"
         "  --server URL        the game server's user-data URL (http:// or https://) when the SDK names none\n"
         "                      (default: the built-in one; ./play.sh --online sets the SDK's)\n"
         "  --patch URL         keep the bundles up to date from this patch host, http:// or https:// (the next patch\n"
         "                      downloads in the background and is used from the next start)\n"
         "  --patch-now         with --patch: download the patch first and use it in this start\n"
         "  --player FILE       start as the player FILE describes: a JSON object of saved record\n"
         "                      key -> record (\"LevelManager\": {...}), written into the data folder\n"
         "                      first, to try or picture a later part of the game\n"
         "  --log-collector URL post the game's log lines in batches to this log collector's host\n"
         "                      (http:// or https://; the loopback server is one), for a tester\n"
         "                      who reads a device's log from afar\n"
         "  --java-answers FILE the phone's answers laid over the desktop's, a JSON object as\n"
         "                      content/platform/desktop-java.json holds (a region: a festival\n"
         "                      that only some regions see)\n"
         "  --demo              run the host's own small scene instead of the game\n"
         "  --help              this text\n";
}

// Expects the arguments without the program name, since parsing begins at index 0 and a text that
// matches no option is an error. When an option that takes a value is given twice, the later value
// wins.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it as an option.
    // Whatever stands there is taken, even a text that begins with dashes. On false the error is
    // already set and the caller only has to break.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fixed-step") {
      o.fixedStep = true;
    } else if (a == "--until-home") {
      o.untilHome = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--online") {
      o.online = true;
    } else if (a == "--server" || a == "--patch" || a == "--log-collector") {
      // The three options share one check, so the field is picked first and value() fills it
      // directly.
      std::string& url = a == "--server" ? o.server : a == "--patch" ? o.patch : o.logCollector;
      if (!value(url)) break;
      if (!IsHttpUrl(url)) {
        r.error = a + " needs an http:// or https:// URL with a host, not '" + url + "'";
        break;
      }
    } else if (a == "--patch-now") {
      o.patchNow = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--flow") {
      if (!value(v)) break;
      // 0 is refused because Options uses it for "no flow given".
      if (!ParseNumber(v, o.flow) || o.flow <= 0) {
        r.error = "--flow needs a flow number of the process table, not '" + v + "'";
        break;
      }
    } else if (a == "--release-platform") {
      if (!value(v)) break;
      if (v == "google") {
        // Without the option the field stays 0, which is kept apart from google asked for by name.
        o.releasePlatform = 2;
      } else if (v == "android") {
        o.releasePlatform = 1;
      } else {
        r.error = "--release-platform needs google or android, not '" + v + "'";
        break;
      }
    } else if (a == "--title") {
      if (!value(o.title)) break;
      if (o.title != "base" && o.title != "ios" && o.title != "fixed") {
        r.error = "--title needs base, ios or fixed, not '" + o.title + "'";
        break;
      }
    } else if (a == "--settings") {
      if (!value(o.settings)) break;
      if (o.settings != "new" && o.settings != "old") {
        r.error = "--settings needs new or old, not '" + o.settings + "'";
        break;
      }
    } else if (a == "--res") {
      if (!value(o.res)) break;
      if (o.res != "bundles" && o.res != "package") {
        r.error = "--res needs bundles or package, not '" + o.res + "'";
        break;
      }
    } else if (a == "--frames") {
      if (!value(v)) break;
      // 0 frames is a valid request, distinct from the -1 that means the option was not given.
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        r.error = "--frames needs a whole number of frames, not '" + v + "'";
        break;
      }
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) break;
    } else if (a == "--content") {
      if (!value(o.contentDir)) break;
    } else if (a == "--window") {
      if (!value(v)) break;
      auto x = v.find('x');
      // Splits at the first 'x': "800x600" gives 800 and 600. In "800x600x2" the second part is
      // "600x2", which ParseNumber refuses. The range is tested last, once both numbers are known
      // to be read.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) || !ParseNumber(v.substr(x + 1), o.height) ||
          o.width < 16 || o.height < 16 || o.width > 16384 || o.height > 16384) {
        r.error = "--window needs WIDTHxHEIGHT (16 to 16384 each), not '" + v + "'";
        break;
      }
      // Tells a 720x1280 that was asked for from the same numbers as defaults.
      o.sizeGiven = true;
    } else if (a == "--input") {
      if (!value(o.inputFile)) break;
    } else if (a == "--record") {
      if (!value(o.recordFile)) break;
    } else if (a == "--player") {
      if (!value(o.playerFile)) break;
    } else if (a == "--java-answers") {
      if (!value(o.javaAnswersFile)) break;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) break;
    } else if (a == "--today") {
      if (!value(v)) break;
      int y = 0, m = 0, d = 0;
      // Parsed into locals, so the three date fields change together or stay 0.
      if (!ParseDay(v, y, m, d)) {
        r.error = "--today needs a calendar date YYYY-MM-DD, not '" + v + "'";
        break;
      }
      o.todayYear = y, o.todayMonth = m, o.todayDay = d;
    } else if (a == "--frame-times") {
      if (!value(o.frameTimesFile)) break;
    } else if (a == "--seed") {
      if (!value(v)) break;
      // Being unsigned and 32 bits wide, it makes ParseNumber refuse both "-1" and "4294967296".
      // The optional in Options keeps a given seed of 0 apart from no seed.
      std::uint32_t seed = 0;
      if (!ParseNumber(v, seed)) {
        r.error = "--seed needs a number from 0 to 4294967295, not '" + v + "'";
        break;
      }
      o.seed = seed;
    } else {
      r.error = "unknown option '" + a + "'";
      break;
    }
  }
  // Waits until the whole line is read, so the two options may come in either order. An error
  // found earlier is kept.
  if (r.error.empty() && o.patchNow && o.patch.empty()) r.error = "--patch-now needs --patch URL";
  return r;
}

}  // namespace tolvane_app
