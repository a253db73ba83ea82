// Prints a save with some of everything in it, for the fuzzers to start from.
#include <iostream>

#include "App/CommandLine.h"
#include "Infrastructure/GameRun.h"
#include "safety/Saves.h"

int main() {
    using namespace Furrow;
    std::cout << Safety::MakeRichSave(*LoadGameContent(ReadContentFolder(ContentBesideProgram())));
}
