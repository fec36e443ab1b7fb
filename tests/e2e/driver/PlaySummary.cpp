/*
 * Plays the game in a child process and brings the result back through a text file, since the
 * child's memory is lost to the parent. Each record is one line: a key word, a space and the
 * value. WriteSummary runs in the child and ReadSummary in the parent, so a record changed in one
 * must change in the other. Describe turns a result into text for a person to read.
 */
#include "tests/e2e/driver/PlaySummary.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>

namespace e2e {

namespace {
// Keeps a text within its one record. An error "a\nend" written as it is would read back as the
// error "a" and a false end mark; here it becomes "a end".
std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}
}  // namespace

void WriteSummary(const PlayResult& r, const std::string& file) {
  std::ofstream out(file, std::ios::trunc);
  out << "stop " << OneLine(r.stop) << "\n";
  out << "first " << r.firstLevel << "\n";
  out << "shown " << OneLine(r.firstStartShown) << "\n";
  out << "frames " << r.frames << "\n";
  out << "play " << r.playFrames << " " << r.playSeconds << "\n";
  for (const auto& [n, kb] : r.rssKb) out << "rss " << n << " " << kb << "\n";
  for (const auto& [n, kb] : r.heapKb) out << "heap " << n << " " << kb << "\n";
  for (const auto& l : r.lines) out << "line " << l.Text() << "\n";
  for (const auto& l : r.ballLines) out << "ball " << l.Text() << "\n";
  for (const auto& e : r.errors) out << "error " << OneLine(e) << "\n";
  // The count goes before the text because the text may hold spaces.
  for (const auto& [w, n] : r.warnings) out << "warning " << n << " " << OneLine(w) << "\n";
  for (const auto& g : r.gaps) out << "gap " << OneLine(g) << "\n";
  for (const auto& g : r.guideSteps) out << "guide " << OneLine(g) << "\n";
  for (const auto& g : r.steps) out << "step " << OneLine(g) << "\n";
  for (const auto& v : r.visited) out << "visited " << OneLine(v) << "\n";
  for (const auto& [name, l] : r.visitLines) out << "visit " << OneLine(name) << " " << l.Text() << "\n";
  for (const auto& t : r.tail) out << "tail " << OneLine(t) << "\n";
  // Must stay last: it is how the reader knows that the child wrote everything.
  out << "end\n";
}

// Single values are overwritten but lists are appended to, so out should come in fresh. Unknown
// keys are passed over, as are level lines that do not parse. A missing file gives false.
bool ReadSummary(const std::string& file, PlayResult& out) {
  std::ifstream in(file);
  bool ended = false;
  for (std::string line; std::getline(in, line);) {
    auto sp = line.find(' ');
    // A line without a space, such as "end", is all key and has an empty value.
    std::string key = line.substr(0, sp), value = sp == std::string::npos ? "" : line.substr(sp + 1);
    if (key == "stop") out.stop = value;
    else if (key == "first") out.firstLevel = std::atoi(value.c_str());
    else if (key == "shown") out.firstStartShown = value;
    else if (key == "frames") out.frames = std::atoi(value.c_str());
    else if (key == "play") {
      std::istringstream v(value);
      v >> out.playFrames >> out.playSeconds;
    } else if (key == "rss") {
      std::istringstream v(value);
      int n = 0;
      long kb = 0;
      // A pair with a number missing is dropped rather than stored half filled.
      if (v >> n >> kb) out.rssKb.emplace_back(n, kb);
    } else if (key == "heap") {
      std::istringstream v(value);
      int n = 0;
      long kb = 0;
      if (v >> n >> kb) out.heapKb.emplace_back(n, kb);
    } else if (key == "line") {
      LevelLine l;
      if (LevelLine::Parse(value, l)) out.lines.push_back(l);
    } else if (key == "ball") {
      LevelLine l;
      if (LevelLine::Parse(value, l)) out.ballLines.push_back(l);
    } else if (key == "error") out.errors.push_back(value);
    else if (key == "warning") {
      const auto at = value.find(' ');
      // For "3 low memory" the text after the first space, "low memory", is the map's key, and
      // atoi stops at that space and gives 3.
      if (at != std::string::npos) out.warnings[value.substr(at + 1)] = std::atoi(value.c_str());
    }
    else if (key == "tail") out.tail.push_back(value);
    else if (key == "gap") out.gaps.push_back(value);
    else if (key == "guide") out.guideSteps.push_back(value);
    else if (key == "step") out.steps.push_back(value);
    else if (key == "visited") out.visited.push_back(value);
    else if (key == "visit") {
      // The name may hold spaces, so the split is at " level " and not at the first space. Going
      // on from at + 1 leaves the word "level" at the head of the part that is parsed.
      const auto at = value.find(" level ");
      LevelLine l;
      if (at != std::string::npos && LevelLine::Parse(value.substr(at + 1), l))
        out.visitLines.emplace_back(value.substr(0, at), l);
    } else if (key == "end") ended = true;
  }
  // False for a file cut short, though the records read up to there stay in out.
  return ended;
}

std::string Describe(const PlayResult& r) {
  std::ostringstream s;
  s << "stop: " << r.stop << "; first level " << r.firstLevel << "; " << r.frames << " frames\n";
  for (const auto& l : r.lines) s << "  " << l.Text() << "\n";
  for (const auto& l : r.ballLines) s << "  ball " << l.Text() << "\n";
  for (const auto& v : r.visited) s << "  visited: " << v << "\n";
  for (const auto& [name, l] : r.visitLines) s << "  " << name << " " << l.Text() << "\n";
  size_t shown = 0;
  for (const auto& e : r.errors) {
    // Prints the first 15 errors and stops at the 16th, so a flood of them does not bury the steps
    // and log lines below.
    if (++shown > 15) break;
    s << "  error: " << e << "\n";
  }
  for (const auto& g : r.gaps) s << "  missing step: " << g << "\n";
  if (!r.steps.empty()) {
    s << "  steps:";
    for (const auto& g : r.steps) s << " " << g << ";";
    s << "\n";
  }
  s << "  last log lines:\n";
  for (const auto& t : r.tail) s << "    " << t << "\n";
  return s.str();
}

// The options are taken by value, so the report path and echo set here do not reach the caller's
// copy.
ChildPlay PlayInChild(PlayOptions options, const std::string& dir) {
  ChildPlay c;
  const std::string summary = dir + "/summary.txt";
  // A summary left by an earlier play in the same folder would otherwise pass for this one if the
  // child died before writing.
  std::remove(summary.c_str());
  options.reportFile = dir + "/report.txt";
  // Being set is enough, even to an empty value; when unset, the caller's own choice stands.
  if (std::getenv("TOLVANE_E2E_ECHO")) options.echoLog = true;
  c.status = RunInChild([&] {
    PlayResult r;
    try {
      r = Playthrough(options).Run();
    } catch (const std::exception& e) {
      // Run never returned, so the other fields keep their defaults. The summary is still written
      // whole and the child still returns 0: only the stop text tells of the exception.
      r.stop = std::string("exception: ") + e.what();
    }
    WriteSummary(r, summary);
    return 0;
  });
  // status tells how the child ended, summarised whether its result arrived complete; a crash in
  // mid-play leaves no summary and so false here.
  c.summarised = ReadSummary(summary, c.result);
  return c;
}

}  // namespace e2e
