/*
 * Reads the shipped content on first use, and quits the game before checking the log, so errors
 * during shutdown count too.
 */
#include "Support/GameTest.h"

#include "Support/SourceFolder.h"

namespace Furrow {

const Resources& GameContent() {
    static const auto content = LoadGameContent(ReadContentFolder(std::string(SourceFolder()) + "/content"));
    return *content;
}

void GameTest::TearDown() {
    Game.Quit();
    for (const std::string& error : Logged.Errors) ADD_FAILURE() << "The game logged: " << error;
}

} // namespace Furrow
