/*
 * Builds the program's parts, then runs FormCreate once FGame exists.
 */
#include "Program.h"

#include <utility>

TProgram::TProgram(TSeedSource seeds, std::filesystem::path hallsFile)
    : FHalls(std::move(hallsFile), {}, FWait),
      FForm1(FHalls),
      FGame(FForm1, std::move(seeds))
{
    FForm1.FormCreate(FGame);
}
