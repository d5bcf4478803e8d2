#include "Program.h"

#include <utility>

TProgram::TProgram(std::filesystem::path hallsFile)
    : FHalls(std::move(hallsFile), {}, FWait),
      FForm1(FHalls),
      FGame(FForm1)
{
    FForm1.FormCreate(FGame);
}
