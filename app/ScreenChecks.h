// ScreenChecks: what a player would find wrong on the screen as it stands now, whoever put it
// there: texts printed over each other, language keys shown as they are, touch buttons standing
// past the screen's edge, and pictures a page named that its atlas lacks. The scripted player
// asks it at each picture it keeps and the hub-page sweep at each page it opens, so both judge a
// screen by the same rules.
//
// Each check answers one line per finding, naming the widgets by their path from their
// interface root; none of them changes the scene.
//
// Example:
//   engine::LogCapture log;
//   hub->Open(pages::kGender);
//   Step(30);
//   const std::vector<std::string> wrong = ScreenChecks::Findings(log.lines());
#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
class Transform;
}

namespace ScreenChecks {

// TextOverText: the pairs of shown texts of one panel whose printed letters lie over each other
// on the screen ("TUTORIAL" over "+100"), each as one line naming both. A text drawn twice (a
// shadow under its label) is no such pair.
std::vector<std::string> TextOverText();
// RawKeys: the shown texts that read as a language key rather than its text ("LoadingTips_0":
// letters and digits joined by underscores, no space), each with its label's path.
std::vector<std::string> RawKeys();
// OffTheScreen: the shown touch buttons whose box reaches past the screen's edge, each by its
// path and its box on the screen (a button a person cannot press whole).
std::vector<std::string> OffTheScreen();
// MissingPictures: the log's warnings among `lines` of a sprite or an atlas a widget named and
// the game does not have.
std::vector<std::string> MissingPictures(const std::vector<engine::LogLine>& lines);
// Findings: all four, each line led by what is wrong ("text over text: ...").
std::vector<std::string> Findings(const std::vector<engine::LogLine>& lines);

// PathOf: the object's names from below its root down to it ("HomeUi/Role/Entry").
std::string PathOf(const engine::Transform& object);

}  // namespace ScreenChecks
