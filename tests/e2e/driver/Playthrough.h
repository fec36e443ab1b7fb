#pragma once
// A player made of code: starts the real game headless in this process on a
// data folder, taps through the title and the home into the current level,
// reads each board through the game's own objects, picks every pour with the
// solver and taps it on the tubes (or, on a ball level, the move on the
// sticks), leaves each settle screen through its next button, and writes one
// line per level. When the ball line opens it follows its guide into one ball
// level and then goes back to the normal line. It never uses a booster.
// It can also enter the home's endless run, and pour into dead ends instead
// of solving (restarting an endless run while restarts are left).
//
// The game's singletons live for the whole process, so a process runs one
// playthrough: tests run each one in a child process (RunInChild).

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
struct Vector2;
}  // namespace engine

namespace e2e {

// What a child shares with the process that watches it (kills it, reads how far it got).
struct PlayProgress {
  std::atomic<int> frame{0};
  std::atomic<int> level{0};          // level on the board, 0 before the first
  std::atomic<int> firstLevel{0};     // the first level this run found on its board
  std::atomic<int> lastWon{0};        // last level counted as won
  std::atomic<int> lastBallWon{0};    // the ball line's last level counted as won
  std::atomic<int> inFrame{0};        // 1 while a frame runs (a save may be under way)
  std::atomic<int> levelAtFrameStart{0};
  // The run met a step the game does not take yet and idles there (idleOnGap).
  std::atomic<int> idlingOnGap{0};
  // With holdAtExit: the run is done and waits for mayExit before the exit saves.
  std::atomic<int> atExit{0};
  std::atomic<int> mayExit{0};
};

struct LevelLine {
  int level = 0;
  int tubes = 0;
  int colours = 0;
  int pours = 0;
  int frames = 0;
  std::string result;  // "won", or why the level did not end
  // "level 3 tubes 5 colours 3 pours 7 frames 412 result won"
  std::string Text() const;
  static bool Parse(const std::string& text, LevelLine& out);
};

// A visit the player makes from the home once enough levels of the normal line
// are won: taps the entry (as soon as it shows there) and plays what it opens
// to its reward, through the mode's own screens.
struct HomeVisit {
  int afterWon = 0;   // normal-line levels won first
  std::string entry;  // the home's button
  std::string name;   // what the visit's level lines are filed under; empty: they count on the main line
  int afterBallWon = 0;  // and ball-line levels won first (the ball home's own line)
};

// A local time of day the game's clocks start at (year 0: the machine's own clock).
struct ClockStart {
  int year = 0, month = 1, day = 1, hour = 12, minute = 0, second = 0;
};

struct PlayOptions {
  std::string dataDir;
  std::string contentDir;  // empty: the build's packed content
  int levels = 30;         // levels to win before the run ends
  // 0 or more: the run also ends once this many ball-line levels are played
  // (the ball home's flow plays that line from its home).
  int ballLevels = -1;
  int maxFramesPerLevel = 12000;
  std::uint32_t seed = 1;
  std::string reportFile;  // level lines appended, one per level, flushed at once (ball levels as "ball " + line)
  std::string errorFile;   // the game's error lines appended as they come
  std::string logFile;     // every line of the game's log appended as it comes
  PlayProgress* progress = nullptr;
  // On a step the game does not take yet, idle there (until killed) instead of ending the run.
  bool idleOnGap = false;
  // Wait at the end of the run, before the engine's shutdown writes the exit
  // saves, until progress->mayExit is set (a watcher can then kill it in them).
  bool holdAtExit = false;
  // Frames the game runs on, untouched, after the last level counts as won:
  // its end-of-level reports come a little after.
  int framesAfterDone = 0;
  // Level counts at which the resident memory is taken.
  std::vector<int> memoryAt;
  // Echo the game's log to stderr (diagnosis).
  bool echoLog = false;
  // Called after every frame in the game's process (a test's probe of the running game).
  std::function<void(int frame)> onFrame;
  // The player's taps as an input script the host program replays
  // (tolvane --headless --seed <seed> --input FILE), written when the run ends.
  std::string tapScriptFile;
  // Visits from the home, in the order listed (each one once); the levels
  // of a named visit are not counted in levels.
  std::vector<HomeVisit> visits;
  // The release flow of the process table to play (0: the desktop's own).
  int flow = 0;
  // Enter the home's endless run (whichever of its two entries shows) in
  // place of the normal line's level. The run counts as one line, "settled"
  // when its result screen opens.
  bool endless = false;
  // Pour each board into a dead end (no pour left) instead of solving it. In
  // an endless run the player then restarts through the run's restart prompt
  // while restarts are left; a normal level's dead-end pop-up ends the run
  // with the stop "dead end".
  bool toDeadEnd = false;
  // Take the lipstick run when it is offered (its start pop-up) instead of
  // staying on the normal line; its levels count as lines, and its settle leads on to its next level; a run under way is
  // taken up again from a normal level's lipstick button.
  bool lipstick = false;
  // Play the endgame puzzles: from the home's endgame entry into the list's
  // selected level (started with its video where it asks for one), each one
  // a line; its settle leads back home.
  bool endgame = false;
  // Online: log in (as a tourist) to this game server's user-data URL and
  // keep cloud copies of the saves; empty: every save stays on the device.
  std::string server;
  // Online: tap the home's start at once, without waiting for the login and
  // the cloud's records (a quick player on a new device).
  bool startBeforeLogin = false;
  // The patch host's base URL: the next patch downloads in the background and
  // is adopted from the next start. Empty: no patching.
  std::string patch;
  // Stop once the home hub has drawn its first frame with its level map, after
  // timing this many idle frames there (the benchmarks).
  bool stopAtHomeHub = false;
  int idleHomeFrames = 0;
  // The game's clocks start here and run on its own time (the host's --today
  // starts at noon); a run can then cross midnight on purpose.
  ClockStart clock;
};

struct PlayResult {
  std::vector<LevelLine> lines;      // the normal line's levels
  std::vector<LevelLine> ballLines;  // ball levels, played on the way (not counted in PlayOptions::levels)
  int firstLevel = 0;  // the level the run found on the board first
  std::string firstStartShown;  // the home's level text at the first tap on its start
  int frames = 0;
  std::string stop;    // "done", or why the run stopped early
  std::vector<std::string> errors;  // the game's error lines
  std::map<std::string, int> warnings;  // the game's warning lines, each with how often it was said
  // Steps of the flow the game does not take yet, which the player went around.
  std::vector<std::string> gaps;
  std::vector<std::string> tail;    // the last log lines
  // The forced guide steps the player tapped through: "level 1 step 2".
  std::vector<std::string> guideSteps;
  // What the player met on the way, in order: "dead end" when a board has no
  // pour left, and the name of each dead-end or endless screen as it opens.
  std::vector<std::string> steps;
  // The visits whose entry was tapped, by name, and the levels they played.
  std::vector<std::string> visited;
  std::vector<std::pair<std::string, LevelLine>> visitLines;
  double playSeconds = 0;  // wall time from the first board to the end
  int playFrames = 0;      // frames from the first board to the end
  // Resident memory (kB) when the given number of levels had been played.
  std::vector<std::pair<int, long>> rssKb;
  // The heap's bytes in use (kB) at the same counts: what the game holds, without
  // the pages the allocator keeps after frees.
  std::vector<std::pair<int, long>> heapKb;
  // With stopAtHomeHub: wall time from the start of the run to the hub's
  // first drawn frame, and the wall time of each idle frame there.
  double secondsToHomeHub = 0;
  std::vector<double> idleFrameSeconds;
};

class Playthrough {
 public:
  explicit Playthrough(PlayOptions options);
  PlayResult Run();

 private:
  PlayOptions o_;
};

// Runs fn in a forked child and returns its wait status. The child never
// returns into the caller: it exits with fn's code.
int RunInChild(const std::function<int()>& fn);
// The same, but the caller gets the child's id and waits itself.
int StartChild(const std::function<int()>& fn);

// The centre of an object's rectangle in screen pixels (UI draws in screen
// space); false when the object is missing or hidden.
bool Centre(engine::GameObject* go, engine::Vector2& at);

// Reads the level lines of a report file.
std::vector<LevelLine> ReadReport(const std::string& file);

}  // namespace e2e
