// Whole-trial runs for the reliability tests: a copy of the generated game folder (links to its files, some left
// out or replaced by junk) and the autoplay runner playing tests/scripts/full_trial.play in it.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Fills `dir` with GDF/, GDF/en/ and SE/ holding links to every generated file but the omitted ones ("GDF/oc1.als",
// "SE/s14"); the broken ones are files of junk bytes.
void MakeGameCopy(const std::filesystem::path &dir, const std::set<std::string> &omit,
                  const std::set<std::string> &broken = {});

struct TrialRun {
  int status;                     // the runner's exit status
  std::string errors;             // what it wrote on stderr
  std::vector<std::string> trace; // "FRAME EVENT ARGS"
};

// The whole trial in `dir`: the trace goes to dir/trace.txt, stderr to dir/errors.txt and the shots into dir.
// `environment` goes before the command ("SDL_AUDIODRIVER=none"), `options` after the runner's name
// ("--hash-every 600").
TrialRun PlayTrial(const std::filesystem::path &dir, const std::string &environment = "",
                   const std::string &options = "");

std::string ReadText(const std::filesystem::path &path);
