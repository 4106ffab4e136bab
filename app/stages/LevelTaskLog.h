// LevelTaskLog: the level task the task service draws at each checkpoint of a run, asked as the
// in-run task panel asks (once when the run's first task is shown, then after each save point),
// each with the progress and completion it reached before the next draw. The run's tasks open
// the tasks and fever functions, which queue the fever's introduction level for the next run;
// the log puts those function entries of the save back as they were when it ends, so the runs
// after it play as before.
//
// Example:
//   LevelTaskLog tasks;
//   RecordedRun::Play(file, [&] { tasks.Begin(); });
//   tasks.End();
//   std::printf("zorv: %s\n", tasks.Describe().c_str());
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/stages/KeptSaveEntries.h"

class LevelTaskLog {
 public:
  LevelTaskLog() = default;
  LevelTaskLog(const LevelTaskLog&) = delete;
  LevelTaskLog& operator=(const LevelTaskLog&) = delete;
  ~LevelTaskLog();

  // Begin: in the run scene as it starts: keeps the function entries, draws the first task and
  // listens for save points.
  void Begin();
  // End: the last task's state taken, the listening stopped and the function entries put back.
  void End();
  // Describe: "level tasks of the recorded run: checkpoint C task ID (code) P/T[ complete], ...".
  std::string Describe() const;

 private:
  struct Drawn {
    int checkpoint = 0;
    std::optional<int> id;
    std::string code;
    int target = 0;
    int progress = 0;
    bool complete = false;
  };
  void Draw();
  void TakeState();

  std::vector<Drawn> drawn_;
  std::uint64_t subscription_ = 0;
  bool begun_ = false;
  // kept_: the function entries as they were.
  KeptSaveEntries kept_;
};
